// WordPictureSet: completes the word panel after the lookup: its size, the rows of a
// phrase's parts, the inflection line of a form, and its place at the mouse pointer.
#include <algorithm>

#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_panel_rules.h"
#include "fillin/face.h"
#include "layout/window_rect.h"
#include "modes/mode_index.h"
#include "ui/environment.h"

namespace dictionary {

namespace {

double RightOf(const ui::Control& c) { return c.Left() + c.Width(); }
double BottomOf(const ui::Control& c) { return c.Top() + c.Height(); }

using M = app::MainControls;

}  // namespace

// Fills row k (0 to 2) of a phrase's parts. The part is looked up as written, and only on a miss
// through its stems, in which case the row shows the stem instead of the part. EntryStart, WordMid
// and the Stem fields are overwritten on the way.
void Inside::LookUpPart(const std::string& part, int k) {
    ui::Label& word = m.Label1[dictionary::DictionaryElements::kPhraseWordLabels[k]];
    ui::Label& pron = m.Label1[dictionary::DictionaryElements::kPhrasePronLabels[k]];
    ui::Label& meaning = m.Label1[dictionary::DictionaryElements::kPhraseChineseLabels[k]];
    word.SetCaption(part);
    Lookup(part);
    if (EntryStart > 0) {
        WordMid = WordData.EntryText({EntryStart, EntryEnd});
        const EntryFields fields = SplitEntry(WordMid);
        pron.SetCaption("[" + fields.phonetic + "]");
        meaning.SetCaption(fields.meaning);
    } else {
        InflectedWord = part;
        FindWinWord();
        word.SetCaption(StemWord);
        pron.SetCaption("[" + StemPron + "]");
        meaning.SetCaption(StemMeaning);
        // After a complete miss StemPron and StemMeaning still hold an earlier word's texts, so
        // the two captions just set from them are replaced. StemWord is the part itself by then,
        // so the word's caption stands.
        if (EntryStart == 0) {
            pron.SetCaption("[]");
            meaning.SetCaption(std::string(kUnknownMeaning));
        }
    }
    // Placed last because a stem may have replaced the part's text and moved the label's right
    // edge.
    ui::Image& sound = m.IconImage[dictionary::DictionaryElements::kWordSoundIcons[k]];
    sound.SetLeft(RightOf(word) - 80 * m.DpiRatio);
}

// Expects the headword and meaning labels to be filled already, as FindCurrentWord does. The panel
// gets a size for a plain word first, is then enlarged for either a phrase or an inflection line,
// and is placed last, because the placing needs the final width and height.
void Inside::WordPictureSet() {
    const double d = m.DpiRatio;
    ui::PictureBox& panel = m.wordPanel.WordPicture;
    ui::Shape& frame = m.tabs.ModeShape[dictionary::DictionaryElements::kWordPictureShape];
    // The frame does not follow the panel by itself, so this is called again after each group of
    // size changes.
    const auto copySize = [&] {
        frame.SetWidth(panel.Width());
        frame.SetHeight(panel.Height());
    };
    StackWordPanelRows();
    // The base width is slightly above the 22.39 template widths of SetStandardRowWidth, so the
    // rows end short of the panel's edge: for a template 240 wide and d = 1, 5546.4 against
    // 5373.6.
    panel.SetWidth(m.wordPanel.Label5[0].Width() * 23.11 * d);
    m.wordPanel.WordMoreImage.SetLeft(RightOf(m.wordPanel.WordEnglishTextLabel) + 90 * d);
    ui::Image& moreIcon = m.dictionaryElements.WordMoreIcon();
    moreIcon.SetWidth(std::max(0.0, RightOf(m.wordPanel.WordMoreImage) + 60 * d - moreIcon.Left()));
    m.dictionaryElements.PronCloseLabel().SetLeft(RightOf(m.wordPanel.WordPronTextLabel) + 30 * d);
    // A long headword pushes the "more" image towards the edge. With a panel of 5546.4 and d = 1
    // the limit is 5456.4, so an image ending at 5500 widens the panel to 5615.
    if (RightOf(m.wordPanel.WordMoreImage) > panel.Width() - 90 * d)
        panel.SetWidth(RightOf(m.wordPanel.WordMoreImage) + 115 * d);
    // Evaluated at each use because LayOutWordMeaning can change WordChineseLength and move the
    // last character. For an empty meaning it yields the template, whose top and height still give
    // a usable bottom edge.
    const auto lastMeaning = [&]() -> ui::Label& {
        return m.wordPanel.Label5.Exists(WordChineseLength) ? m.wordPanel.Label5[WordChineseLength]
                                                            : m.wordPanel.Label5[0];
    };
    panel.SetHeight(BottomOf(lastMeaning()) + 120 * d);
    copySize();
    m.Label1[dictionary::DictionaryElements::kPhraseWordLabels[0]].SetCaption("");
    // Empties the texts an earlier phrase left behind. Each existing Label1 element with an id in
    // this range is blanked, so a new label numbered inside it would lose its caption here.
    for (int id = dictionary::DictionaryElements::kPhrasePronLabels[0];
         id <= dictionary::DictionaryElements::kPhraseChineseLabels[2]; ++id) {
        if (m.Label1.Exists(id)) m.Label1[id].SetCaption("");
    }
    m.Label1[dictionary::DictionaryElements::kWordFormName].SetCaption("");

    const auto phrase = SplitPhrase(m.wordPanel.WordEnglishTextLabel.Caption());
    ui::Label* lastPartMeaning = nullptr;
    if (phrase) {
        m.Label1[dictionary::DictionaryElements::kPhraseWordLabels[0]].SetVisible(true);
        m.Label1[dictionary::DictionaryElements::kPhrasePronLabels[0]].SetVisible(true);
        // The third icon is shown only when the phrase has three parts.
        for (int k = 0; k < 3; ++k)
            m.IconImage[dictionary::DictionaryElements::kWordSoundIcons[k]].SetVisible(k < 2 ||
                                                                                       phrase->parts.size() == 3);
        // PhrasePos2 is kept for WordMoreSet, which offers the third part for a web search only
        // when it is not zero.
        PhrasePos1 = phrase->pos1;
        PhrasePos2 = phrase->pos2;
        // The id arrays are used for k = 0 to 2 and the next line takes the last part, so
        // SplitPhrase must give one to three parts.
        for (size_t k = 0; k < phrase->parts.size(); ++k) LookUpPart(phrase->parts[k], static_cast<int>(k));
        lastPartMeaning = &m.Label1[dictionary::DictionaryElements::kPhraseChineseLabels[phrase->parts.size() - 1]];
        panel.SetHeight(BottomOf(*lastPartMeaning) + 127 * d);
        // Rows may now run as far as the window's width before they break; the loop below then
        // widens the panel to what they need.
        WordRowWidth = m.Width();
        LayOutWordMeaning();
        const double margin = 270 * d;
        for (double v : {RightOf(m.wordPanel.WordMoreImage), RightOf(lastMeaning()),
                         m.Label1[dictionary::DictionaryElements::kPhraseChineseLabels[0]].Width(),
                         m.Label1[dictionary::DictionaryElements::kPhraseChineseLabels[1]].Width(),
                         m.Label1[dictionary::DictionaryElements::kPhraseChineseLabels[2]].Width()}) {
            // Each test uses the width already reached, so the widest item decides. With d = 1 and
            // a panel of 5546.4, an item reaching 5400 exceeds 5276.4 and the panel becomes 5670.
            if (panel.Width() - margin < v) panel.SetWidth(v + margin);
        }
        copySize();
    } else {
        m.Label1[dictionary::DictionaryElements::kPhraseWordLabels[0]].SetVisible(false);
        m.Label1[dictionary::DictionaryElements::kPhrasePronLabels[0]].SetVisible(false);
        for (int k = 0; k < 3; ++k) m.IconImage[dictionary::DictionaryElements::kWordSoundIcons[k]].SetVisible(false);
    }

    ui::PictureBox& formLine = m.Picture7[dictionary::DictionaryElements::kWordFormLinkPicture];
    const int index = m.fillin.CurrentWriteIndex;
    // Index 0 is not accepted as a word, and a missing label gives an empty form, which hides the
    // inflection line below.
    const std::string form =
        index >= 1 && m.wordRows.SenWordLabel.Exists(index) ? m.wordRows.SenWordLabel[index].Caption() : "";
    if (!phrase && !form.empty() && ShowsInflection(form, m.wordPanel.WordEnglishTextLabel.Caption())) {
        ui::Label& name = m.Label1[dictionary::DictionaryElements::kWordFormName];
        ui::Label& word = m.Label1[dictionary::DictionaryElements::kWordFormWord];
        ui::Label& close = m.Label1[dictionary::DictionaryElements::kWordFormClose];
        formLine.SetVisible(true);
        name.SetCaption("（" + InflectionName(form, m.wordPanel.WordChineseTextLabel.Caption()));
        word.SetCaption(form);
        m.IconImage[dictionary::DictionaryElements::kWordSoundIcons[2]].SetVisible(false);
        // Each label starts where the one before it ends, so the captions have to be set before
        // this chain.
        word.SetLeft(RightOf(name));
        close.SetLeft(RightOf(word));
        formLine.SetWidth(RightOf(close));
        // As tall as its tallest label: the line holds one row of text.
        formLine.SetHeight(std::max({BottomOf(name), BottomOf(word), BottomOf(close)}));
        // With the line at 300, 5400 wide and d = 1, 5745 is needed; a panel of 5546.4 grows to
        // that and the meaning is broken again at 5400.
        if (formLine.Left() + formLine.Width() + 45 * d > panel.Width()) {
            panel.SetWidth(formLine.Left() + formLine.Width() + 45 * d);
            WordRowWidth = formLine.Width();
            LayOutWordMeaning();
        }
        // Taken after the possible new layout, which can change the number of meaning rows and so
        // the last one's bottom.
        formLine.SetTop(BottomOf(lastMeaning()) + 75 * d);
        panel.SetHeight(BottomOf(formLine) + 90 * d);
        copySize();
    } else {
        formLine.SetVisible(false);
    }

    // Beside the pointer, then moved the least that keeps it whole inside the window: a
    // panel wider than the room left of the pointer (a large font) would start left of the
    // window with its words out of sight.
    panel.ZOrder(0);
    const ui::Point p = m.env.Desktop().CursorPosition();
    const double x = p.X * 15 * d, y = p.Y * 15 * d;
    panel.SetLeft(x - m.Left() + 230 * d);
    // With the pointer at x = 6000, the window at 1000 and 10000 wide, d = 1 and a panel of
    // 5546.4, the first try ends at 10776.4. The panel then goes left of the pointer, to -546.4,
    // which KeptInside has to correct.
    if (panel.Left() + panel.Width() > m.Width()) panel.SetLeft(x - m.Left() - panel.Width());
    panel.SetTop(y - m.Top() + 230 * d);
    // In video mode the panel is not flipped above the pointer; only KeptInside limits it there.
    if (m.ModeIndex != modes::ModeVideo && panel.Top() + panel.Height() > m.Height()) {
        panel.SetTop(y - 210 * d - m.Top() - panel.Height());
    }
    // The new layout stacks the part rows again, so the height is taken from them once more. This
    // has to come before KeptInside, which works with the final size.
    if (phrase) {
        LayOutWordMeaning();
        panel.SetHeight(BottomOf(*lastPartMeaning) + 127 * d);
        copySize();
    }
    const layout::WindowRect kept = layout::KeptInside({panel.Left(), panel.Top(), panel.Width(), panel.Height()},
                                                       {0, 0, m.ScaleWidth(), m.ScaleHeight()});
    panel.Move(kept.left, kept.top);
}

}  // namespace dictionary
