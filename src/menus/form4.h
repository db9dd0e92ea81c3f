#pragma once
// Form4: a hidden window loaded at start-up that owns the "更多" menu of the title bar's
// link label and the "视频窗口" menu of the preview pane in the maximised window.
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace menus {

class Form4 : public ui::Form {
public:
    explicit Form4(ui::Environment& env);

    ui::Menu& MoreSoftware = AddMenu("MoreSoftware", "更多");
    ui::Menu& tsn = AddMenu("tsn", "常见问题", &MoreSoftware);
    ui::Menu& DownLoadLesson = AddMenu("DownLoadLesson", "下载离线语音包", &MoreSoftware);
    ui::Menu& WebSite = AddMenu("WebSite", "访问主页", &MoreSoftware);

    // The preview pane's size steps: item 0 one step larger, item 1 one step smaller.
    static constexpr int kLargerVideo = 0, kSmallerVideo = 1;
    ui::Menu& VideoWin = AddMenu("VideoWin", "视频窗口");
    ui::ControlArray<ui::Menu> VideoSize{*this, "VideoSize", &VideoWin, "放大视频"};
};

}  // namespace menus
