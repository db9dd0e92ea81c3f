#pragma once
// The look of a show/hide setting, as start-up and the menu toggles put it on screen: a
// check picture, a menu caption that names the action, a line and its cover.
#include <string_view>

namespace app {
class MainForm;
}
namespace ui {
class Control;
class Label;
}  // namespace ui

namespace app {

// The check pictures of the panels and of the video toolbar's subtitle buttons.
inline constexpr std::string_view kCheckShown = "\\Bitmap\\check_1.jpg";
inline constexpr std::string_view kCheckHidden = "\\Bitmap\\check_0.jpg";
inline constexpr std::string_view kEnglishSubtitlesShown = "\\Bitmap\\EnglishCheck_1.jpg";
inline constexpr std::string_view kEnglishSubtitlesHidden = "\\Bitmap\\EnglishCheck_0.jpg";
inline constexpr std::string_view kChineseSubtitlesShown = "\\Bitmap\\ChineseCheck_1.jpg";
inline constexpr std::string_view kChineseSubtitlesHidden = "\\Bitmap\\ChineseCheck_0.jpg";

// A menu item names what a click does: "隐藏中文" while the Chinese is shown.
inline constexpr std::string_view ChineseCaption(bool shown) { return shown ? "隐藏中文" : "显示中文"; }

// The picture of the program folder's file on a control; a file that is missing leaves
// the control's picture as it is.
void ShowPictureFile(const MainForm& m, ui::Control& control, std::string_view windowsPath);

// Exactly one of a Chinese line and its cover shows; a hidden line keeps the custom
// pointer it has while covered.
void ShowChineseOrCover(ui::Label& chinese, ui::Label& cover, bool shown);

}  // namespace app
