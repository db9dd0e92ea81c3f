// The hint box: five rows, one per kind of hint, under the word being worked on in word
// dictation, reverse dictation and sentence recall. Its rows are revealed directly (a row
// clicked, an automatic-hint option) or one kind per request in the hint order; the keys
// F1 to F5 (modes/hint_keys.cpp) write the same values through the same helpers.
#include <algorithm>
#include <array>
#include <string>

#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "base/text.h"
#include "content/face.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/fill_in.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_source.h"
#include "fillin/hint_box_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/hint_order.h"
#include "fillin/hint_row_controls.h"
#include "fillin/menu_entries.h"
#include "menus/face.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "modes/modes_elements.h"
#include "practice/recall_row_controls.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/page_colour.h"
#include "tutorials/face.h"
#include "tutorials/phonetic_chart.h"
#include "ui/guarded.h"

namespace fillin {
namespace {

// Design geometry of the box, in twips at 96 dpi.
constexpr double kBoxWidth = 1860, kBoxHeight = 2160, kRowLeft = 525, kRowHeight = 390, kRowInset = 538;
// These are design values. BuildHintBox uses them unscaled, while the methods that run later
// multiply them by DpiRatio before mixing them with live control sizes.
constexpr double kCaptionLeft = 30, kValueLeft = 600, kBorderInset = 45, kRowWidthPad = 185, kBoxWidthPad = 15;
constexpr double kUnderWordGap = 1700, kUnderBackWordGap = 1760, kTipGap = 45;
// Indexed by order number minus one, not by kind: the row whose kind comes fourth in the hint
// order sits at 1320. The last row ends at 1745 + 390 = 2135, just inside the box height of 2160.
constexpr std::array<double, kCueKinds> kRowTops = {60, 480, 900, 1320, 1745};  // by order number
constexpr std::array<std::string_view, kCueKinds> kRowCaptions = {"词义：", "字母：", "读音：", "音标：", "单词："};
constexpr std::string_view kPlaceholderFont = "新宋体";
constexpr double kPlaceholderSize = 9;
constexpr std::string_view kMouseUpSound = "\\SETTING\\Sound\\MouUp.wav";
constexpr int kTipRunsShown = 3, kTipProgramStarts = 5;
// AutoCue compares the menu entry's caption with this text to learn whether automatic hints are
// on. The caption is therefore state: rewording it in one place only would switch the feature off.
constexpr std::string_view kAutoCueOnCaption = "关闭自动提示";
constexpr long kWholeWordGrey = ui::RGB(192, 192, 192);

// Relies on CueKind being declared in key order and on F1 to F5 having consecutive codes: Word is
// 4, so it gives F1 + 4, which is F5.
int KeyOf(CueKind kind) { return ui::key::F1 + static_cast<int>(kind); }

}  // namespace

// --- The rows ---

ui::Label& Inside::CueValueLabel(CueKind kind) const {
    // The single mapping from a kind to its label. The labels are separate controls, not an array,
    // so code that loops over kinds has to come through here.
    switch (kind) {
        case CueKind::Chinese: return m.hintBox.CueChineseLabel;
        case CueKind::Frist: return m.hintBox.CueFristLabel;
        case CueKind::Read: return m.hintBox.WordReadLabel;
        case CueKind::Pron: return m.hintBox.CuePronLabel;
        case CueKind::Word: return m.hintBox.CueWordTextLabel;
    }
    return m.hintBox.CueChineseLabel;
}

// A row has no flag of its own: it counts as revealed as soon as its caption differs from its
// placeholder. The "[提示]" that BuildHintBox writes differs too, so SetCueStart must run before the
// rows can count as unrevealed.
bool Inside::CueRevealed(CueKind kind) const { return CueValueLabel(kind).Caption() != kCuePlaceholders[size_t(kind)]; }

// Fits the outline and border into the box, then makes the five rows, each holding a click image,
// a caption and a value label. LoadIfMissing lets elements that already exist be reused.
// Everything inside is made visible while the box itself ends hidden, so later code only has to
// switch the box.
void Inside::BuildHintBox() {
    ui::PictureBox& box = m.hintBoxFrame.WordCuePicture;
    box.Move(box.Left(), box.Top(), kBoxWidth, kBoxHeight);
    // Its outline is drawn by its shapes; a border of its own would clip the last row.
    box.SetBorderStyle(0);
    m.hintBox.Shape1.SetContainer(&box);
    m.hintBox.Shape1.Move(0, 0, kBoxWidth, kBoxHeight);
    ui::Shape& border = m.tabs.ModeShape.LoadIfMissing(fillin::FillInElements::kCueBoxBorder);
    border.SetContainer(&box);
    border.Move(0, 0, kBoxWidth - kBorderInset, kBoxHeight);
    // The two shapes are the box's frame: shown with it (a loaded element starts hidden).
    m.hintBox.Shape1.SetVisible(true);
    border.SetVisible(true);
    for (int k = 1; k <= kCueKinds; ++k) {
        const CueKind kind = static_cast<CueKind>(k - 1);
        // Index bases differ within a row: its picture and image use k (1 to 5), its caption k - 1
        // (0 to 4), matching the kind.
        ui::PictureBox& row = m.hintBox.CueOrderPicture.LoadIfMissing(k);
        row.SetContainer(&box);
        // At build time row k simply takes place k, which is the meaning-first order;
        // WriteCueOrder moves the rows for the chosen order.
        row.Move(kRowLeft, kRowTops[size_t(k - 1)], kBoxWidth - kRowInset, kRowHeight);
        // A row's border would take the room its value line needs at the row's foot.
        row.SetBorderStyle(0);
        row.SetVisible(true);
        ui::Image& image = m.hintRows.WordCueImage.LoadIfMissing(k);
        image.SetContainer(&row);
        image.Move(0, 0, kBoxWidth, kRowHeight);
        image.SetVisible(true);
        ui::Label& caption = m.hintRows.CueWordLabel.LoadIfMissing(k - 1);
        caption.SetContainer(&row);
        caption.SetFontBold(true);
        caption.SetAutoSize(true);
        caption.SetCaption(kRowCaptions[size_t(k - 1)]);
        // Centred on the label's own height, so bold, autosize and the text have to be set first:
        // a caption 180 high lands at 195 - 90 = 105.
        caption.Move(kCaptionLeft, kRowHeight / 2 - caption.Height() / 2);
        caption.SetVisible(true);
        ui::Label& value = CueValueLabel(kind);
        value.SetContainer(&row);
        value.SetAutoSize(true);
        value.SetFontName(kPlaceholderFont);
        value.SetFontSize(kPlaceholderSize);
        value.SetCaption("[提示]");
        value.SetLeft(kValueLeft);
        value.SetTop(120);
        value.SetVisible(true);
        value.ZOrder(0);
    }
    box.SetVisible(false);
}

// Puts all five rows back to unrevealed, which also restarts the ordered hint, since RevealedRows
// reads these captions. Width is left alone, so a box widened by SetCueWidth keeps its size here.
void Inside::SetCueStart() {
    const double r = m.DpiRatio;
    auto placeholder = [&](ui::Label& label, CueKind kind, double top, bool resetBold) {
        // A top of 0 means "caption only": the meaning and reading rows keep their font and
        // position, while the other three get theirs back as well.
        if (top > 0) {
            label.SetFontName(kPlaceholderFont);
            label.SetFontSize(kPlaceholderSize * r);
            if (resetBold) label.SetFontBold(false);
        }
        label.SetCaption(kCuePlaceholders[size_t(kind)]);
        if (top > 0) label.SetTop(top * r);
    };
    placeholder(m.hintBox.CueChineseLabel, CueKind::Chinese, 0, false);
    placeholder(m.hintBox.CueFristLabel, CueKind::Frist, 135, false);
    placeholder(m.hintBox.WordReadLabel, CueKind::Read, 0, false);
    placeholder(m.hintBox.CuePronLabel, CueKind::Pron, 120, true);
    placeholder(m.hintBox.CueWordTextLabel, CueKind::Word, 120, false);
}

void Inside::ResetCueRow(CueKind kind) {
    // One row back to its placeholder, as SetCueStart leaves it.
    const std::array<std::string, kCueKinds> keep = {
        m.hintBox.CueChineseLabel.Caption(), m.hintBox.CueFristLabel.Caption(), m.hintBox.WordReadLabel.Caption(),
        m.hintBox.CuePronLabel.Caption(), m.hintBox.CueWordTextLabel.Caption()};
    // SetCueStart resets every row, so the captions had to be copied beforehand and the other four
    // are written back below. Only captions are restored: fonts and tops stay as SetCueStart set
    // them.
    SetCueStart();
    for (int k = 0; k < kCueKinds; ++k)
        if (k != static_cast<int>(kind)) CueValueLabel(static_cast<CueKind>(k)).SetCaption(keep[size_t(k)]);
}

// Fits rows and click images to the box's present width, whatever it is; SetCueWidth is the one
// that makes the box grow to suit the values.
void Inside::SetOrderWidth() {
    const double width = m.hintBoxFrame.WordCuePicture.Width();
    for (int k = 1; k <= kCueKinds; ++k) {
        ui::Guarded([&] { m.hintBox.CueOrderPicture[k].SetWidth(width - kRowInset * m.DpiRatio); });
        ui::Guarded([&] { m.hintRows.WordCueImage[k].SetWidth(width); });
    }
}

// Widens the box until the longest value fits, and does not narrow it. At ratio 1, a value at 600
// that is 900 wide needs 600 + 900 + 185 = 1685; with rows starting at 525 the box becomes 525 +
// 1685 + 15 = 2225.
void Inside::SetCueWidth() {
    const double r = m.DpiRatio;
    ui::PictureBox& box = m.hintBoxFrame.WordCuePicture;
    const double rowLeft = m.hintBox.CueOrderPicture[1].Left();
    // The reading row is not measured, which is why RevealCue skips this method for that kind; the
    // last loop still gives the row the common width.
    for (CueKind kind : {CueKind::Chinese, CueKind::Frist, CueKind::Pron, CueKind::Word}) {
        ui::PictureBox& row = m.hintBox.CueOrderPicture[static_cast<int>(kind) + 1];
        const ui::Label& value = CueValueLabel(kind);
        const double need = value.Left() + value.Width() + kRowWidthPad * r;
        if (need > row.Width()) row.SetWidth(need);
        // Checked after each kind, so the box follows the widest row met so far.
        if (box.Width() - rowLeft < row.Width()) box.SetWidth(rowLeft + row.Width() + kBoxWidthPad * r);
    }
    // The frame shapes and all rows follow only now, when the final box width is known. In the
    // 2225 example each row becomes 2225 - 525 - 15 = 1685, exactly what the widest value asked
    // for.
    m.hintBox.Shape1.SetWidth(box.Width());
    m.tabs.CueBoxShape().SetWidth(box.Width() - kBorderInset * r);
    for (int k = 1; k <= kCueKinds; ++k) {
        m.hintRows.WordCueImage[k].SetWidth(box.Width());
        m.hintBox.CueOrderPicture[k].SetWidth(box.Width() - rowLeft - kBoxWidthPad * r);
    }
}

// --- Placement ---

void Inside::PlaceCueBoxUnderWord(int index, double gap) {
    // With no label for this index the box stays where it was.
    if (!m.recallRow.ClickWordLabel.Exists(index)) return;
    const ui::Label& word = m.recallRow.ClickWordLabel[index];
    // The word's left is measured inside the mode panel, so the panel's left is added. The gap is
    // in design twips and is scaled here, so callers pass it unscaled.
    m.hintBoxFrame.WordCuePicture.SetLeft(m.modePanels.BackModePicture.Left() + word.Left());
    m.hintBoxFrame.WordCuePicture.SetTop(word.Top() + word.Height() + gap * m.DpiRatio);
    // Has to come last, as it corrects the position just set.
    m.modes.KeepCueBoxInside();
}

void Inside::SetCuePos() {
    PlaceCueBoxUnderWord(CueWordIndex, kUnderWordGap);
    // Once the sentence-done tip is showing, the box is still placed but not brought up, so a late
    // automatic hint does not reopen it.
    if (!m.dictationElements.WriteSenDoneTip().Visible()) m.hintBoxFrame.WordCuePicture.SetVisible(true);
}

// --- Revealing one kind ---

bool Inside::ResolveCueWord() {
    // Index 0 or past the tokens (no blank, or a route used before the first blank) names
    // no word: then nothing is shown.
    if (!m.content.IsSentenceWord(CueWordIndex)) return false;
    // Reached only for an index that names a word. Each caller gives up on false before a value is
    // written or a cost taken, so a stray index changes neither the rows nor the score.
    m.modes.LookUpCueWord(CueWordIndex);
    return true;
}

// The common step behind row clicks, automatic hints and the ordered hint. It expects
// ResolveCueWord to have succeeded, and leaves placement, visibility and cost to the caller,
// because these differ by route. letterWrap matters only for the letters row: it picks LetterStep
// over a plain increment.
void Inside::RevealCue(CueKind kind, bool letterWrap) {
    switch (kind) {
        case CueKind::Frist:
            if (letterWrap) {
                m.modes.LetterStep();
            } else {
                // Raised before the write, so that the value is written with the new count.
                m.dictation.HintBoxLetterCount += 1;
                m.modes.WriteCueValue(KeyOf(kind));
            }
            break;
        case CueKind::Read:
            m.modes.WriteCueValue(KeyOf(kind));
            // The row is written first and the word read afterwards; reading adds no width, so the
            // widening below is skipped.
            m.audio.ReadWord();
            break;
        default: m.modes.WriteCueValue(KeyOf(kind)); break;
    }
    if (kind != CueKind::Read) SetCueWidth();
}

bool Inside::TestMode() const { return m.WriteTestMode == 1; }

// Guards direct indexing of BackLabel: the target must lie in 1 to SenWordCount and its label must
// have been made.
bool Inside::HasBackTarget() const {
    const int target = m.dictation.BackWordIndex;
    return target >= 1 && target <= m.presenter.SenWordCount && m.reverseDictationRow.BackLabel.Exists(target);
}

void Inside::DirectCue(CueKind kind) {
    // Always aims at the blank being written, unlike a row click, which keeps whatever word the
    // box was last opened for.
    CueWordIndex = m.presenter.WriteWordIndex;
    if (!ResolveCueWord()) return;
    RevealCue(kind, true);
    // Only the other kinds can widen the box and push it past the window's edge.
    if (kind != CueKind::Read) m.modes.KeepCueBoxInside();
    if (TestMode()) {
        // In practice this route takes no cost. In test mode the whole word goes through its own
        // penalty and the lighter kinds through SetCueFraction.
        if (kind == CueKind::Word) m.modes.TakeWordCuePenalty();
        else SetCueFraction();
    }
    m.hintBoxFrame.WordCuePicture.SetVisible(true);
}

void Inside::CueChineseClick() { DirectCue(CueKind::Chinese); }
void Inside::CueFristClick() { DirectCue(CueKind::Frist); }
void Inside::CueReadClick() { DirectCue(CueKind::Read); }
void Inside::CuePronClick() { DirectCue(CueKind::Pron); }
void Inside::CueWordClick() { DirectCue(CueKind::Word); }

// --- The rows clicked ---

void Inside::WordCueImage_MouseUp(int index, int button) {
    // If the whole-sentence text box is open in word dictation, the single-word view is brought
    // back before the hint is handled.
    if (m.ModeIndex == modes::ModeWriteWord && m.dictationElements.WriteWholeWordText().Visible())
        m.dictation.ReturnWrite();
    // Both tips go away on a click on any row and with any button, even when nothing is revealed
    // afterwards.
    m.fillInElements.CueAutoFillTip().SetVisible(false);
    m.fillInElements.PhraseCueTip().SetVisible(false);
    if (index < 1 || index > kCueKinds) return;
    const CueKind kind = static_cast<CueKind>(index - 1);
    // The phonetic row's right button opens a window instead of revealing, so it returns before
    // any lookup or cost.
    if (kind == CueKind::Pron && button == ui::button::Right) {
        m.tutorials.Form19.Show(false, &m);
        return;
    }
    if (kind == CueKind::Word) {
        if (button == ui::button::Right) WordRowRightClick();
        else if (button == ui::button::Left) WordRowLeftClick();
        return;
    }
    // Phonetics react to the left button alone, while meaning, letters and reading accept
    // whichever button was used.
    if (kind == CueKind::Pron && button != ui::button::Left) return;
    if (!ResolveCueWord()) return;
    RevealCue(kind, true);
    m.hintBoxFrame.WordCuePicture.SetVisible(true);
    if (kind != CueKind::Read) m.modes.KeepCueBoxInside();
    // The word row has already returned above, so only the lighter hint cost can apply here.
    if (TestMode()) SetCueFraction();
}

void Inside::WordRowRightClick() {
    // The lookup takes its word from CurrentWord, so this assignment comes first. The right button
    // writes no value into the box and takes no cost here.
    m.dictionary.CurrentWord = m.content.TokenWord;
    m.dictionary.FindCurrentWord();
    m.audio.ReadWord();
    m.dictionary.WordPictureSet();
}

void Inside::WordRowLeftClick() {
    // Set before the branch, so that both the reveal and the finishing click run with this source
    // recorded.
    FillSource = FillByF10;
    // Counts every left click on the word row, finishing clicks included, so the limit of three
    // concerns clicks and not tips seen.
    ++CueFillTipCount;
    // The row works in two clicks: the first reveals the word, and once the label equals the word
    // panel's text the next one finishes the word. Comparing the texts avoids a separate "already
    // revealed" flag.
    if (m.hintBox.CueWordTextLabel.Caption() == m.wordPanel.WordEnglishTextLabel.Caption()) {
        FinishCueWordByRow();
        return;
    }
    const int mode = m.ModeIndex;
    if (mode == modes::ModeBack && HasBackTarget())
        m.reverseDictationRow.BackLabel[m.dictation.BackWordIndex].SetForeColor(ui::color::Black);
    if (!ResolveCueWord()) return;
    RevealCue(CueKind::Word, false);
    m.modes.KeepCueBoxInside();
    const ui::PictureBox& box = m.hintBoxFrame.WordCuePicture;
    // Computed after KeepCueBoxInside, because that call may move the box the tips hang under.
    const double tipTop = box.Top() + box.Height() + kTipGap * m.DpiRatio;
    m.fillInElements.CueAutoFillTip().Move(box.Left(), tipTop);
    m.fillInElements.PhraseCueTip().Move(box.Left(), tipTop);
    const bool early = m.reading.RunCount < kTipProgramStarts;
    const bool practiceDictation = !TestMode() && (mode == modes::ModeWriteWord || mode == modes::ModeBack);
    // The tip needs a click count of at most 3 and a RunCount below 5. Sentence recall qualifies
    // regardless of test mode, the two dictations only in practice.
    if (CueFillTipCount <= kTipRunsShown && early && (practiceDictation || mode == modes::ModeClick))
        m.fillInElements.CueAutoFillTip().SetVisible(true);
    const std::string& word = m.hintBox.CueWordTextLabel.Caption();
    // A hyphen or a space marks a compound or phrase. These have their own counter, so single
    // words do not use up the phrase tip's three showings.
    if (word.find('-') != std::string::npos || word.find(' ') != std::string::npos) {
        ++PhraseTipCount;
        if (PhraseTipCount <= kTipRunsShown && early &&
            (mode == modes::ModeWriteWord || mode == modes::ModeClick || mode == modes::ModeBack))
            m.fillInElements.PhraseCueTip().SetVisible(true);
    }
    // The cost falls on the revealing click only; a finishing click has returned long before.
    if (mode == modes::ModeWriteWord && TestMode()) m.modes.TakeWordCuePenalty();
}

void Inside::FinishCueWordByRow() {
    m.fillInElements.CueAutoFillTip().SetVisible(false);
    m.fillInElements.PhraseCueTip().SetVisible(false);
    // Finishing depends on the mode: word dictation moves to the next word, reverse dictation
    // reveals its word, and recall uncovers the word in place. In test mode the two dictations do
    // nothing here, so a second click cannot fill in the answer.
    switch (m.ModeIndex) {
        case modes::ModeWriteWord:
            if (!TestMode()) m.dictation.WritWordNext();
            break;
        case modes::ModeBack:
            if (!TestMode()) m.dictation.RevealBackWord();
            break;
        case modes::ModeClick:
            m.audio.PlayUiSound(kMouseUpSound);
            m.hintBoxFrame.WordCuePicture.SetVisible(false);
            UncoverRecallWord();
            break;
        default: break;
    }
}

void Inside::UncoverRecallWord() {
    const int k = CueWordIndex;
    ui::Guarded([&] {
        // Black on the page's own colour makes the word readable; hiding its line completes the
        // uncovering.
        m.recallRow.ClickWordLabel[k].SetForeColor(ui::color::Black);
        m.recallRow.ClickWordLabel[k].SetBackColor(reading::PageColour(m));
    });
    ui::Guarded([&] { m.recallRow.ClickWordLine[k].SetVisible(false); });
}

// Value labels reveal from the word panel as it stands, at no cost and without widening.
void Inside::CueValueLabel_Click(CueKind kind) {
    // Works without ResolveCueWord, so the panel must already hold the right word. A click on the
    // meaning label does nothing.
    switch (kind) {
        case CueKind::Frist: {
            // The count is lent to this one write as 1 and then put back. With a count of 3, the
            // click writes with 1, and the next plain letter step still goes on to 4.
            const int keep = m.dictation.HintBoxLetterCount;
            m.dictation.HintBoxLetterCount = 1;
            m.modes.WriteCueValue(KeyOf(kind));
            m.dictation.HintBoxLetterCount = keep;
            break;
        }
        case CueKind::Read:
            m.modes.WriteCueValue(KeyOf(kind));
            m.audio.ReadWord();
            break;
        case CueKind::Pron:
        case CueKind::Word: m.modes.WriteCueValue(KeyOf(kind)); break;
        case CueKind::Chinese: break;
    }
}

// --- The ordered hint ---

std::array<bool, kCueKinds> Inside::RevealedRows() const {
    std::array<bool, kCueKinds> revealed{};
    for (int k = 0; k < kCueKinds; ++k) revealed[size_t(k)] = CueRevealed(static_cast<CueKind>(k));
    return revealed;
}

void Inside::SetCueNum() {
    // With every row revealed, or an unknown order, there is no next step and CueStep keeps its
    // value; ChooseOrderedStep relies on this and handles the full box itself.
    if (const auto step = NextCueStep(m.menus.CueOrderMode, RevealedRows())) m.presenter.CueStep = *step;
}

void Inside::ChooseOrderedStep() {
    SetCueNum();
    const auto revealed = RevealedRows();
    // Step 6 lies one past the five kinds and means "finish the word". With meaning and letters
    // revealed in the meaning-first order the step is 3; with all five revealed it is 6.
    if (std::all_of(revealed.begin(), revealed.end(), [](bool b) { return b; })) m.presenter.CueStep = 6;
}

void Inside::NextWordCue() {
    const int i = CueWordIndex;
    const std::string text =
        m.recallRow.ClickWordLabel.Exists(i) ? m.recallRow.ClickWordLabel[i].Caption() : std::string();
    // A new word is recognised by its text, not its index. The F5 value then returns to its
    // starting top, in case an earlier word had moved it.
    if (m.presenter.LastWord != text) {
        m.presenter.CueStep = 0;
        m.hintBox.CueWordTextLabel.SetTop(120 * m.DpiRatio);
    }
    // The hand pointer on the sentence's label serves as the mark of a word that can be looked up;
    // without it no hint is given.
    const bool dictionaryWord =
        m.wordRows.SenWordLabel.Exists(i) && m.wordRows.SenWordLabel[i].MousePointer() == ui::kHandPointer;
    if (dictionaryWord && ResolveCueWord()) {
        m.hintBoxFrame.WordCuePicture.SetVisible(true);
        ChooseOrderedStep();
        PerformCueStep();
        // Placed after the step, when the box has its new width and can be kept inside correctly.
        PlaceCueBoxUnderWord(i, kUnderWordGap);
    }
    // Remembered even when no hint was given, so the next request compares with the word last
    // asked about.
    m.presenter.LastWord = text;
}

void Inside::SetBackLabel() {
    m.dictationElements.BackTargetMarker().SetVisible(true);
    const int target = m.dictation.BackWordIndex;
    const std::string text = m.reverseDictationRow.BackLabel.Exists(target)
                                 ? m.reverseDictationRow.BackLabel[target].Caption()
                                 : std::string();
    if (m.presenter.LastBack != text) {
        m.presenter.CueStep = 0;
        m.hintBox.CueWordTextLabel.SetTop(120 * m.DpiRatio);
    }
    // The shared index must point at the target before ResolveCueWord, which reads it.
    CueWordIndex = target;
    if (ResolveCueWord()) {
        m.hintBoxFrame.WordCuePicture.SetVisible(true);
        ChooseOrderedStep();
        PerformCueStep();
        // The box goes by the typed text or under a word of the sentence, depending on
        // BackCueAtText. Both come after the reveal, because the box may just have grown.
        if (BackCueAtText == 1) m.modes.PlaceCueBoxUnderBackText();
        else PlaceCueBoxUnderWord(m.dictation.BackCueWord, kUnderBackWordGap);
        m.modes.KeepCueBoxInside();
    }
    m.presenter.LastBack = text;
}

void Inside::PerformCueStep() {
    const auto numbers = CueOrderNumbers(m.menus.CueOrderMode);
    // A reference, so setting it to 0 below resets the presenter's own step.
    int& step = m.presenter.CueStep;
    if (numbers) {
        for (int k = 0; k < kCueKinds; ++k) {
            // Finds the kind that carries the current number. In the sound-first order the numbers
            // by kind are 4, 2, 1, 3, 5, so step 3 reveals phonetics. Steps 0 and 6 match no kind.
            if ((*numbers)[size_t(k)] != step) continue;
            const CueKind kind = static_cast<CueKind>(k);
            if (kind == CueKind::Word && m.ModeIndex == modes::ModeBack && HasBackTarget())
                m.reverseDictationRow.BackLabel[m.dictation.BackWordIndex].SetForeColor(ui::color::Black);
            RevealCue(kind, false);
            // On this route the whole word calls its penalty in practice as well, whereas the
            // other kinds cost only in test mode.
            if (kind == CueKind::Word) m.modes.TakeWordCuePenalty();
            else if (TestMode()) SetCueFraction();
        }
    }
    if (step != 6) return;
    // Cleared before the word is finished, so the next word's hints do not start from the
    // finishing step.
    step = 0;
    switch (m.ModeIndex) {
        case modes::ModeWriteWord:
            // A test does not move on by itself, but the done count and the tip below are handled
            // in both cases.
            if (!TestMode()) m.dictation.WritWordNext();
            ++CueDoneCount;
            m.dictationElements.WriteCueOrderTip().SetVisible(false);
            break;
        case modes::ModeBack:
            if (!TestMode()) m.dictation.RevealBackWord();
            break;
        case modes::ModeClick:
            UncoverRecallWord();
            m.hintBoxFrame.WordCuePicture.SetVisible(false);
            break;
        default: break;
    }
}

void Inside::WriteCueOrder() {
    const auto numbers = CueOrderNumbers(m.menus.CueOrderMode);
    if (!numbers) return;
    // Rows move with whatever they show; nothing is reset or revealed.
    for (int k = 0; k < kCueKinds; ++k)
        ui::Guarded(
            [&] { m.hintBox.CueOrderPicture[k + 1].SetTop(kRowTops[size_t((*numbers)[size_t(k)] - 1)] * m.DpiRatio); });
    // Order modes count from 1 and menu items from 0. Both dictations' menus are ticked, since
    // they share the one CueOrderMode.
    const int item = m.menus.CueOrderMode - 1;
    for (auto* orders : {&FillInMenusOf(m.form2).CueOrderNum, &FillInMenusOf(m.form2).BackOrderNum})
        if (orders->Exists(item)) (*orders)[item].SetChecked(true);
}

// --- Automatic hints ---

void Inside::AutoCue() {
    // Automatic hints belong to word dictation in practice only; the first test reads the switch
    // from the menu caption.
    if (FillInMenusOf(m.form2).OpenAutoCue.Caption() != kAutoCueOnCaption || m.ModeIndex != modes::ModeWriteWord ||
        TestMode())
        return;
    const struct {
        const ui::Menu& option;
        CueKind kind;
    } options[] = {{FillInMenusOf(m.form2).CueChinese, CueKind::Chinese},
                   {FillInMenusOf(m.form2).CueFrist, CueKind::Frist},
                   {FillInMenusOf(m.form2).CueRead, CueKind::Read},
                   {FillInMenusOf(m.form2).CuePron, CueKind::Pron},
                   {FillInMenusOf(m.form2).CueWord, CueKind::Word}};
    for (const auto& o : options) {
        // Several options may be ticked at once; they are revealed in key order, F1 to F5,
        // whatever the hint order is.
        if (!o.option.Checked()) continue;
        CueWordIndex = m.presenter.WriteWordIndex;
        // Leaves the whole method, so for an index that names no word the box is neither placed
        // nor shown.
        if (!ResolveCueWord()) return;
        if (o.kind == CueKind::Read) {
            // The word is read a moment later, and not once the sentence is done.
            m.modes.WriteCueValue(KeyOf(o.kind));
            if (!m.dictationElements.WriteSenDoneTip().Visible()) m.loaderTimers.ReadWordTimer().Restart();
            continue;
        }
        RevealCue(o.kind, true);
        m.modes.KeepCueBoxInside();
    }
    // One placement after all reveals, so the position suits the final width.
    SetCuePos();
}

// --- The whole sentence of word dictation, and the first-sentence notice ---

void Inside::WriteCueMode() {
    SetShowEnglish();
    const long page = reading::PageColour(m);
    for (int i = 1; i <= m.presenter.SenWordCount; ++i) {
        ui::Guarded([&] {
            // Returns from the lambda only, so a word whose line is hidden is skipped and the loop
            // carries on with the next.
            if (!m.wordDictationRow.WriteWordLine[i].Visible()) return;
            m.wordDictationRow.WriteWordLabel[i].SetForeColor(kWholeWordGrey);
            m.wordDictationRow.WriteWordLabel[i].SetBackColor(page);
        });
    }
    m.wordDictation.WriteWordText.SetVisible(false);
    ui::TextBox& whole = m.dictationElements.WriteWholeWordText();
    ui::Guarded([&] {
        // Word 0 supplies the font, so that the typed sentence matches the sentence's own
        // lettering.
        whole.SetFontName(m.wordRows.SenWordLabel[0].Font().Name);
        whole.SetFontSize(m.wordRows.SenWordLabel[0].Font().Size);
    });
    whole.SetBackColor(page);
    whole.SetVisible(true);
    const int blank = m.presenter.WriteWordIndex;
    // Starts with the current blank's text, or empty when that blank has no label.
    whole.SetText(m.wordDictationRow.WriteWordLabel.Exists(blank) ? m.wordDictationRow.WriteWordLabel[blank].Caption()
                                                                  : std::string());
    // Focus is asked for only after the box has been made visible, since a hidden control cannot
    // take it.
    ui::Guarded([&] { whole.SetFocus(); });
    whole.SetSelStart(0);
}

void Inside::SetFristCue() {
    m.modesElements.FirstSenNotice().SetVisible(true);
    m.loaderTimers.FirstNoticeTimer().Restart();
}

}  // namespace fillin
