/*
 * Picks rectangles in twips from constant tables by size step, course title and lesson. For the
 * maximised window, CutOutKindOf's result goes into MaxCutOut with a pane size already multiplied
 * by the resolution ratio. NormalCutOut matches the title itself and scales its whole row. No
 * state is kept between calls.
 */
#include "video/preview_pane.h"

#include <array>

namespace video {

namespace {

constexpr std::array<PaneStep, 4> kPaneSteps = {{
    {2810, 3455, 3625},
    {3310, 3955, 4125},
    {4310, 4955, 5125},
    {5310, 5955, 6125},
}};

// By step 1 to 4: the player's growth over the pane, its Left and its Top.
struct CutOutRow {
    std::array<double, 4> growth, left, top;
};
constexpr CutOutRow kVideoBookCutOut = {{390, 590, 960, 1305}, {-150, -175, -260, -330}, {-210, -295, -510, -690}};
constexpr CutOutRow kOtherCutOut = {{330, 530, 865, 1245}, {-15, -30, -30, -45}, {-150, -245, -405, -580}};

constexpr std::string_view kVideoBookSuffix = "册视频版";
constexpr std::string_view kMixedCourse = "365天口语大全";
constexpr std::string_view kSceneCourse = "实用英语情景会话";

// Rows of the normal window's cut-out at 96 dpi: Left, Top, Width, Height.
constexpr ui::Rect kNormalEnlarged = {-150, -90, 3300, 2475};
constexpr ui::Rect kNormalMixed = {-105, 0, 3170, 2355};
constexpr ui::Rect kNormalPlain = {-30, 0, 3120, 2350};

bool ValidStep(int sizeIndex) { return sizeIndex >= kSmallestVideoSize && sizeIndex <= kLargestVideoSize; }

ui::Rect Scaled(const ui::Rect& r, double k) { return {r.Left * k, r.Top * k, r.Width * k, r.Height * k}; }

}  // namespace

std::optional<PaneStep> PaneStepOf(int sizeIndex) {
    // Step 1 reads element 0, so an unchecked 0 or 5 would index outside the table.
    if (!ValidStep(sizeIndex)) return std::nullopt;
    return kPaneSteps[sizeIndex - 1];
}

CutOutKind CutOutKindOf(std::string_view title) {
    // The suffix is tested first, so it wins for a title that matches both patterns.
    if (title.ends_with(kVideoBookSuffix)) return CutOutKind::VideoBook;
    if (title.starts_with(kMixedCourse)) return CutOutKind::MixedCourse;
    return CutOutKind::Other;
}

std::optional<ui::Rect> MaxCutOut(CutOutKind kind, int sizeIndex, double paneWidth, double paneHeight, double k) {
    if (!ValidStep(sizeIndex)) return std::nullopt;
    // Returns before the row choice below, which would otherwise give this kind the kOtherCutOut
    // figures.
    if (kind == CutOutKind::MixedCourse) return ui::Rect{0, 0, paneWidth, paneHeight};
    const int i = sizeIndex - 1;
    const bool fixed = kind == CutOutKind::VideoBook;
    const CutOutRow& row = fixed ? kVideoBookCutOut : kOtherCutOut;
    const double scale = fixed ? 1 : k;
    const double growth = row.growth[i] * scale;
    // Other at step 2, k = 1.5, pane 5932.5 by 4965: growth 795 gives 6727.5 by 5760 at -45,
    // -367.5.
    return ui::Rect{row.left[i] * scale, row.top[i] * scale, paneWidth + growth, paneHeight + growth};
}

ui::Rect NormalCutOut(std::string_view title, int lesson, double k) {
    if (title.ends_with(kVideoBookSuffix) || (title == kSceneCourse && lesson > 1)) return Scaled(kNormalEnlarged, k);
    if (title == kSceneCourse) return Scaled(kNormalPlain, k);
    // Needs the exact title, whereas CutOutKindOf accepts it as a prefix; a longer title gets the
    // plain row here.
    if (title == kMixedCourse) return Scaled(kNormalMixed, k);
    return Scaled(kNormalPlain, k);
}

}  // namespace video
