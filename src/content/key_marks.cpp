// Key sentences and key words: the two toggles of the current sentence, their menu
// commands and the authoring box that marks a headword in the lesson file.
#include "app/controls/lesson_records.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "base/text.h"
#include "content/authoring_controls.h"
#include "content/content.h"
#include "content/lesson_record.h"
#include "content/menu_entries.h"
#include "content/record_edits.h"
#include "dictionary/face.h"
#include "fillin/face.h"
#include "modes/face.h"
#include "practice/face.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/full_text_word_controls.h"

namespace content {

namespace {

constexpr std::string_view kMarkSentenceCaption = "将当前句设为重点句";
constexpr std::string_view kMarkedMessage = "已将当前句子设为重点句（快捷键：Ctrl+鼠标点击句子）";
constexpr std::string_view kUnmarkedMessage = "已取消当前句子为重点句（快捷键：Ctrl+鼠标点击句子）";

}  // namespace

void Inside::SetAllKeySen() { ToggleKeySentence(); }

// The look follows the record only once the file has taken it: a save refused leaves page,
// panel, record and file as they were.
bool Inside::ToggleKeySentence() {
    if (!m.modes.AllSetWord || KeySenFilterOn()) return false;
    if (!m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) return false;
    const std::string record = m.lessonRecords.BasicLabel[m.CurrentSentence].Caption();
    const bool marking = !EndsWithKeySenMark(record);
    m.lessonRecords.BasicLabel[m.CurrentSentence].SetCaption(ToggledKeySentence(record));
    if (!SaveData()) {
        m.lessonRecords.BasicLabel[m.CurrentSentence].SetCaption(record);
        return false;
    }
    for (int i = m.presenter.AllSenOffset + 1; i <= m.AllWordCount && m.fullTextWords.AllWordTextLabel.Exists(i); ++i) {
        ui::Label& label = m.fullTextWords.AllWordTextLabel[i];
        label.SetBackStyle(marking ? 1 : 0);
        if (label.Caption().starts_with("#")) break;  // the sentence's end label, included
    }
    m.presenterElements.KeySenIcon().SetVisible(marking);
    for (int i = 1; i <= m.AllWordCount && m.fullTextWords.AllWordTextLabel.Exists(i); ++i) {
        if (m.fullTextWords.AllWordTextLabel[i].BackStyle() == 1)
            m.fullTextWords.AllWordTextLabel[i].SetBackColor(SenColor);
    }
    return true;
}

void Inside::SetSenKeyWord() {
    if (!m.modes.SenSetWord || !m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) return;
    const std::string record = m.lessonRecords.BasicLabel[m.CurrentSentence].Caption();
    // The record decides, so label, colour and record always change the same token.
    const bool marking = !TokenIsMarked(record, TokenPos);
    const auto changed = marking ? WithKeyWordMark(record, TokenPos) : WithoutKeyWordMark(record, TokenPos);
    if (!changed) return;
    SetRecord(m.CurrentSentence, *changed);
    if (!SaveData()) {
        SetRecord(m.CurrentSentence, record);
        return;
    }
    const auto recolour = [&](ui::ControlArray<ui::Label>& labels, int k) {
        if (k >= 1 && labels.Exists(k)) labels[k].SetForeColor(marking ? m.WordColor : labels[0].ForeColor());
    };
    recolour(m.wordRows.SenWordLabel, m.fillin.CurrentWriteIndex);
    recolour(m.fullTextWords.AllWordTextLabel, m.presenter.AllSenOffset + TokenIndex);
    m.dictionary.LoadWordList();
    m.practice.ListMode();
    WordListHover = 0;
}

void Inside::Text4_DblClick() {
    if (KeySenFilterOn()) return;
    StorePendingNote();  // the lesson is rewritten from its text below, then reloaded
    m.authoring.Text3.SetText(base::Replace(base::Trim(m.authoring.Text4.SelText()), " ", ""));
    const std::string w = m.authoring.Text3.Text();
    m.authoring.Text3.SetText("");
    if (w.empty()) return;  // "$$" would mark the first empty headword of the lesson
    const std::string find = "$" + w + "$";
    const size_t at = m.LessonText.find(find);
    if (at == std::string::npos) return;
    std::string text = m.LessonText;
    text.insert(at + find.size(), kKeyWordMark);
    if (!WriteLessonText(std::move(text))) return;
    // Reloaded, so a later save of the records keeps the mark.
    LoadData();
}

void Inside::SetKeySen_Click() {
    const bool wasMarking = ContentMenusOf(m.form2).SetKeySen.Caption() == kMarkSentenceCaption;
    // A change the lesson file did not take is none: the learner was told why.
    if (!ToggleKeySentenceArmed()) return;
    m.env.Desktop().MsgBox(wasMarking ? kMarkedMessage : kUnmarkedMessage, ui::mb::Information, app::kTipTitle);
}

bool Inside::ToggleKeySentenceArmed() {
    m.modes.AllSetWord = true;
    const bool toggled = ToggleKeySentence();
    m.modes.AllSetWord = false;
    return toggled;
}

void Inside::WordSetSen_Click() { ToggleKeySentenceArmed(); }

void Inside::WordListSen_Click() { WordSetSen_Click(); }

}  // namespace content
