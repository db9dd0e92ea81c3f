// The background-colour menu's schemes and custom page colour, and the two cover colours.
#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "content/face.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_list_controls.h"
#include "menus/form2.h"
#include "menus/page_colours.h"
#include "modes/modes_elements.h"
#include "practice/translation_page_controls.h"
#include "presenter/presenter_elements.h"
#include "reading/full_text_view_controls.h"
#include "ui/guarded.h"

namespace menus {

namespace {

// Item 3 is neither a scheme (0 to 2) nor this item, so a click on it changes nothing.
constexpr int kCustomPageColourItem = 4;
constexpr int kSchemeItems = 3;
constexpr long kBlack = ui::RGB(0, 0, 0);
// Pure black marks covered text, so a black cover is stored one step off it.
constexpr long kNearBlack = ui::RGB(1, 1, 1);

}  // namespace

void SetPageColour(app::MainForm& m, long page) {
    m.fullTextView.AllWordTextPicture.SetBackColor(page);
    const long shared = m.fullTextView.AllWordTextPicture.BackColor();
    // The pictures are cast to their common base because a braced list in a range-for needs one
    // element type.
    for (ui::Control* c : {static_cast<ui::Control*>(&m.fullTextView.AllWordMainPicture),
                           static_cast<ui::Control*>(&m.wordList.WordListPicture),
                           static_cast<ui::Control*>(&m.translationPage.TextPicture),
                           static_cast<ui::Control*>(&m.translationPage.MainPicture)})
        c->SetBackColor(shared);
}

// The colour comes from ChineseCoverColorLabel, so that label must be set before the call. The
// covers' blocks take it as text colour, the translation rows as background.
void SpreadChineseCover(app::MainForm& m) {
    const long cover = m.modesElements.ChineseCoverColorLabel().BackColor();
    for (ui::Label* label : m.modesElements.ChineseCoverLabels()) label->SetForeColor(cover);
    // Lesson load builds the two arrays in pairs; element 0 is there without a lesson.
    for (int i = 0; i < m.lessonTexts.ChineseTextLabel.Count(); ++i) {
        for (ui::ControlArray<ui::Label>* row : {&m.lessonTexts.ChinesePointLabel, &m.lessonTexts.ChineseTextLabel}) {
            // The loop is bounded by the count of ChineseTextLabel alone, and an index may be
            // absent in either array, so each element is checked before it is touched.
            if (!row->Exists(i)) continue;
            (*row)[i].SetBackStyle(ui::Opaque);
            (*row)[i].SetBackColor(cover);
        }
    }
}

// A scheme sets the tick, header, page and both covers first and calls LoadData last, so the
// reload runs with all the new colours in place.
void Form2::BackColorSet_Click(int index) {
    if (index >= 0 && index < kSchemeItems) {
        const PageColourScheme& scheme = PageColourSchemes()[std::size_t(index)];
        BackColorSet.TickOnly(index);
        m.dictionaryElements.WordListHeadLabel().SetBackColor(scheme.header);
        m.dictionaryElements.WordListResetPicture().SetBackColor(m.dictionaryElements.WordListHeadLabel().BackColor());
        SetPageColour(m, scheme.page);
        SpreadPageColour();
        m.presenterElements.EnglishCoverColorLabel().SetBackColor(scheme.englishCover);
        m.modesElements.ChineseCoverColorLabel().SetBackColor(scheme.chineseCover);
        SpreadChineseCover(m);
        m.content.LoadData();
        return;
    }
    if (index != kCustomPageColourItem) return;
    const auto chosen = m.env.Desktop().ChooseColor(m.fullTextView.AllWordTextPicture.BackColor());
    // Without a chosen colour nothing has changed yet, so page and ticks stay as they were.
    if (!chosen) return;
    SetPageColour(m, *chosen);
    SpreadPageColour();
    m.content.LoadData();
    // The scheme ticks go only after a colour was chosen, even when it equals a scheme's page
    // colour. The word-list header and the covers keep the colours of the last scheme.
    for (int item = 0; item < kSchemeItems; ++item) BackColorSet[item].SetChecked(false);
}

void Form2::FaceColor_Click(int index) {
    if (index != 0 && index != 1) return;
    ui::Label& holder =
        index == 0 ? m.presenterElements.EnglishCoverColorLabel() : m.modesElements.ChineseCoverColorLabel();
    const auto chosen = m.env.Desktop().ChooseColor(holder.BackColor());
    if (!chosen) return;
    // RGB(0, 0, 0) is stored as RGB(1, 1, 1); any other choice, such as RGB(0, 0, 1), is stored
    // unchanged.
    holder.SetBackColor(*chosen == kBlack ? kNearBlack : *chosen);
    // Only the Chinese cover is spread by hand here; the reload below follows for both.
    if (index == 1) SpreadChineseCover(m);
    m.content.LoadData();
}

}  // namespace menus
