// Key words and key sentences on the full-text page: the key-word toggle of the word
// last right-clicked, and the two colours the learner chooses for them.
#include "app/main_form.h"
#include "content/content.h"
#include "dictionary/dictionary.h"
#include "modes/modes.h"
#include "practice/practice.h"
#include "presenter/presenter.h"
#include "content/record_edits.h"
#include "reading/reading.h"

namespace reading {

void Inside::SetAllKeyWord() {
    if (!m.modes.AllSetWord) return;
    if (!m.AllWordTextLabel.Exists(AllCurrentWord) || !m.BasicLabel.Exists(m.CurrentSentence)) return;
    const int token = AllCurrentWord - m.presenter.AllSenOffset;
    m.content.TokenIndex = token;
    m.content.GetTokenWord();
    // The token's own mark decides, and the colours follow the record, so page, panel and
    // file never disagree (a second "◆" or a lost "$" is never written).
    const std::string record = m.BasicLabel[m.CurrentSentence].Caption();
    const bool marking = !content::TokenIsMarked(record, m.content.TokenPos);
    auto changed = marking ? content::WithKeyWordMark(record, m.content.TokenPos)
                           : content::WithoutKeyWordMark(record, m.content.TokenPos);
    if (!changed) return;
    m.content.SetRecord(m.CurrentSentence, std::move(*changed));
    const long plain = m.AllWordTextLabel[0].ForeColor();
    m.AllWordTextLabel[AllCurrentWord].SetForeColor(marking ? m.WordColor : plain);
    if (m.SenWordLabel.Exists(token)) {
        m.SenWordLabel[token].SetForeColor(marking ? m.WordColor : m.SenWordLabel[0].ForeColor());
    }
    m.content.SaveData();
    m.dictionary.LoadWordList();
    m.practice.ListMode();
    m.content.WordListHover = 0;
}

void Inside::KeyWordColor_Click() {
    const auto chosen = m.env.Desktop().ChooseColor(m.WordColor);
    if (!chosen) return;
    // Pure black would read as a plain word.
    m.WordColor = *chosen == ui::color::Black ? kNearBlack : *chosen;
    const long plain = m.AllWordTextLabel[0].ForeColor();
    for (int n = 1; n <= m.AllWordCount && m.AllWordTextLabel.Exists(n); ++n) {
        if (m.AllWordTextLabel[n].ForeColor() != plain) m.AllWordTextLabel[n].SetForeColor(m.WordColor);
    }
    const long panelPlain = m.SenWordLabel[0].ForeColor();
    for (int i = 1; i <= m.SenWordLabel.UBound(); ++i) {
        if (m.SenWordLabel.Exists(i) && m.SenWordLabel[i].ForeColor() != panelPlain) {
            m.SenWordLabel[i].SetForeColor(m.WordColor);
        }
    }
}

void Inside::SetSenColor_Click() {
    const auto chosen = m.env.Desktop().ChooseColor(m.content.SenColor);
    if (!chosen) return;
    for (int n = 1; n <= m.AllWordCount && m.AllWordTextLabel.Exists(n); ++n) {
        if (m.AllWordTextLabel[n].BackStyle() != 0) m.AllWordTextLabel[n].SetBackColor(*chosen);
    }
    m.content.SenColor = *chosen;
    m.AllWordTextLabel[0].SetBackColor(*chosen);
}

}  // namespace reading
