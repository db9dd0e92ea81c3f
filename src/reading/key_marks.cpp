// Key words and key sentences on the full-text page: the key-word toggle of the word
// last right-clicked, and the two colours the learner chooses for them.
#include "app/controls/lesson_records.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "content/face.h"
#include "content/record_edits.h"
#include "dictionary/face.h"
#include "modes/face.h"
#include "practice/face.h"
#include "presenter/face.h"
#include "reading/full_text_word_controls.h"
#include "reading/reading.h"

namespace reading {

void Inside::SetAllKeyWord() {
    if (!m.modes.AllSetWord) return;
    if (!m.fullTextWords.AllWordTextLabel.Exists(AllCurrentWord) ||
        !m.lessonRecords.BasicLabel.Exists(m.CurrentSentence))
        return;
    const int token = AllCurrentWord - m.presenter.AllSenOffset;
    m.content.TokenIndex = token;
    m.content.GetTokenWord();
    // The token's own mark decides, and the colours follow the record, so page, panel and
    // file never disagree (a second "◆" or a lost "$" is never written).
    const std::string record = m.lessonRecords.BasicLabel[m.CurrentSentence].Caption();
    const bool marking = !content::TokenIsMarked(record, m.content.TokenPos);
    auto changed = marking ? content::WithKeyWordMark(record, m.content.TokenPos)
                           : content::WithoutKeyWordMark(record, m.content.TokenPos);
    if (!changed) return;
    m.content.SetRecord(m.CurrentSentence, std::move(*changed));
    // A change the lesson file did not take is none (the learner was told why).
    if (!m.content.SaveData()) {
        m.content.SetRecord(m.CurrentSentence, record);
        return;
    }
    const long plain = m.fullTextWords.AllWordTextLabel[0].ForeColor();
    m.fullTextWords.AllWordTextLabel[AllCurrentWord].SetForeColor(marking ? m.WordColor : plain);
    if (m.wordRows.SenWordLabel.Exists(token)) {
        m.wordRows.SenWordLabel[token].SetForeColor(marking ? m.WordColor : m.wordRows.SenWordLabel[0].ForeColor());
    }
    m.dictionary.LoadWordList();
    m.practice.ListMode();
    m.content.WordListHover = 0;
}

void Inside::KeyWordColor_Click() {
    const auto chosen = m.env.Desktop().ChooseColor(m.WordColor);
    if (!chosen) return;
    // Pure black would read as a plain word.
    m.WordColor = *chosen == ui::color::Black ? kNearBlack : *chosen;
    const long plain = m.fullTextWords.AllWordTextLabel[0].ForeColor();
    for (int n = 1; n <= m.AllWordCount && m.fullTextWords.AllWordTextLabel.Exists(n); ++n) {
        if (m.fullTextWords.AllWordTextLabel[n].ForeColor() != plain)
            m.fullTextWords.AllWordTextLabel[n].SetForeColor(m.WordColor);
    }
    const long panelPlain = m.wordRows.SenWordLabel[0].ForeColor();
    for (int i = 1; i <= m.wordRows.SenWordLabel.UBound(); ++i) {
        if (m.wordRows.SenWordLabel.Exists(i) && m.wordRows.SenWordLabel[i].ForeColor() != panelPlain) {
            m.wordRows.SenWordLabel[i].SetForeColor(m.WordColor);
        }
    }
}

void Inside::SetSenColor_Click() {
    const auto chosen = m.env.Desktop().ChooseColor(m.content.SenColor);
    if (!chosen) return;
    for (int n = 1; n <= m.AllWordCount && m.fullTextWords.AllWordTextLabel.Exists(n); ++n) {
        if (m.fullTextWords.AllWordTextLabel[n].BackStyle() != 0)
            m.fullTextWords.AllWordTextLabel[n].SetBackColor(*chosen);
    }
    m.content.SenColor = *chosen;
    m.fullTextWords.AllWordTextLabel[0].SetBackColor(*chosen);
}

}  // namespace reading
