// The copy commands: the lesson's texts as the full-text page and sentence study show
// them, put on the clipboard as plain text.
#include <algorithm>

#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "presenter/face.h"
#include "reading/clipboard_texts.h"
#include "reading/full_text_menu.h"
#include "reading/reading.h"
#include "reading/sentence_note_controls.h"

namespace reading {

// Labels count from 1 and the vector from 0, so sentence 1 is texts[0]. A sentence without a
// number label gets its number made here, such as "3." for the third.
std::vector<SentenceTexts> Inside::LessonTexts() const {
    std::vector<SentenceTexts> texts;
    texts.reserve(static_cast<size_t>(std::max(0, m.AllSenCount)));
    for (int i = 1; i <= m.AllSenCount; ++i) {
        texts.push_back(
            {m.lessonTexts.SenNumLabel.Exists(i) ? m.lessonTexts.SenNumLabel[i].Caption() : std::to_string(i) + ".",
             m.lessonTexts.EnglishTextLabel[i].Caption(), m.lessonTexts.ChineseTextLabel[i].Caption()});
    }
    return texts;
}

// The menu item's caption is itself the state: it offers to hide the numbers while they are shown.
bool Inside::NumbersShown() const { return FullTextMenuOf(m.form2).ShowIndex.Caption() == kHideNumbersCaption; }

void Inside::CopyTo() {
    m.env.Desktop().SetClipboardText(FullTextCopy(LessonTexts(), ChineseLinesShown(), NumbersShown()));
}

void Inside::SenCopyTo() {
    // With no current sentence in the lesson, the clipboard keeps what it had.
    if (m.CurrentSentence < 1 || m.CurrentSentence > m.AllSenCount) return;
    // The Chinese check decides for the note as well: unticked, only the English is copied.
    m.env.Desktop().SetClipboardText(SentenceCopy(m.lessonTexts.EnglishTextLabel[m.CurrentSentence].Caption(),
                                                  m.lessonTexts.ChineseTextLabel[m.CurrentSentence].Caption(),
                                                  m.sentenceNote.SenNoteText.Text(), m.presenter.SenChineseCheck != 0));
}

// Takes the Chinese even while the page hides its Chinese lines; only the numbers follow what is
// shown.
void Inside::CopyChinese() { m.env.Desktop().SetClipboardText(ChineseCopy(LessonTexts(), NumbersShown())); }

void Inside::bms_Click(int index) {
    if (index == 0) CopyTo();
}

}  // namespace reading
