// The word panel's three in-place editors: the phonetic and the meaning are rewritten in
// the dictionary, the headword in the tokens of the current sentence. An editor ends on
// Enter or any loss of focus and always stores what it holds.
#include <algorithm>

#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/face.h"
#include "base/text.h"
#include "base/write_failure.h"
#include "content/face.h"
#include "content/record_edits.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_panel_controls.h"
#include "ui/guarded.h"
#include "ui/text_metrics.h"

namespace dictionary {

namespace {

double RightOf(const ui::Control& c) { return c.Left() + c.Width(); }
double BottomOf(const ui::Control& c) { return c.Top() + c.Height(); }

void OpenEditor(ui::TextBox& editor) {
    editor.SetVisible(true);
    ui::Guarded([&] { editor.SetFocus(); });
    editor.SetSelStart(0);
    editor.SetSelLength(base::Len(editor.Text()));
}

}  // namespace

std::string CleanMeaning(std::string_view typed) {
    std::string s = base::Replace(typed, "； ", "；");
    s = base::Replace(s, "\r\n", " ");
    // A lone line break would end the entry's line as well.
    s = base::Replace(s, "\r", " ");
    s = base::Replace(s, "\n", " ");
    return content::CleanFieldText(s, content::FieldUse::Dictionary);
}

std::string Inside::ShownEntry(std::string_view phonetic, std::string_view meaning) const {
    return "$" + m.wordPanel.WordEnglishTextLabel.Caption() + "[" + std::string(phonetic) + "]" + std::string(meaning) +
           "$";
}

bool Inside::ReplaceShownEntry(const std::string& with) {
    // A dictionary not read whole is never saved: the edit would show as made and be lost.
    if (!file_.CanWrite()) {
        m.env.Desktop().MsgBox(base::UnsavedFileNotice(kDictionaryPath, base::kErrorNotReadWhole),
                               ui::mb::OkOnly | ui::mb::Exclamation, app::kTipTitle);
        return false;
    }
    const std::string old =
        ShownEntry(m.wordPanel.WordPronTextLabel.Caption(), m.wordPanel.WordChineseTextLabel.Caption());
    for (size_t at = WordData.Text().find(old); at != std::string::npos;
         at = WordData.Text().find(old, at + with.size())) {
        WordData.Replace(at + 1, old.size(), with);
    }
    // Written even when nothing matched: the file then stays as it was.
    SaveWordData();
    return true;
}

void Inside::EditWordPron() {
    ui::TextBox& editor = m.dictionaryElements.WordPronEditText();
    editor.SetText(m.wordPanel.WordPronTextLabel.Caption());
    OpenEditor(editor);
    m.dictionaryElements.PronKeypadPicture().SetVisible(true);
}

void Inside::EditWordEnglish() {
    ui::TextBox& editor = m.dictionaryElements.WordEditText();
    editor.SetText(m.wordPanel.WordEnglishTextLabel.Caption());
    OpenEditor(editor);
}

void Inside::EditWordChinese() {
    const double d = m.DpiRatio;
    ui::TextBox& editor = m.dictionaryElements.WordChineseEditText();
    editor.SetWidth(std::max(0.0, m.wordPanel.WordPicture.Width() - editor.Left() - 45 * d));
    if (WordChineseLength >= 1 && m.wordPanel.Label5.Exists(WordChineseLength) && m.wordPanel.Label5.Exists(1))
        FitMeaningEditor();
    editor.SetVisible(true);
    ui::Guarded([&] { editor.SetFocus(); });
    editor.SetSelStart(0);
    editor.SetSelLength(base::Len(m.wordPanel.WordChineseTextLabel.Caption()));
}

void Inside::FitMeaningEditor() {
    ui::TextBox& editor = m.dictionaryElements.WordChineseEditText();
    const double lines = BottomOf(m.wordPanel.Label5[WordChineseLength]) - m.wordPanel.Label5[1].Top();
    // At least as tall as the meaning wrapped at the editor's own width, so that every line
    // of it shows whole where the panel's characters broke it otherwise.
    const ui::TextMetrics& metrics = m.env.Metrics();
    const double wrapped = metrics.TextHeight(editor.Font()) *
                           double(ui::WrapLines(metrics, editor.Font(), editor.Text(), editor.Width()).size());
    editor.SetHeight(std::max({0.0, lines, wrapped}));
}

void Inside::WordPronEditText_LostFocus() {
    ui::TextBox& editor = m.dictionaryElements.WordPronEditText();
    if (!editor.Visible()) return;
    const std::string pron = content::CleanFieldText(editor.Text(), content::FieldUse::Dictionary);
    const bool replaced = ReplaceShownEntry(ShownEntry(pron, m.wordPanel.WordChineseTextLabel.Caption()));
    editor.SetVisible(false);
    if (replaced) m.wordPanel.WordPronTextLabel.SetCaption(pron);
    m.dictionaryElements.PronKeypadPicture().SetVisible(false);
    m.dictionaryElements.PronCloseLabel().SetLeft(RightOf(m.wordPanel.WordPronTextLabel) + 30 * m.DpiRatio);
    ShowEditInWordList();
}

void Inside::WordChineseEditText_LostFocus() {
    ui::TextBox& editor = m.dictionaryElements.WordChineseEditText();
    if (!editor.Visible()) return;
    const std::string meaning = CleanMeaning(editor.Text());
    const bool replaced = ReplaceShownEntry(ShownEntry(m.wordPanel.WordPronTextLabel.Caption(), meaning));
    editor.SetVisible(false);
    if (replaced) m.wordPanel.WordChineseTextLabel.SetCaption(meaning);
    SetStandardRowWidth();
    LayOutWordMeaning();
    ShowEditInWordList();
}

// The lesson's word list reads its rows from the dictionary: made again, its rows of the edited
// word show the new entry and its columns make room for it.
void Inside::ShowEditInWordList() {
    if (WordListCount > 0) ui::Guarded([&] { LoadWordList(); });
}

void Inside::WordEditText_LostFocus() {
    ui::TextBox& editor = m.dictionaryElements.WordEditText();
    if (!editor.Visible()) return;
    editor.SetVisible(false);
    const std::string typed = content::CleanFieldText(base::Trim(editor.Text()), content::FieldUse::Dictionary);
    // An empty headword would leave tokens no dictionary entry can ever match.
    if (typed.empty() || !m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) return;
    const std::string old = "$" + m.wordPanel.WordEnglishTextLabel.Caption() + "$";
    m.content.SetRecord(m.CurrentSentence,
                        base::Replace(m.lessonRecords.BasicLabel[m.CurrentSentence].Caption(), old, "$" + typed + "$"));
    m.content.SaveData();
    m.content.LoadData();
    ui::Guarded([&] { m.audio.VoicePause(); });
}

void Inside::Text1_KeyDown(int index, int& keyCode) {
    if (keyCode != 13) return;
    if (index != dictionary::DictionaryElements::kWordPronEditText &&
        index != dictionary::DictionaryElements::kWordEditText &&
        index != dictionary::DictionaryElements::kWordChineseEditText) {
        return;
    }
    // The focus moves on before the key makes a character, so Enter adds nothing.
    ui::Guarded([&] { m.wordPanel.WordPicture.SetFocus(); });
}

}  // namespace dictionary
