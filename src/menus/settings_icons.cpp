// The settings icon of each mode panel and the title bar's link label.
#include <iterator>

#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "audio/engine_chooser.h"
#include "content/menu_entries.h"
#include "dictation/menu_entries.h"
#include "fillin/menu_entries.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "menus/menus.h"
#include "practice/menu_entries.h"
#include "presenter/face.h"
#include "reading/change_engine_tip_controls.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_word_controls.h"
#include "reading/sentence_study_menu.h"
#include "video/menu_entries.h"

namespace menus {

namespace {

constexpr int kFullTextIcon = 4;

ui::Menu* MenuOfIcon(Form2& w, int index) {
    ui::Menu* const menus[] = {&w.practice.OrderSet,  &w.practice.ClickSet,         &w.sentenceStudy.SenModeSet,
                               &w.dictation.WriteSet, &w.fullText.AllModeSet,       &w.dictation.PenModeSet,
                               &w.dictation.BackSet,  &w.fillin.CurrentWordModeSet, &w.video.VideoModeSet,
                               &w.fillin.RecordSet};
    return index >= 0 && index < int(std::size(menus)) ? menus[index] : nullptr;
}

}  // namespace

void SetKeySenCaption(app::MainForm& m) {
    // Lesson load and the key-sentence command give a key sentence's words an opaque
    // background; with no sentence loaded there is no key sentence to take back.
    const int first = m.presenter.AllSenOffset + 1;
    const bool keySentence =
        m.fullTextWords.AllWordTextLabel.Exists(first) && m.fullTextWords.AllWordTextLabel[first].BackStyle() != 0;
    m.form2.content.SetKeySen.SetCaption(keySentence ? "取消当前句为重点句" : "将当前句设为重点句");
}

void Inside::Image10_Click(int index) {
    ui::Menu* menu = MenuOfIcon(m.form2, index);
    if (!menu) return;
    if (index == kFullTextIcon) SetKeySenCaption(m);
    m.PopupMenu(*menu);
}

void Inside::RegLabel_MouseDown(int, int, double, double) {
    m.layout.pressedLooks.Press(m.windowLayout.RegLabel, 15 * m.DpiRatio);
}

void Inside::RegLabel_MouseUp(int, int, double, double) {
    m.layout.pressedLooks.Release(m.windowLayout.RegLabel);
    if (m.windowLayout.RegLabel.Caption() == "更多") m.PopupMenu(Form4.MoreSoftware);
    if (m.windowLayout.RegLabel.Caption() == "语音") {
        // The full text's tip that points at the engine has done its work.
        m.changeEngineTip.ChangeEngineTip.SetVisible(false);
        audio::ShowEngineChooser(m);
    }
}

}  // namespace menus
