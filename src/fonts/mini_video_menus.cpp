// The mini player's and the subtitles' font menus: each group's English and Chinese master
// from the font dialog or back to its defaults, with the measuring labels and the loaded
// subtitle words that carry the master's font; then the lesson is laid out again.
#include <array>

#include "app/main_form.h"
#include "content/face.h"
#include "fonts/font_rules.h"
#include "fonts/fonts.h"
#include "reading/face.h"
#include "reading/mini_chinese_controls.h"
#include "reading/mini_strip_controls.h"
#include "reading/reading_elements.h"
#include "video/face.h"
#include "video/menu_entries.h"
#include "video/subtitle_window.h"
#include "video/video_elements.h"

namespace fonts {

namespace {

using F = app::MainForm;
using C = app::MainControls;
using Targets = std::vector<ui::Control*>;

constexpr std::string_view kFullScreenOnCaption = "退出全屏";

ui::Control& MiniEnglish(F& m) { return m.miniStrip.MiniEnglishTextLabel[0]; }
ui::Control& MiniChinese(F& m) { return m.miniChinese.MiniChineseTextLabel; }
ui::Control& SubtitleEnglish(F& m) { return m.Form15.Label1[0]; }
ui::Control& SubtitleChinese(F& m) { return m.Form15.Label2; }

Targets MiniChineseMaster(F& m) { return {&m.miniChinese.MiniChineseTextLabel}; }
Targets SubtitleChineseMaster(F& m) { return {&m.Form15.Label2}; }
Targets SubtitleEnglishMaster(F& m) { return {&m.Form15.Label1[0]}; }
Targets SubtitleWords(F& m) {
    Targets out;
    const auto& words = m.Form15.Label1;
    for (int i = 1; i <= words.UBound(); ++i)
        if (words.Exists(i)) out.push_back(&words[i]);
    return out;
}

// A master takes size then face; its measuring label copies what the master then reports.
const std::array kMiniEnglish = {
    ChosenSize(Zero<&reading::MiniStripControls::MiniEnglishTextLabel>),
    ChosenFace(Zero<&reading::MiniStripControls::MiniEnglishTextLabel>),
    SizeOf(One<&reading::ReadingElements::MiniEnglishMeasureLabel>, MiniEnglish),
    FaceOf(One<&reading::ReadingElements::MiniEnglishMeasureLabel>, MiniEnglish),
};
const std::array kMiniChinese = {
    ChosenSize(MiniChineseMaster),
    ChosenFace(MiniChineseMaster),
    SizeOf(One<&reading::ReadingElements::MiniChineseMeasureLabel>, MiniChinese),
    FaceOf(One<&reading::ReadingElements::MiniChineseMeasureLabel>, MiniChinese),
};
const std::array kMiniDefaults = {
    FixedSize(Zero<&reading::MiniStripControls::MiniEnglishTextLabel>, 14.25),
    FixedFace(Zero<&reading::MiniStripControls::MiniEnglishTextLabel>, "Times New Roman"),
    FixedSize(MiniChineseMaster, 10.5),
    FixedFace(MiniChineseMaster, "新宋体"),
    SizeOf(One<&reading::ReadingElements::MiniEnglishMeasureLabel>, MiniEnglish),
    FaceOf(One<&reading::ReadingElements::MiniEnglishMeasureLabel>, MiniEnglish),
    SizeOf(One<&reading::ReadingElements::MiniChineseMeasureLabel>, MiniChinese),
    FaceOf(One<&reading::ReadingElements::MiniChineseMeasureLabel>, MiniChinese),
};

const std::array kSubtitleEnglish = {
    ChosenSize(SubtitleEnglishMaster),
    ChosenFace(SubtitleEnglishMaster),
    ChosenSize(SubtitleWords),
    ChosenFace(SubtitleWords),
};
const std::array kSubtitleChinese = {
    ChosenSize(SubtitleChineseMaster),
    ChosenFace(SubtitleChineseMaster),
    SizeOf(One<&video::VideoElements::SubtitleMeasureLabel>, SubtitleChinese),
    FaceOf(One<&video::VideoElements::SubtitleMeasureLabel>, SubtitleChinese),
};
const std::array kSubtitleDefaults = {
    FixedSize(SubtitleEnglishMaster, 26.25),
    FixedFace(SubtitleEnglishMaster, "Arial"),
    FixedSize(SubtitleChineseMaster, 21.75),
    FixedFace(SubtitleChineseMaster, "新宋体"),
    SizeOf(SubtitleWords, SubtitleEnglish),
    FixedFace(SubtitleWords, "Arial"),
    SizeOf(One<&video::VideoElements::SubtitleMeasureLabel>, SubtitleChinese),
    FaceOf(One<&video::VideoElements::SubtitleMeasureLabel>, SubtitleChinese),
};

// Item 0 or 1 through the dialog on the master, item 3 the defaults; false when the
// learner cancels or the item is the separator.
template <class English, class Chinese, class Defaults>
bool ApplyItem(F& m, int index, ui::Control& (*englishMaster)(F&), ui::Control& (*chineseMaster)(F&),
               const English& english, const Chinese& chinese, const Defaults& defaults) {
    switch (index) {
        case 0: return AskAndApply(m, englishMaster(m), english);
        case 1: return AskAndApply(m, chineseMaster(m), chinese);
        case 3: ApplyRules(m, defaults); return true;
        default: return false;
    }
}

}  // namespace

void Inside::MiniSize_Click(int index) {
    try {
        if (!ApplyItem(m, index, MiniEnglish, MiniChinese, kMiniEnglish, kMiniChinese, kMiniDefaults)) return;
        m.content.LoadData();
        // The strip's words are made again from element 0, so in its new font.
        m.reading.SetMiniMode();
    } catch (const ui::Error&) {
    }
}

void Inside::VideoSize_Click(int index) {
    if (index == 2) return;  // the separator
    try {
        // Out of full screen and paused first, whatever the dialog's answer.
        if (video::VideoMenusOf(m.form2).AllScreen.Caption() == kFullScreenOnCaption) m.video.ToggleFullScreen();
        m.video.VideoPauseCommand_Click();
        if (!ApplyItem(m, index, SubtitleEnglish, SubtitleChinese, kSubtitleEnglish, kSubtitleChinese,
                       kSubtitleDefaults))
            return;
        m.content.LoadData();
    } catch (const ui::Error&) {
    }
}

}  // namespace fonts
