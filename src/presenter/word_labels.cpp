// The word label builder: one label per token of the current sentence in every panel that shows
// the sentence word by word, each left in the starting state of its exercise.
#include "app/controls/mode_panels.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "dictation/dictation_elements.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/word_study_row_controls.h"
#include "layout/word_flow.h"
#include "practice/face.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/recall_row_controls.h"
#include "presenter/guarded.h"
#include "presenter/presenter.h"
#include "presenter/presenter_elements.h"
#include "presenter/sentence_rules.h"
#include "reading/page_colour.h"
#include "video/subtitle_window.h"

namespace presenter {
namespace {

constexpr int kArrowPointer = 1;
constexpr long kBlack = 0;

// A panel that stands its words where the sentence panel stands them.
void CopyPlacement(ui::Label& copy, const ui::Label& source) {
    // Takes over caption, place and font size but no colours; SetExerciseStates sets those for
    // each panel afterwards.
    copy.SetCaption(source.Caption());
    copy.Move(source.Left(), source.Top(), source.Width(), source.Height());
    copy.SetVisible(true);
    copy.ZOrder(0);
    copy.SetFontSize(source.Font().Size);
}

// Places the line without showing it. The caller decides on visibility, and BuildToken leaves the
// lines of the fill-in and reverse rows hidden.
void Underline(ui::Line& line, const ui::Label& word) {
    layout::SpanUnder(line, word);
    line.ZOrder(0);
}

}  // namespace

// Clears the rows from 1 upwards, so a sentence with fewer tokens leaves no words of a longer one
// behind. Element 0 is the template and is not touched. The hidden dictation lines matter beyond
// looks, because SetWordLabel counts the visible ones to get BlankCount.
void Inside::HideWordLabels() {
    const ui::Label& tpl = m.wordRows.SenWordLabel[0];
    for (WordLoopIndex2 = 1; WordLoopIndex2 <= m.wordRows.SenWordLabel.UBound(); ++WordLoopIndex2) {
        const int i = WordLoopIndex2;
        if (ui::Label* l = At(m.wordRows.SenWordLabel, i)) {
            l->SetVisible(false);
            // BuildToken colours key words only, so without this reset an ordinary word would keep
            // the key-word colour of the token that used the label before.
            l->SetForeColor(tpl.ForeColor());
            l->SetFontSize(tpl.Font().Size);
            l->SetMousePointer(kArrowPointer);
        }
        // The arrays hold labels and lines, so each element is cast to the common Control type to
        // fit in one list. Elements not loaded are null and skipped.
        for (ui::Control* c : {static_cast<ui::Control*>(At(m.wordStudyRow.RecordWordLabel, i)),
                               static_cast<ui::Control*>(At(m.recallRow.ClickWordLabel, i)),
                               static_cast<ui::Control*>(At(m.recallRow.ClickWordLine, i)),
                               static_cast<ui::Control*>(At(m.wordDictationRow.WriteWordLabel, i)),
                               static_cast<ui::Control*>(At(m.wordDictationRow.WriteWordLine, i)),
                               static_cast<ui::Control*>(At(m.Form15.Label1, i)),
                               static_cast<ui::Control*>(At(m.fillInRow.CurrentWordSenLabel, i)),
                               static_cast<ui::Control*>(At(m.fillInRow.CurrentWordSenLine, i)),
                               static_cast<ui::Control*>(At(m.orderingSlots.OrderLabel, i)),
                               static_cast<ui::Control*>(At(m.orderingSlots.OrderLine, i)),
                               static_cast<ui::Control*>(At(m.reverseDictationRow.BackLabel, i)),
                               static_cast<ui::Control*>(At(m.reverseDictationRow.BackLine, i)),
                               static_cast<ui::Control*>(At(m.orderingChoices.ShowClickLabel, i))})
            if (c) c->SetVisible(false);
    }
}

// Labels the lesson's longest sentence did not reach (a record edited since the load) are
// loaded here, so a long sentence is shown whole.
void Inside::BuildToken(int i, std::string_view token) {
    // Distances below are multiplied by this ratio to keep their proportion on any screen: a
    // margin of 300 becomes 450 at a ratio of 1.5.
    const double dpi = m.DpiRatio;
    // Sentence study: the row that the other panels copy.
    ui::Label& sen = m.wordRows.SenWordLabel.LoadIfMissing(i);
    // Must come before the study row copies this colour further down.
    if (IsKeyWord(token)) sen.SetForeColor(m.WordColor);
    sen.SetCaption(TokenCaption(token));
    // Each label is placed from its predecessor, so tokens must be built in rising order. The
    // first one follows the template at index 0. The position is final after this call, and only
    // then may the other panels copy it.
    layout::FlowLabel(sen, m.wordRows.SenWordLabel[i - 1], m.wordRows.SenWordLabel[1],
                      m.modePanels.SenModePicture.Width() - 300 * dpi, 60 * dpi);
    sen.SetVisible(true);
    sen.ZOrder(0);

    for (auto* array :
         {&m.recallRow.ClickWordLabel, &m.fillInRow.CurrentWordSenLabel, &m.wordDictationRow.WriteWordLabel})
        CopyPlacement(array->LoadIfMissing(i), sen);

    // The subtitle row: one line, left hidden for the subtitle layout.
    ui::Label& sub = m.Form15.Label1.LoadIfMissing(i);
    sub.SetCaption(sen.Caption());
    const ui::Label& subPrev = m.Form15.Label1[i - 1];
    sub.SetTop(subPrev.Top());
    // Each word starts where the previous one ends: after a label at 100 with width 240 the next
    // stands at 340. There is no wrap at this stage.
    sub.SetLeft(subPrev.Left() + subPrev.Width());
    sub.ZOrder(0);

    // Word-in-sentence study lays its row out in its own font, lines without a gap.
    ui::Label& rec = m.wordStudyRow.RecordWordLabel.LoadIfMissing(i);
    rec.SetCaption(sen.Caption());
    rec.SetForeColor(sen.ForeColor());
    // Placed by its own flow instead of CopyPlacement, since another font and panel width can
    // break the lines at other words.
    layout::FlowLabel(rec, m.wordStudyRow.RecordWordLabel[i - 1], m.wordStudyRow.RecordWordLabel[1],
                      m.modePanels.VoiceModePicture.Width() - 500 * dpi, 0);
    rec.SetVisible(true);
    rec.ZOrder(0);

    CopyPlacement(m.orderingSlots.OrderLabel.LoadIfMissing(i), sen);
    CopyPlacement(m.reverseDictationRow.BackLabel.LoadIfMissing(i), sen);

    // This label has the same place as the sentence word, so one label can serve as the measure
    // for the underlines of all five rows.
    const ui::Label& click = m.recallRow.ClickWordLabel[i];
    ui::Line& clickLine = m.recallRow.ClickWordLine.LoadIfMissing(i);
    clickLine.SetBorderColor(m.presenterElements.EnglishCoverColorLabel().BackColor());
    Underline(clickLine, click);
    clickLine.SetVisible(true);
    ui::Line& writeLine = m.wordDictationRow.WriteWordLine.LoadIfMissing(i);
    Underline(writeLine, click);
    writeLine.SetVisible(true);
    Underline(m.fillInRow.CurrentWordSenLine.LoadIfMissing(i), click);
    ui::Line& orderLine = m.orderingSlots.OrderLine.LoadIfMissing(i);
    Underline(orderLine, click);
    orderLine.SetVisible(true);
    Underline(m.reverseDictationRow.BackLine.LoadIfMissing(i), click);

    // Has to come last. The steps above show every word and three of the lines, and this call then
    // hides those that do not fit a blank or a separator.
    SetExerciseStates(i);
}

// Gives token i its starting look in each exercise. A caption that begins with a Latin letter is a
// blank to be worked on; anything else, such as a comma or a number, stays readable. It reads the
// labels by plain index, so BuildToken must have loaded them all.
void Inside::SetExerciseStates(int i) {
    const bool blank = IsBlankCaption(m.wordRows.SenWordLabel[i].Caption());
    const int pointer = blank ? ui::kHandPointer : kArrowPointer;
    const long page = reading::PageColour(m);
    const long cover = m.presenterElements.EnglishCoverColorLabel().BackColor();
    // Every copy of the sentence's tokens lies on the page colour.
    for (auto* words : {&m.wordRows.SenWordLabel, &m.wordStudyRow.RecordWordLabel, &m.fillInRow.CurrentWordSenLabel}) {
        (*words)[i].SetMousePointer(pointer);
        (*words)[i].SetBackColor(page);
    }

    ui::Label& click = m.recallRow.ClickWordLabel[i];
    click.SetMousePointer(pointer);
    // For a blank, text and background get the same cover colour, so the word is there but cannot
    // be read. Changing only one of the two would reveal it.
    click.SetForeColor(blank ? cover : kBlack);
    click.SetBackColor(blank ? cover : page);
    m.recallRow.ClickWordLine[i].SetVisible(blank);

    ui::Label& write = m.wordDictationRow.WriteWordLabel[i];
    write.SetMousePointer(pointer);
    // On the page colour, so a blank in the page colour cannot be read.
    write.SetForeColor(blank ? page : kBlack);
    write.SetBackColor(page);
    m.wordDictationRow.WriteWordLine[i].SetVisible(blank);

    ui::Label& order = m.orderingSlots.OrderLabel[i];
    // A blank slot hides its label and shows the line instead; the caption stays in the hidden
    // label and is read below for the choices.
    order.SetVisible(!blank);
    order.SetMousePointer(pointer);
    if (!blank) order.SetBackColor(page);
    m.orderingSlots.OrderLine[i].SetVisible(blank);

    ui::Label& back = m.reverseDictationRow.BackLabel[i];
    // Covered in the same way as the recall word, but its underline is not shown here.
    back.SetForeColor(blank ? cover : kBlack);
    back.SetBackColor(blank ? cover : page);
    back.SetMousePointer(pointer);

    if (blank) {
        // Numbers the blanks separately from the tokens. For "Hi", " ", "you" and "." the count
        // ends at 2, with choice 1 captioned "Hi" and choice 2 "you".
        ++ShowClickCount;
        m.orderingChoices.ShowClickLabel.LoadIfMissing(ShowClickCount).SetCaption(order.Caption());
    }
}

// Relies on SenWordCount and on the final place of the last word; with no tokens it uses the
// template at index 0. For a word at top 600 with height 300 the middle is 750, so a picture 200
// high gets top 750 - 100 - 15 = 635. The key icon repeats the sum because its height may differ.
void Inside::PlaceMarkersAfterLastWord() {
    const ui::Label& last = m.wordRows.SenWordLabel[SenWordCount];
    ui::PictureBox& writeDone = m.dictationElements.WriteSenDonePicture();
    ui::PictureBox& backDone = m.dictationElements.BackSenDonePicture();
    ui::Image& keyIcon = m.presenterElements.KeySenIcon();
    const double middle = last.Top() + last.Height() / 2;
    writeDone.SetTop(middle - writeDone.Height() / 2 - 15);
    backDone.SetTop(writeDone.Top());
    keyIcon.SetTop(middle - keyIcon.Height() / 2 - 15);
    writeDone.SetLeft(last.Left() + last.Width() + 30 * m.DpiRatio);
    backDone.SetLeft(writeDone.Left());
    keyIcon.SetLeft(writeDone.Left());
}

// Rebuilds the rows from the record in a fixed order: hide the old labels, build each token, then
// derive the counts and positions that depend on the finished rows. ShowClickCount must be 0
// before the first token, since SetExerciseStates counts on from it.
void Inside::SetWordLabel() {
    ShowClickCount = 0;
    CaretEndPos = 1;
    WordLoopIndex = 0;
    HideWordLabels();

    const ui::Label* basic = CurrentRecord();
    // This copy must live through the loop, because the English field and every token are views
    // into it.
    const std::string record = basic ? basic->Caption() : std::string();
    const std::string_view english = ParseSentenceRecord(record).english;
    for (std::string_view token : WalkTokens(english)) {
        // In "^Hi$^ ^" the token "Hi$" starts at offset 1, so the opening mark is at position 1
        // and the closing one at 1 + 3 + 1 = 5. For a last token without a closing mark the end
        // lies one past the text.
        const int open = int(token.data() - english.data());  // 1-based position of the opening "^"
        CaretStartPos = open;
        CaretEndPos = open + int(token.size()) + 1;
        WordLoopIndex += 1;
        Guarded([&] { BuildToken(WordLoopIndex, token); });
    }

    SenWordCount = WordLoopIndex;
    const int n = SenWordCount;
    Guarded([&] {
        const ui::Label& lastSlot = m.orderingSlots.OrderLabel[n];
        // The choices start below the last slot: top 600 and height 300 at ratio 1 give 1040. Only
        // the template at index 0 is moved here.
        m.orderingChoices.ShowClickLabel[0].SetTop(lastSlot.Top() + lastSlot.Height() + 140 * m.DpiRatio);
    });
    Guarded([&] { PlaceMarkersAfterLastWord(); });
    // Counted from the visible dictation lines, which SetExerciseStates shows for blanks only.
    // Lines left from a longer sentence were hidden at the start, so running up to UBound does not
    // count them.
    BlankCount = 0;
    for (SenLoopIndex = 1; SenLoopIndex <= m.orderingSlots.OrderLabel.UBound(); ++SenLoopIndex)
        if (const ui::Line* line = At(m.wordDictationRow.WriteWordLine, SenLoopIndex); line && line->Visible())
            ++BlankCount;
    VideoWordWidth = 0;
    if (n >= 1) {
        const ui::Label& last = m.Form15.Label1[n];
        // From the left edge of the first subtitle word to the right edge of the last: 300 and
        // 2100 + 400 give 2200. It stays 0 for a sentence without tokens.
        VideoWordWidth = last.Left() + last.Width() - m.Form15.Label1[1].Left();
    }
    // Called once the choices have their captions and ShowClickCount is final.
    m.practice.ShowClickSet();
}

}  // namespace presenter
