// Free spelling: the whole sentence typed into one box and checked on its letters on
// Enter; the next-letter and back steps, the English and Chinese hints and their check
// images, and the word look-up by a right click on the revealed sentence.
#include <algorithm>
#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/face.h"
#include "audio/menu_entries.h"

#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/controls/spoken_text.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "base/text.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/spelling_check_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/spelling_rules.h"
#include "dictation/spelling_step_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/hint_costs.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/menu_entries.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_text.h"
#include "reading/sentence_start_controls.h"
#include "ui/guarded.h"

namespace dictation {
namespace {

// Checks a sentence typed into one box when Enter is pressed, and shows or masks its English and
// Chinese as hints. The sentence area is a label, which gives the size, and a rich text box over
// the same text, which can mark a letter. A check leaves its positions in the presenter, where a
// later English hint finds them to mark the wrong letter. WriteEnglishCheck there separates a
// lasting display from a hint that the next key covers. A visible success banner is state too: it
// turns the next Enter into a step onward.
constexpr long kWrongLetterRed = 255;
constexpr std::string_view kTypeSound = "\\SETTING\\Sound\\type.wav";
constexpr std::string_view kWrongSound = "\\SETTING\\Sound\\wrong.wav";
constexpr std::string_view kSenDoneSound = "\\SETTING\\Sound\\SenDone.wav";
constexpr std::string_view kCheckOn = "\\Bitmap\\check_1.jpg", kCheckOff = "\\Bitmap\\check_0.jpg";
// Distances for a DpiRatio of 1; each use multiplies them by the current ratio, so at 1.5 the
// extra 60 of width becomes 90.
constexpr double kBoxExtraWidth = 60, kBlankRoom = 105, kBannerPadding = 180, kBannerGap = 140;

}  // namespace

// The panel takes the focus first and the box second, so the box gains it anew even if it already
// had it.
void Inside::FocusWriteText() {
    ui::Guarded([&] { m.spelling.WriteModePicture.SetFocus(); });
    ui::Guarded([&] { m.spelling.WriteText.SetFocus(); });
}

// Reads the label's size as it stands, so callers set the label's caption and font before calling
// this.
void Inside::SizeSentenceBoxToLabel() {
    const ui::Label& label = m.spellingLines.WriteSenEnglishLabel;
    // Below its last row the box keeps room for the blanks' underscores, which hang below
    // the letters' line (and for the box's lines, a little taller than the measured rows),
    // short of the Chinese line's gap: else the last row's blanks are cut.
    m.spellingLines.RichTextBox2.SetHeight(label.Height() + kBlankRoom * m.DpiRatio);
    m.spellingLines.RichTextBox2.SetWidth(label.Width() + kBoxExtraWidth * m.DpiRatio);
}

void Inside::SetWriteSenEnglishLabel() {
    // A sentence number without a loaded label gives an empty string, which is then masked like
    // any other text.
    const std::string english = m.lessonTexts.EnglishTextLabel.Exists(m.CurrentSentence)
                                    ? m.lessonTexts.EnglishTextLabel[m.CurrentSentence].Caption()
                                    : std::string();
    const std::string masked = MaskedSentence(english);
    m.spellingLines.WriteSenEnglishLabel.SetCaption("");
    m.spellingLines.WriteSenEnglishLabel.SetCaption(masked);
    m.spellingLines.RichTextBox2.SetFontName("Times New Roman");
    m.spellingLines.RichTextBox2.SetText(masked);
    m.spellingLines.WriteSenEnglishLabel.SetFontName("Times New Roman");
    SizeSentenceBoxToLabel();
}

// Expects the box to hold the English sentence, because the wrong position counts in that sentence
// and not in the typed text. Callers therefore mark only after the sentence is shown.
void Inside::MarkWrongLetter() {
    ui::RichTextBox& box = m.spellingLines.RichTextBox2;
    // The whole text goes back to black without underline first, otherwise the mark of an earlier
    // check would remain beside the new one.
    box.SetSelStart(0);
    box.SetSelLength(box.TextLength());
    box.SetSelColor(ui::color::Black);
    box.SetSelUnderline(false);
    // PenWrongPos counts from one and the selection from zero: position 5 gives a start of 4 and
    // colours the fifth character.
    box.SetSelStart(PenWrongPosIndex() - 1);
    box.SetSelLength(1);
    box.SetSelColor(kWrongLetterRed);
    box.SetSelUnderline(true);
    // An empty selection at the start keeps the marked letter from staying highlighted.
    box.SetSelStart(0);
    box.SetSelLength(0);
}

int Inside::PenWrongPosIndex() const { return m.presenter.PenWrongPos; }

void Inside::WriteText_KeyPress(int& keyAscii) {
    const std::string& english = m.spokenText.SenEnglishTextLabel.Caption();
    // A hint shown while WriteEnglishCheck is 0 lasts only until the next key: the label still
    // holds the full sentence, so it is masked again before the key is handled.
    if (m.spellingLines.WriteSenEnglishLabel.Caption() == english && m.presenter.WriteEnglishCheck == 0)
        SetWriteSenEnglishLabel();
    const bool enter = keyAscii == ui::key::Return;
    if (!enter) m.audio.PlayUiSound(kTypeSound);
    // While the banner shows, other keys pass through to the box unchecked. Enter hides the banner
    // and steps on, or starts the sentence again when there is no next one, without a second
    // check.
    if (m.dictationElements.PenSenRightTip().Visible()) {
        if (!enter) return;
        keyAscii = 0;
        m.dictationElements.PenSenRightTip().SetVisible(false);
        if (m.spellingSteps.WriteSenNextCommand.Enabled()) WriteSenNextCommand_Click();
        else m.reading.SenBegainCommand_Click();
        return;
    }
    if (!enter) return;
    // Zeroing the key keeps Enter from reaching the box as a character.
    keyAscii = 0;
    CheckFreeSpelling();
}

void Inside::CheckFreeSpelling() {
    const std::string& english = m.spokenText.SenEnglishTextLabel.Caption();
    // Tells WriteEnglishCue that PenWrongPos now comes from a check, so a hint asked for later can
    // mark the letter.
    m.presenter.PenWrongFound = true;
    const SpellingCheck check = CheckSpelling(m.spelling.WriteText.Text(), english);
    m.presenter.PenWrongPos = check.sentenceWrongAt;
    m.presenter.PenTypedPos = check.lettersMatched;
    // Only the lasting display is marked here; otherwise the box may hold the masked text. The
    // mark then waits for WriteEnglishCue.
    if (m.presenter.WriteEnglishCheck == 1) MarkWrongLetter();
    FocusWriteText();
    // typedWrongAt counts from one within the typed text, apart from sentenceWrongAt, which counts
    // in the sentence. Selecting that character lets the next key replace it.
    m.spelling.WriteText.SetSelStart(check.typedWrongAt - 1);
    m.spelling.WriteText.SetSelLength(1);
    if (!check.right) {
        m.audio.PlayUiSound(kWrongSound);
        return;
    }
    ui::Label& text = m.dictationElements.PenSenRightText();
    // The prompt is chosen by the same Enabled test that WriteText_KeyPress uses on the next
    // Enter, so the two must change together. It is set before the banner's width is taken from
    // it.
    text.SetCaption(m.spellingSteps.WriteSenNextCommand.Enabled()
                        ? std::string("句子拼写正确，请继续按回车键进入下一句，或按F12键重做当前句子")
                        : "句子拼写正确，当前句为最后一句，请继续按回车键" + m.content.SenEndAction +
                              "，或按F12键重做当前句子");
    const double r = m.DpiRatio;
    ui::PictureBox& banner = m.dictationElements.PenSenRightTip();
    banner.SetWidth(text.Width() + kBannerPadding * r);
    ui::Guarded([&] { m.tabs.PenSenRightBorder().SetWidth(banner.Width()); });
    // The banner stands below the typing box's top by the sentence label's height and a gap. With
    // a top of 2000, a height of 600 and a ratio of 1.5, that is 2000 + 600 + 210 = 2810.
    banner.SetTop(m.spelling.WriteText.Top() + m.spellingLines.WriteSenEnglishLabel.Height() + kBannerGap * r);
    banner.SetVisible(true);
    m.audio.PlayUiSound(kSenDoneSound);
}

void Inside::WriteNextText() {
    const std::string& english = m.spokenText.SenEnglishTextLabel.Caption();
    FocusWriteText();
    m.spelling.WriteText.SetText(NextLetterText(m.spelling.WriteText.Text(), english));
    // The whole text was replaced, so the caret is put at its end for typing to go on there.
    m.spelling.WriteText.SetSelStart(base::Len(m.spelling.WriteText.Text()));
}

void Inside::WriteBackText() {
    // With the caret after the third letter of "hello", k is 2 and "he" stays. At the start of the
    // text k is held at 0, which empties the box.
    const int k = std::max(m.spelling.WriteText.SelStart() - 1, 0);
    m.spelling.WriteText.SetText(base::Left(m.spelling.WriteText.Text(), k));
    m.spelling.WriteText.SetSelStart(base::Len(m.spelling.WriteText.Text()));
}

void Inside::ShowEnglishInBox() {
    const std::string& english = m.spokenText.SenEnglishTextLabel.Caption();
    m.spellingLines.WriteSenEnglishLabel.SetCaption(english);
    m.spellingLines.WriteSenEnglishLabel.SetFontName("Arial");
    m.spellingLines.RichTextBox2.SetFontName("Arial");
    m.spellingLines.RichTextBox2.SetText(english);
    SizeSentenceBoxToLabel();
}

// Leaves WriteEnglishCheck alone: at 0 the next key press masks the sentence again, at 1 it stays.
// The mark comes after ShowEnglishInBox, since that call replaces the box's text.
void Inside::WriteEnglishCue() {
    m.spellingLines.WriteSenEnglishLabel.SetCaption(m.spokenText.SenEnglishTextLabel.Caption());
    m.fillin.Deduct(fillin::HintCost::EnglishSentence);
    ShowEnglishInBox();
    if (m.presenter.PenWrongFound) MarkWrongLetter();
    ui::Guarded([&] { m.spelling.WriteText.SetFocus(); });
}

void Inside::WriteChineseCue() {
    m.spellingLines.WriteSenChineseLabel.SetCaption(reading::SentenceChinese(m));
    m.spellingLines.WriteSenChineseLabel.SetForeColor(ui::color::Black);
    ui::Guarded([&] { m.spelling.WriteText.SetFocus(); });
}

// Copies both the text and the colour of the reading panel's cover, so the two covers look alike.
void Inside::CoverFreeSpellingChinese() {
    m.spellingLines.WriteSenChineseLabel.SetCaption(m.readingElements.SenChineseCoverLabel().Caption());
    m.spellingLines.WriteSenChineseLabel.SetForeColor(m.readingElements.SenChineseCoverLabel().ForeColor());
}

void Inside::WriteSenChineseLabel_Click() {
    // The label's own caption tells whether the Chinese is shown; a click leaves WriteChineseCheck
    // as it is.
    if (m.spellingLines.WriteSenChineseLabel.Caption() != reading::SentenceChinese(m)) WriteChineseCue();
    else CoverFreeSpellingChinese();
}

void Inside::ShowCheckPicture(ui::Image& image, bool on) {
    image.SetPicture(m.programFolder.Resolve(on ? kCheckOn : kCheckOff).string());
}

void Inside::SwitchEnglish(bool byImage) {
    // A reference into the presenter, so the flip is at once what WriteText_KeyPress and
    // CheckFreeSpelling go by.
    int& check = m.presenter.WriteEnglishCheck;
    check = check == 1 ? 0 : 1;
    ShowCheckPicture(m.spellingCheck.EnglishCheckImage, check == 1);
    if (check == 0) {
        SetWriteSenEnglishLabel();
        DictationMenusOf(m.form2).SetEnglishText.SetCaption("显示英文");
        return;
    }
    ShowEnglishInBox();
    DictationMenusOf(m.form2).SetEnglishText.SetCaption("隐藏英文");
    // The image's way ends in WriteEnglishCue, which deducts the hint's cost and marks a wrong
    // letter. The menu's way stops at showing the sentence.
    if (byImage) WriteEnglishCue();
}

void Inside::SwitchChinese(bool byImage) {
    int& check = m.presenter.WriteChineseCheck;
    check = check != 0 ? 0 : 1;
    ShowCheckPicture(m.spellingLines.ChineseCheckImage, check != 0);
    if (check == 0) {
        CoverFreeSpellingChinese();
        DictationMenusOf(m.form2).SetChineseText.SetCaption("显示中文");
        return;
    }
    // The image takes the Chinese from the lesson's own label when the current sentence has one;
    // the menu, or a missing label, takes it from SentenceChinese.
    const std::string chinese = byImage && m.lessonTexts.ChineseTextLabel.Exists(m.CurrentSentence)
                                    ? m.lessonTexts.ChineseTextLabel[m.CurrentSentence].Caption()
                                    : reading::SentenceChinese(m);
    m.spellingLines.WriteSenChineseLabel.SetCaption(chinese);
    m.spellingLines.WriteSenChineseLabel.SetForeColor(ui::color::Black);
    DictationMenusOf(m.form2).SetChineseText.SetCaption("隐藏中文");
}

void Inside::SetEnglishText_Click() { SwitchEnglish(false); }
void Inside::SetChineseText_Click() { SwitchChinese(false); }

void Inside::RichTextBox2_MouseMove(double x, double y) {
    // Kept because the mouse-up event brings no coordinates: the right-click look-up uses the
    // offset of the last move.
    PenMouseCharOffset = Return_Offset(m.spellingLines.RichTextBox2, float(x), float(y));
    HideBackToFirstTip();
}

void Inside::RichTextBox2_MouseUp(int button) {
    if (button == ui::button::Left) {
        // The box's text decides the direction: anything but the full sentence is revealed, at the
        // hint's cost, and the full sentence is masked.
        if (m.spellingLines.RichTextBox2.Text() != m.spokenText.SenEnglishTextLabel.Caption()) WriteEnglishCue();
        else SetWriteSenEnglishLabel();
    } else if (button == ui::button::Right) {
        LookUpWordUnderMouse();
    }
    ui::Guarded([&] { m.spelling.WriteText.SetFocus(); });
}

void Inside::LookUpWordUnderMouse() {
    m.fillin.GetWord();
    const std::string text = m.spellingLines.RichTextBox2.Text();
    // The mouse offset counts from zero and text positions from one, hence the added 1.
    const int pos = LetterAtOrBefore(text, std::max(PenMouseCharOffset + 1, 1));
    const WordSpan span = WordAround(text, pos);
    // Start and end lie just outside the word. With 2 and 7 the word is the 4 characters from
    // position 3; an end of start + 1 leaves nothing between them.
    if (span.end <= span.start + 1) return;
    const std::string word = base::Mid(text, span.start + 1, span.end - span.start - 1);
    int index = 0;
    // An exact caption wins over one that merely contains the word, such as "tea." for "tea". Both
    // loops stop at their first match, so a repeated word gives its first token.
    for (int i = 1; i <= m.presenter.SenWordCount && index == 0; ++i)
        if (m.wordRows.SenWordLabel.Exists(i) && m.wordRows.SenWordLabel[i].Caption() == word) index = i;
    for (int i = 1; i <= m.presenter.SenWordCount && index == 0; ++i)
        if (m.wordRows.SenWordLabel.Exists(i) && m.wordRows.SenWordLabel[i].Caption().find(word) != std::string::npos)
            index = i;
    // The zero test must come first, as it keeps index 0 from being looked up. Tokens without the
    // hand pointer open no panel.
    if (index == 0 || m.wordRows.SenWordLabel[index].MousePointer() != ui::kHandPointer) return;
    // Set before the two calls below, which take no index of their own.
    m.content.TokenIndex = index;
    m.content.GetTokenWord();
    m.content.SetSenKeyWord();
    ShowWordOf(index);
    dictionary::ShowWordPanel(m);
    m.fillin.EnableWordCommand();
}

void Inside::WriteModePicture_MouseUp(int button) {
    if (button != ui::button::Left) return;
    if (m.presenter.WriteEnglishCheck == 0) {
        // Tested before the panel is hidden below, so a click that closes an open word panel does
        // not also go on.
        if (!dictionary::WordPanelShown(m) &&
            m.spellingLines.RichTextBox2.Text() == m.spokenText.SenEnglishTextLabel.Caption())
            m.modes.GoOn();
        ui::Guarded([&] { m.spelling.WriteText.SetFocus(); });
    }
    dictionary::HideWordPanel(m);
}

void Inside::WriteModePicture_MouseDown(int button) {
    if (button == ui::button::Right) m.PopupMenu(DictationMenusOf(m.form2).PenModeSet);
    m.modes.SetModeFocus();
}

void Inside::WriteText_MouseDown(int button) {
    if (button == ui::button::Right) m.PopupMenu(DictationMenusOf(m.form2).PenModeSet);
    dictionary::HideWordPanel(m);
}

void Inside::WriteSenBackCommand_Click() {
    if (reading::CanStepBack(m)) m.reading.SenBackCommand_Click();
    ui::Guarded([&] { m.spelling.WriteText.SetFocus(); });
}

void Inside::WriteSenNextCommand_Click() {
    // Only the step is conditional: the box is emptied and focused even when there is no next
    // sentence.
    if (reading::CanStepForward(m)) m.reading.SenNextCommand_Click();
    m.spelling.WriteText.SetText("");
    FocusWriteText();
}

void Inside::WriteModeCommand_Click(int index) {
    // Indexes 4 and 5 do their work in WriteModeCommand_MouseUp; here they only give the focus
    // back to the typing box.
    switch (index) {
        case 0: m.reading.SenPlayCommand_Click(); break;
        case 1:
            m.spelling.WriteText.SetText("");
            m.dictationElements.PenSenRightTip().SetVisible(false);
            break;
        case 2: m.fillin.SetFristCue(); break;
        case 3:
            if (m.sentenceStart.SenBegainCommand.Enabled()) m.reading.SenBegainCommand_Click();
            m.spelling.WriteText.SetText("");
            break;
        default: break;
    }
    ui::Guarded([&] { m.spelling.WriteText.SetFocus(); });
}

void Inside::WriteModeCommand_MouseDown(int index, int button) {
    if (index == 0 && button == ui::button::Right && !m.audio.BackupEngine())
        m.PopupMenu(audio::AudioMenusOf(m.form2).RightMenu);
    // Holding button 4 or 5 starts its hold timer; the release does one step itself and stops both
    // of that button's timers, so neither goes on afterwards.
    if (index == 4) m.loaderTimers.PenBackHoldTimer().Restart();
    if (index == 5) m.loaderTimers.PenNextHoldTimer().Restart();
}

void Inside::WriteModeCommand_MouseMove(int index) {
    if (index != 3) return;
    m.contentElements.BackToFirstTip().SetVisible(true);
    // Each move restarts the timer, so its interval counts from the last move over the button.
    m.loaderTimers.TipHideTimer().Restart();
}

void Inside::WriteModeCommand_MouseUp(int index) {
    if (index == 4) {
        WriteBackText();
        m.loaderTimers.PenBackRepeatTimer().SetEnabled(false);
        m.loaderTimers.PenBackHoldTimer().SetEnabled(false);
    } else if (index == 5) {
        WriteNextText();
        m.loaderTimers.PenNextRepeatTimer().SetEnabled(false);
        m.loaderTimers.PenNextHoldTimer().SetEnabled(false);
    }
}

void Inside::Picture7_Click(int index) {
    using M = app::MainControls;
    // One handler serves the whole array, so the cases are element indexes taken from several
    // subsystems and must stay distinct.
    switch (index) {
        case dictation::DictationElements::kWriteSenDonePicture:
        case dictation::DictationElements::kBackSenDonePicture:
            m.env.Desktop().MsgBox("该句已拼写完成", ui::mb::Information, app::kTipTitle);
            ShowResults();
            break;
        case dictation::DictationElements::kBackInputPicture:
            m.hintBoxFrame.WordCuePicture.SetVisible(false);
            m.fillInElements.CueAutoFillTip().SetVisible(false);
            m.fillInElements.PhraseCueTip().SetVisible(false);
            // Reads the panel's state before the next line hides it: with the panel open, the
            // click only closes it.
            if (!dictionary::WordPanelShown(m) && m.dictationElements.BackSenDoneTip().Visible()) m.modes.GoOn();
            dictionary::HideWordPanel(m);
            m.modes.SetModeFocus();
            break;
        case dictionary::DictionaryElements::kSenTipPicture: dictionary::HideWordPanel(m); break;
        default: break;
    }
}

void Inside::RecordCopyPicture_Click() {
    m.modes.SetModeFocus();
    // Goes on only when the recorded Chinese equals the word panel's and WordLate is ticked.
    // Command1 is preferred; Command6 counts only when Command1 is disabled, and with both
    // disabled nothing happens.
    if (m.fillInElements.RecordWordChineseLabel().Caption() == m.wordPanel.WordChineseTextLabel.Caption() &&
        fillin::FillInMenusOf(m.form2).WordLate.Checked()) {
        if (m.keyWordButtons.Command1.Enabled()) m.fillin.NextKeyWord();
        else if (m.keyWordButtons.Command6.Enabled()) m.fillin.LastWordNext();
    }
}

}  // namespace dictation
