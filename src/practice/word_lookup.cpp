// The English word under the pointer looked up by a right-button release on a row of
// translation practice, and the word panel's look-up that ordering's choices and sentence
// labels share.
#include <cmath>
#include <vector>

#include "app/controls/lesson_texts.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "content/face.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "practice/practice.h"
#include "practice/practice_rules.h"
#include "presenter/face.h"
#include "ui/environment.h"
#include "ui/guarded.h"

namespace practice {

namespace {

// The box's answer to the platform's character-from-point query: the point in whole
// pixels, -1 when it lies outside the box (a release after the pointer left it).
int CharUnderPointer(const ui::TextBox& box, double x, double y, double twipsPerPixel) {
    if (x < 0 || y < 0 || x >= box.Width() || y >= box.Height()) return -1;
    const double px = std::round(x / twipsPerPixel), py = std::round(y / twipsPerPixel);
    return box.CharFromPos(px * twipsPerPixel, py * twipsPerPixel);
}

}  // namespace

void Inside::ShowWordInPanel(int token) {
    content::Content& c = m.content;
    m.presenter.ChosenWordIndex = token;
    ui::Guarded([&] { m.fillin.GetWord(); });
    c.TokenIndex = token;
    ui::Guarded([&] { c.GetTokenWord(); });
    m.dictionary.CurrentWord = c.TokenWord;
    ui::Guarded([&] { m.dictionary.FindCurrentWord(); });
    ui::Guarded([&] { m.audio.ReadWord(); });
    ui::Guarded([&] { m.dictionary.WordPictureSet(); });
    dictionary::ShowWordPanel(m);
    ui::Guarded([&] { m.fillin.EnableWordCommand(); });
}

void Inside::MarkKeyWordAndShow(int token) {
    content::Content& c = m.content;
    c.TokenIndex = token;
    ui::Guarded([&] { c.GetTokenWord(); });
    m.fillin.CurrentWriteIndex = token;
    ui::Guarded([&] { c.SetSenKeyWord(); });
    ShowWordInPanel(token);
}

// No character under the pointer, no letter at or left of it, or a word that matches no
// word label: the row has become current and nothing else happens.
void Inside::LookUpWordInRow(int row, double x, double y) {
    MakeRowCurrent(row);
    ui::Guarded([&] {
        const ui::TextBox& box = m.lessonTexts.Text2[m.CurrentSentence];
        const int index = CharUnderPointer(box, x, y, m.env.Desktop().TwipsPerPixel());
        const std::optional<LookupWord> w = WordAtIndex(box.Text(), index);
        if (!w) return;
        InstrCharPos = w->charPos;
        InstrWordStart = w->wordStart;
        InstrWordEnd = w->wordEnd;
        std::vector<std::string> captions;
        for (int k = 1; k <= m.presenter.SenWordCount && m.wordRows.SenWordLabel.Exists(k); ++k)
            captions.push_back(m.wordRows.SenWordLabel[k].Caption());
        InstrWordIndex = MatchWordLabel(captions, w->word);
        if (InstrWordIndex == 0 || m.wordRows.SenWordLabel[InstrWordIndex].MousePointer() != ui::kHandPointer) return;
        MarkKeyWordAndShow(InstrWordIndex);
    });
    FocusKeySink();
}

}  // namespace practice
