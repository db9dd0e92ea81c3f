// The rows of the popup menu of video lessons ("视频播放设置"), entry by entry in menu order. The menu
// window builds every menu in menu-bar order (menus/menu_rows.h).
#include "menus/menu_rows.h"

namespace video {
namespace {

using namespace menus::rows;

constexpr menus::MenuRow kVideoModeSetRows[] = {
    M("VideoModeSet", "视频播放设置"),
    E(1, "VideoSetEnglish", "关闭英文字幕"),
    E(1, "VideoSetChinese", "关闭中文字幕"),
    A(1, "htm", 0, "-"),
    A(1, "htm", 1, "自动跳转下一课"),
    A(1, "htm", 2, "-"),
    E(1, "AllScreen", "全屏播放"),
    E(1, "VideoFont", "字体设置"),
    A(2, "VideoSize", 0, "英文"),
    A(2, "VideoSize", 1, "中文"),
    A(2, "VideoSize", 2, "-"),
    A(2, "VideoSize", 3, "恢复默认"),
    E(1, "mts", "-"),
    E(1, "VideoPlayRate", "播放速度"),
    L(2, "VideoSpeedSet", Speeds),
};

}  // namespace

menus::MenuRows VideoModeSetRows() { return kVideoModeSetRows; }

}  // namespace video
