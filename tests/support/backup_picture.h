#pragma once
// Where the backup engine's video picture shows on the screen, in twips: the picture inside
// the video area, cut by the area's inner edges, the area on the video panel in the window.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/main_form.h"
#include "video/subtitle_window.h"
#include "video/video_bar_controls.h"
#include "video/video_output_controls.h"

namespace testing_support {

struct ScreenSpan {
    double left, top, right, bottom;
};

inline ScreenSpan BackupPictureOnScreen(const app::MainForm& m) {
    const ui::PictureBox& area = m.videoOutputs.Picture8;
    const ui::PictureBox& picture = m.videoOutputs.Picture9;
    const double x =
        m.Left() + m.videoBar.VideoModePicture.Left() + area.Left() + (area.Width() - area.ScaleWidth()) / 2;
    const double y =
        m.Top() + m.videoBar.VideoModePicture.Top() + area.Top() + (area.Height() - area.ScaleHeight()) / 2;
    return {x + std::max(0.0, picture.Left()), y + std::max(0.0, picture.Top()),
            x + std::min(area.ScaleWidth(), picture.Left() + picture.Width()),
            y + std::min(area.ScaleHeight(), picture.Top() + picture.Height())};
}

// The subtitle bar stands on the picture's foot, as wide as the picture shows.
inline void ExpectSubtitleBarOnBackupPicture(const app::MainForm& m) {
    const ScreenSpan picture = BackupPictureOnScreen(m);
    const ui::Form& bar = m.Form15;
    EXPECT_DOUBLE_EQ(bar.Left(), picture.left);
    EXPECT_DOUBLE_EQ(bar.Width(), picture.right - picture.left);
    EXPECT_DOUBLE_EQ(bar.Top() + bar.Height(), picture.bottom);
}

}  // namespace testing_support
