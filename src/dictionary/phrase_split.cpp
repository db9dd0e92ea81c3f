// Splitting a phrase token of the current sentence back into word tokens, and the meanings of a
// phrase's words.
#include "app/controls/lesson_records.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/face.h"
#include "base/text.h"
#include "content/face.h"
#include "content/record_edits.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_panel_rules.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "ui/guarded.h"

namespace dictionary {

namespace {

using M = app::MainControls;

std::string WordToken(std::string_view surface, std::string_view headWord) {
    return "^" + std::string(surface) + "$" + std::string(headWord) + "$$$$$^";
}

}  // namespace

void Inside::CutWord() {
    const int index = m.fillin.CurrentWriteIndex;
    const std::string s =
        index >= 1 && m.wordRows.SenWordLabel.Exists(index) ? m.wordRows.SenWordLabel[index].Caption() : "";
    const auto phrase = SplitPhrase(s);
    if (phrase && m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) {
        PhrasePos1 = phrase->pos1;
        PhrasePos2 = phrase->pos2;
        const std::string& tokenWord = m.content.TokenWord;
        std::string record = m.lessonRecords.BasicLabel[m.CurrentSentence].Caption();
        std::string old = WordToken(s, tokenWord);
        if (record.find(old) == std::string::npos) old = "^" + s + "$" + tokenWord + "$◆$$$$^";
        std::string replacement;
        for (size_t k = 0; k < phrase->parts.size(); ++k) {
            if (k > 0) replacement += phrase->separator;
            // The head words come from the word panel: kept out of the record's marks.
            const std::string head =
                content::CleanFieldText(m.Label1[dictionary::DictionaryElements::kPhraseWordLabels[k]].Caption());
            replacement += WordToken(phrase->parts[k], head);
        }
        m.content.SetRecord(m.CurrentSentence, base::Replace(record, old, replacement));
    }
    // A refused save has told the learner why; the split must not then be called done.
    const bool saved = m.content.SaveData();
    m.content.LoadData();
    ui::Guarded([&] { m.audio.VoicePause(); });
    if (saved) m.env.Desktop().MsgBox("词组拆分完毕", ui::mb::Information, app::kTipTitle);
}

void Inside::CutListSet() {
    CurrentWord = m.content.TokenWord;
    FindCurrentWord();
    WordPictureSet();
    ui::Guarded([&] { m.fillin.EnableWordCommand(); });
    CutWord();
}

void Inside::LookChinese() {
    CurrentWord = m.content.TokenWord;
    FindCurrentWord();
    WordPictureSet();
    ShowWordPanel(m);
    ui::Guarded([&] { m.fillin.EnableWordCommand(); });
}

void Inside::CutThisWord_Click() { CutWord(); }
void Inside::CutListWord_Click() { CutListSet(); }
void Inside::LookWordFind_Click() { LookChinese(); }

}  // namespace dictionary
