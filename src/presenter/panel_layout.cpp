// Layout and counters per sentence: wrap widths, the chain of controls under the
// sentence in each panel, position captions, dictation counters, the full-text
// underline of the current sentence, the scroll views and the video area.
#include "app/controls/mode_panels.h"
#include "app/controls/sentence_measures.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "base/number.h"
#include "dictation/face.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_copy_controls.h"
#include "fillin/word_study_row_controls.h"
#include "layout/face.h"
#include "modes/mode_table.h"
#include "practice/recall_chinese_controls.h"
#include "practice/translation_page_controls.h"
#include "presenter/guarded.h"
#include "presenter/presenter.h"
#include "presenter/sentence_rules.h"
#include "reading/face.h"
#include "reading/full_text_word_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "video/menu_entries.h"
#include "video/video_bar_controls.h"
#include "video/video_output_controls.h"

namespace presenter {
namespace {

// Lower edge of a control. The placing below is a chain: each top is the edge of the control above
// plus a gap scaled by the DPI ratio.
double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

// The full text closes each sentence with a label whose caption starts with '#'. The empty test
// must come first, because front() on an empty string is undefined.
bool IsSentenceEnd(const ui::Label& l) { return !l.Caption().empty() && l.Caption().front() == '#'; }

}  // namespace

void Inside::SetRowWidths() {
    const double dpi = m.DpiRatio;
    // Full screen is read from the menu item's caption: any text other than 全屏播放 counts as full
    // screen. PlaceVideoWindow compares with the same text, so a change of wording must be made in
    // both.
    const bool fullScreen = video::VideoMenusOf(m.form2).AllScreen.Caption() != "全屏播放";
    // The margin comes off whichever width is chosen. A width of 9000 at a ratio of 1.25 leaves
    // 8000.
    SenRowWidth = (fullScreen ? m.videoOutputs.Picture8.Width() : m.translationPage.TextPicture.Width()) - 800 * dpi;
    PenRowWidth = m.translationPage.TextPicture.Width() - 760 * dpi;
}

void Inside::PlaceFreeSpellingSentence() {
    m.dictation.SetWriteSenLayout();
    // The label and the box lying over it change font together; with different fonts their text
    // would not line up.
    if (WriteEnglishCheck == 1 && m.spellingLines.WriteSenEnglishLabel.Font().Name == "Times New Roman") {
        m.spellingLines.WriteSenEnglishLabel.SetFontName("Arial");
        m.spellingLines.RichTextBox2.SetFontName("Arial");
    }
    // Over the label; free spelling's layout has sized the box to the label's rows.
    const ui::Label& label = m.spellingLines.WriteSenEnglishLabel;
    m.spellingLines.RichTextBox2.Move(label.Left(), label.Top());
}

// Works downwards through three panels. The size of the Chinese line is settled first, because the
// note box, the word-study copy and free spelling all take their size or place from it.
void Inside::PlaceSentenceChinese() {
    const double dpi = m.DpiRatio;
    ui::Label& chinese = m.sentenceChinese.SenChineseLabel;
    // Label SenWordCount is the last word of the sentence. If it is not loaded the Chinese keeps
    // its old top and the rest is still placed from there.
    Guarded([&] { chinese.SetTop(Bottom(m.wordRows.SenWordLabel[SenWordCount]) + 135 * dpi); });
    m.dictation.SetUseNum();

    // One line sized to the text, or wrapped into whole rows of SenRowWidth.
    chinese.SetAutoSize(true);
    // Auto-size has just given the label its natural one-line width, which is what this test
    // needs. Without a line count the label stays auto-sized on one line.
    if (const auto lines = ChineseWrapLineCount(chinese.Width(), SenRowWidth, dpi)) {
        chinese.SetAutoSize(false);
        // The measure label stands for one row: 3 lines with a measure height of 240 give 720.
        chinese.SetHeight(*lines * m.sentenceMeasures.SenChineseMeasureLabel.Height());
        chinese.SetWidth(SenRowWidth);
    }
    m.wordStudyChinese.VoiceChineseTextLabel.SetWidth(chinese.Width());
    m.wordStudyChinese.VoiceChineseTextLabel.SetHeight(chinese.Height());

    // Sentence study's note box under the Chinese.
    m.sentenceNote.SenNoteText.SetTop(Bottom(chinese) + 185 * dpi);
    m.sentenceNoteRow.NoneNotePicture.SetTop(m.sentenceNote.SenNoteText.Top());
    m.sentenceNoteRow.SenNoteHead.SetTop(m.sentenceNote.SenNoteText.Top());
    m.sentenceNoteRow.SenNoteCheckImage.SetTop(m.sentenceNoteRow.SenNoteHead.Top());

    // Word-in-sentence study.
    Guarded([&] {
        m.wordStudyChinese.VoiceChineseTextLabel.SetTop(Bottom(m.wordStudyRow.RecordWordLabel[SenWordCount]) +
                                                        90 * dpi);
    });
    m.wordStudyCopy.RecordCopyPicture.SetTop(Bottom(m.wordStudyChinese.VoiceChineseTextLabel) + 105 * dpi);
    m.layout.FitCopyArea();

    // Free spelling, now that the Chinese line has its size.
    ui::Label& penChinese = m.spellingLines.WriteSenChineseLabel;
    // Reads the lower edge of the free-spelling sentence, so PlaceFreeSpellingSentence must have
    // laid that label out already.
    penChinese.SetTop(Bottom(m.spellingLines.WriteSenEnglishLabel) + 125 * dpi);
    // The note box takes the rest of its panel except 690 scaled units at the foot. A panel of
    // 8000 with the box at 3000 leaves 4310.
    m.sentenceNote.SenNoteText.SetHeight(
        Room(m.modePanels.SenModePicture.Height() - m.sentenceNote.SenNoteText.Top() - 690 * dpi));
    penChinese.SetHeight(chinese.Height());
    penChinese.SetWidth(chinese.Width());
    // Centred on the first row of the Chinese, not on its full height, then raised by 15. With a
    // top of 2000, a row of 240 and an image of 200 it lands at 2005.
    m.spellingLines.ChineseCheckImage.SetTop(penChinese.Top() + m.sentenceMeasures.SenChineseMeasureLabel.Height() / 2 -
                                             m.spellingLines.ChineseCheckImage.Height() / 2 - 15 * dpi);
    m.spelling.WriteText.SetTop(Bottom(penChinese) + 110 * dpi);
    m.layout.FollowPenInputTop();
}

void Inside::SetPositionCaptions() {
    // Reads as "3 / 12" for the third sentence of twelve.
    const std::string caption = base::NumText(m.CurrentSentence) + " / " + base::NumText(m.AllSenCount);
    // Modes without a position label return null and are passed over.
    for (const modes::ModeRow& mode : modes::Rows())
        if (ui::Label* l = mode.positionLabel(m)) l->SetCaption(caption);
}

void Inside::ResetCounters() {
    m.sentenceScore.WrongCountLabel.SetCaption("0");
    m.sentenceScore.NextCueCountLabel.SetCaption("0");
    m.sentenceScore.WordCueCountLabel.SetCaption("0");
    // The score starts full at 100 while the three counters start at 0.
    m.sentenceScore.SenFractionLabel.SetCaption("100");
    dictionary::HideWordPanel(m);
}

// Copies text and size from sentence study's line, so that line must be filled and wrapped
// beforehand. Visibility is left to ShowChineseCovers.
void Inside::PlaceChineseFollowers() {
    const ui::Label& chinese = m.sentenceChinese.SenChineseLabel;
    for (ui::Label* l : {&m.wordDictationChinese.WriteWordChineseLabel, &m.recallChinese.ClickWordChineseLabel}) {
        l->SetCaption(chinese.Caption());
        l->SetWidth(chinese.Width());
        l->SetHeight(chinese.Height());
    }
    m.wordDictationChinese.WriteWordChineseLabel.SetTop(chinese.Top() + 30 * m.DpiRatio);
    m.recallChinese.ClickWordChineseLabel.SetTop(chinese.Top());
}

void Inside::UnderlineFullTextSentence() {
    const int before = AllSenOffset;
    // Clears the lines of the whole text, so nothing of the previously underlined sentence
    // remains.
    for (int i = 1; i <= m.AllWordCount; ++i)
        if (ui::Line* line = At(m.fullTextWords.AllWordLine, i)) line->SetVisible(false);
    int ends = 0;
    // Counts end labels until the current sentence's own. With ends at 4 and 8 and sentence 2
    // current, the count reaches 2 at label 8; labels 7, 6 and 5 are underlined and the offset
    // becomes 4.
    for (int t = 1; t <= m.AllWordCount; ++t) {
        const ui::Label* label = At(m.fullTextWords.AllWordTextLabel, t);
        // The order of the tests matters: the count goes up only for a loaded label that ends a
        // sentence.
        if (!label || !IsSentenceEnd(*label) || ++ends != m.CurrentSentence) continue;
        // Walk back over the current sentence's tokens to the end of the sentence before it.
        int k = t - 1;
        for (; k >= 1; --k) {
            const ui::Label* token = At(m.fullTextWords.AllWordTextLabel, k);
            if (token && IsSentenceEnd(*token)) break;
            if (ui::Line* line = At(m.fullTextWords.AllWordLine, k)) line->SetVisible(true);
        }
        // For sentence 1 the walk runs out at 0, so offset + 1 still names the first token.
        AllSenOffset = k;
        break;
    }
    // The double-click pop-up tells the Chinese of the sentence it was opened on: with another
    // sentence current it would stand over that one.
    if (AllSenOffset != before) m.reading.HideChinesePopUp();
}

void Inside::ScrollViews() {
    // Each view is left alone in one mode; in all other modes both are scrolled.
    if (m.ModeIndex != modes::ModeText) m.layout.MainSen();
    if (m.ModeIndex != modes::ModeAll) m.layout.AllSen();
}

void Inside::SizeVideoArea() {
    const double dpi = m.DpiRatio;
    m.videoOutputs.Picture8.SetHeight(
        Room(m.videoBar.VideoModePicture.Height() - m.videoBar.Picture4.Height() - 520 * dpi));
    // Heights are rounded and halved as whole numbers before subtracting. Heights of 4001 and 3000
    // give 2000 and 1500, so the inner picture's top is 560 at a ratio of 1. The outer height must
    // be set first.
    const long long half8 = base::IntDiv(base::RoundHalfEven(m.videoOutputs.Picture8.Height()), 2);
    const long long half9 = base::IntDiv(base::RoundHalfEven(m.videoOutputs.Picture9.Height()), 2);
    m.videoOutputs.Picture9.SetTop(double(half8 - half9) + 60 * dpi);
}

}  // namespace presenter
