#pragma once
// The shared arrays' elements of the video lessons (the video pane, the subtitles' tip). Also
// reached from app, fonts, layout.
#include "app/shared_arrays.h"

namespace video {

class VideoElements : public app::SharedArrays {
public:
    explicit VideoElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // Hidden labels that size themselves to their caption: the subtitles' measure and the
    // fixed-face video tip.
    static constexpr int kSubtitleMeasureLabel = 55, kVideoSenTipLabel = 56;  // Label1
    ui::Label& SubtitleMeasureLabel() const { return Label1[kSubtitleMeasureLabel]; }
    ui::Label& VideoSenTipLabel() const { return Label1[kVideoSenTipLabel]; }
    // The subtitles' tip, the video tip's picture, the video pane's line, frame and edge.
    static constexpr int kSubtitleTip = 18, kVideoSenTipPicture = 36;                                // Picture7
    static constexpr int kVideoAreaLine = 50, kVideoPaneFrameLabel = 51, kVideoPaneEdgeLabel = 112;  // Label1
    ui::PictureBox& SubtitleTip() const { return Picture7[kSubtitleTip]; }
    ui::PictureBox& VideoSenTipPicture() const { return Picture7[kVideoSenTipPicture]; }
    ui::Label& VideoPaneFrameLabel() const { return Label1[kVideoPaneFrameLabel]; }
    ui::Label& VideoPaneEdgeLabel() const { return Label1[kVideoPaneEdgeLabel]; }
};

}  // namespace video
