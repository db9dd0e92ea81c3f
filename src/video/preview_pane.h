#pragma once
// The preview pane's sizes and the cut-outs of the picture that the player window shows
// over it: the size steps of the maximised window, the three kinds of cut-out by course,
// and the normal window's cut-out rows. Pure rules, so every row is tested directly.
#include <optional>
#include <string_view>

#include "ui/types.h"

namespace video {

inline constexpr int kSmallestVideoSize = 1, kLargestVideoSize = 4;

// One size step of the maximised window, in twips at 96 dpi (multiply by DpiRatio).
struct PaneStep {
    double height = 0, width = 0;
    double panelsLeft = 0;  // the reverse-dictation panel's Left, which the other panels follow
};

// The row of size step 1 to 4; nullopt for any other value, which sizes nothing.
std::optional<PaneStep> PaneStepOf(int sizeIndex);

// How far the enlarged picture reaches past the pane: A for the "...册视频版" books, B for
// "365天口语大全" (no cut-out), C for every other course.
enum class CutOutKind { VideoBook, MixedCourse, Other };
CutOutKind CutOutKindOf(std::string_view courseTitle);

// The lesson player's place and size inside the player window in the maximised window at
// size step 1 to 4 (nullopt otherwise), for a pane of the given size in twips. Kind A's
// additions and offsets are the same twips at every resolution; kind C's scale.
std::optional<ui::Rect> MaxCutOut(CutOutKind kind, int sizeIndex, double paneWidth, double paneHeight, double dpiRatio);

// The lesson player's place and size in the normal window's pane, by course and lesson.
ui::Rect NormalCutOut(std::string_view courseTitle, int lessonNumber, double dpiRatio);

}  // namespace video
