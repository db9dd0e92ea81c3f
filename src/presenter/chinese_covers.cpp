// The Chinese covers of every panel for the current sentence: the cover text rebuilt, the copies of
// the Chinese filled, and six panels showing the translation or its cover by their setting.
#include "app/main_form.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "fillin/fill_in_elements.h"
#include "layout/face.h"
#include "practice/menu_entries.h"
#include "practice/practice_elements.h"
#include "practice/recall_chinese_controls.h"
#include "presenter/guarded.h"
#include "presenter/presenter.h"
#include "presenter/sentence_rules.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "reading/sentence_study_menu.h"

namespace presenter {
namespace {

constexpr const char* kShowCaption = "显示中文";  // what the item does while the Chinese is hidden
constexpr const char* kHideCaption = "隐藏中文";

// A panel's translation or its cover, and its menu item's caption, by the setting.
void ApplySetting(int setting, ui::Menu& item, ui::Label& translation, ui::Label& cover) {
    // Any value other than 0 counts as shown, so 1 and -1 act alike. Exactly one of the two labels
    // is left visible, whatever the state was before.
    const bool shown = setting != 0;
    // The caption names what the next click will do, so it is the opposite of the present state: a
    // setting of 1 shows the translation and offers 隐藏中文.
    item.SetCaption(shown ? kHideCaption : kShowCaption);
    translation.SetVisible(shown);
    cover.SetVisible(!shown);
}

}  // namespace

// Texts are filled first and the settings applied last, so a label that becomes visible already
// holds the current sentence. Each panel has its own guarded step, so a control that does not
// exist costs that panel only.
void Inside::ShowChineseCovers() {
    // Sentence study's label is the source of every copy and cover below, so it must already hold
    // the current sentence when this runs.
    const std::string chinese = m.sentenceChinese.SenChineseLabel.Caption();
    Guarded([&] {
        for (ui::Label* copy : {&m.dictationElements.BackChineseLabel(), &m.fillInElements.CurrentWordChineseLabel(),
                                &m.practiceElements.OrderChineseLabel()})
            copy->SetCaption(chinese);
    });
    // Built outside the guarded steps because free spelling needs the same text again further
    // down.
    const std::string cover = CoverText(chinese);
    Guarded([&] {
        m.readingElements.SenChineseCoverLabel().SetCaption(cover);
        // RecordChineseCoverLabel gets its text here, but none of the steps below sets its
        // visibility.
        for (ui::Label* c :
             {&m.dictationElements.WriteChineseCoverLabel(), &m.dictationElements.BackChineseCoverLabel(),
              &m.fillInElements.CurrentWordChineseCoverLabel(), &m.practiceElements.OrderChineseCoverLabel(),
              &m.fillInElements.RecordChineseCoverLabel(), &m.practiceElements.ClickChineseCoverLabel()})
            c->SetCaption(cover);
    });
    Guarded([&] { m.layout.SetChineseLabel(); });
    Guarded([&] {
        const ui::Label& line = m.dictationElements.BackChineseLabel();
        // The input area hangs from the translation label even when the cover is the one showing.
        // With a top of 1000, a height of 300 and a ratio of 1 it lands at 1345.
        m.dictationElements.BackInputPicture().SetTop(line.Top() + line.Height() + 45 * m.DpiRatio);
    });

    dictation::DictationMenus& dictationMenus = dictation::DictationMenusOf(m.form2);
    reading::SentenceStudyMenu& sentenceStudyMenu = reading::SentenceStudyMenuOf(m.form2);
    practice::PracticeMenus& practiceMenus = practice::PracticeMenusOf(m.form2);
    Guarded([&] {
        // The translation labels of recall and word dictation are not among the copies filled
        // above; PlaceChineseFollowers gives them their text and size.
        ApplySetting(ClickChineseCheck, practiceMenus.ClickSetChinese, m.recallChinese.ClickWordChineseLabel,
                     m.practiceElements.ClickChineseCoverLabel());
    });
    Guarded([&] {
        ApplySetting(WordChineseCheck, dictationMenus.SenSetChinese, m.wordDictationChinese.WriteWordChineseLabel,
                     m.dictationElements.WriteChineseCoverLabel());
    });
    Guarded([&] {
        ApplySetting(SenChineseCheck, sentenceStudyMenu.SenModeChinese, m.sentenceChinese.SenChineseLabel,
                     m.readingElements.SenChineseCoverLabel());
        const bool shown = SenChineseCheck != 0;
        // The placeholder picture needs both conditions: Chinese shown and an empty note. Hiding
        // the Chinese hides the note box and the placeholder together.
        m.sentenceNoteRow.NoneNotePicture.SetVisible(shown && m.sentenceNote.SenNoteText.Text().empty());
        m.sentenceNote.SenNoteText.SetVisible(shown);
    });
    Guarded([&] {
        // Free spelling has no cover of its own: its one line shows either text.
        const bool shown = WriteChineseCheck != 0;
        m.spellingLines.WriteSenChineseLabel.SetCaption(shown ? chinese : cover);
        // One label serves both states, so the colour has to be set in each case or it would keep
        // that of the last state. The cover borrows the colour of sentence study's cover.
        m.spellingLines.WriteSenChineseLabel.SetForeColor(shown ? ui::RGB(0, 0, 0)
                                                                : m.readingElements.SenChineseCoverLabel().ForeColor());
        // Set by hand because ApplySetting expects a separate cover label to switch.
        dictationMenus.SetChineseText.SetCaption(shown ? kHideCaption : kShowCaption);
    });
    Guarded([&] {
        ApplySetting(OrderChineseCheck, practiceMenus.OrderSetChinese, m.practiceElements.OrderChineseLabel(),
                     m.practiceElements.OrderChineseCoverLabel());
    });
    Guarded([&] {
        ApplySetting(BackChineseCheck, dictationMenus.BackSetChinese, m.dictationElements.BackChineseLabel(),
                     m.dictationElements.BackChineseCoverLabel());
    });
}

}  // namespace presenter
