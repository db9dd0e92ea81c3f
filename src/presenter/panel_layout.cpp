// Layout and counters per sentence: wrap widths, the chain of controls under the
// sentence in each panel, position captions, dictation counters, the full-text
// underline of the current sentence, the scroll views and the video area.
#include "app/main_form.h"
#include "base/number.h"
#include "dictation/dictation.h"
#include "layout/layout.h"
#include "menus/form2.h"
#include "modes/mode_table.h"
#include "presenter/guarded.h"
#include "presenter/presenter.h"
#include "presenter/sentence_rules.h"

namespace presenter {
namespace {

double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

bool IsSentenceEnd(const ui::Label& l) { return !l.Caption().empty() && l.Caption().front() == '#'; }

}  // namespace

void Presenter::SetRowWidths() {
    const double dpi = m.DpiRatio;
    const bool fullScreen = m.form2.AllScreen.Caption() != "全屏播放";
    SenRowWidth = (fullScreen ? m.Picture8.Width() : m.TextPicture.Width()) - 800 * dpi;
    PenRowWidth = m.TextPicture.Width() - 760 * dpi;
}

void Presenter::PlaceFreeSpellingSentence() {
    m.dictation.SetWriteSenLayout();
    if (WriteEnglishCheck == 1 && m.WriteSenEnglishLabel.Font().Name == "Times New Roman") {
        m.WriteSenEnglishLabel.SetFontName("Arial");
        m.RichTextBox2.SetFontName("Arial");
    }
    const ui::Label& label = m.WriteSenEnglishLabel;
    m.RichTextBox2.Move(label.Left(), label.Top(), label.Width() + 60 * m.DpiRatio, label.Height());
}

void Presenter::PlaceSentenceChinese() {
    const double dpi = m.DpiRatio;
    ui::Label& chinese = m.SenChineseLabel;
    Guarded([&] { chinese.SetTop(Bottom(m.SenWordLabel[SenWordCount]) + 135 * dpi); });
    m.dictation.SetUseNum();

    // One line sized to the text, or wrapped into whole rows of SenRowWidth.
    chinese.SetAutoSize(true);
    if (const auto lines = ChineseWrapLineCount(chinese.Width(), SenRowWidth, dpi)) {
        chinese.SetAutoSize(false);
        chinese.SetHeight(*lines * m.SenChineseMeasureLabel.Height());
        chinese.SetWidth(SenRowWidth);
    }
    m.VoiceChineseTextLabel.SetWidth(chinese.Width());
    m.VoiceChineseTextLabel.SetHeight(chinese.Height());

    // Sentence study's note box under the Chinese.
    m.SenNoteText.SetTop(Bottom(chinese) + 185 * dpi);
    m.NoneNotePicture.SetTop(m.SenNoteText.Top());
    m.SenNoteHead.SetTop(m.SenNoteText.Top());
    m.SenNoteCheckImage.SetTop(m.SenNoteHead.Top());

    // Word-in-sentence study.
    Guarded([&] { m.VoiceChineseTextLabel.SetTop(Bottom(m.RecordWordLabel[SenWordCount]) + 90 * dpi); });
    m.RecordCopyPicture.SetTop(Bottom(m.VoiceChineseTextLabel) + 105 * dpi);

    // Free spelling, now that the Chinese line has its size.
    ui::Label& penChinese = m.WriteSenChineseLabel;
    penChinese.SetTop(Bottom(m.WriteSenEnglishLabel) + 125 * dpi);
    m.SenNoteText.SetHeight(Room(m.SenModePicture.Height() - m.SenNoteText.Top() - 690 * dpi));
    penChinese.SetHeight(chinese.Height());
    penChinese.SetWidth(chinese.Width());
    m.ChineseCheckImage.SetTop(penChinese.Top() + m.SenChineseMeasureLabel.Height() / 2 -
                               m.ChineseCheckImage.Height() / 2 - 15 * dpi);
    m.WriteText.SetTop(Bottom(penChinese) + 110 * dpi);
    m.layout.FollowPenInputTop();
}

void Presenter::SetPositionCaptions() {
    const std::string caption = base::NumText(m.CurrentSentence) + " / " + base::NumText(m.AllSenCount);
    for (const modes::ModeRow& mode : modes::Rows())
        if (ui::Label* l = mode.positionLabel(m)) l->SetCaption(caption);
}

void Presenter::ResetCounters() {
    m.WrongCountLabel.SetCaption("0");
    m.NextCueCountLabel.SetCaption("0");
    m.WordCueCountLabel.SetCaption("0");
    m.SenFractionLabel.SetCaption("100");
    m.WordPicture.SetVisible(false);
}

void Presenter::PlaceChineseFollowers() {
    const ui::Label& chinese = m.SenChineseLabel;
    for (ui::Label* l : {&m.WriteWordChineseLabel, &m.ClickWordChineseLabel}) {
        l->SetCaption(chinese.Caption());
        l->SetWidth(chinese.Width());
        l->SetHeight(chinese.Height());
    }
    m.WriteWordChineseLabel.SetTop(chinese.Top() + 30 * m.DpiRatio);
    m.ClickWordChineseLabel.SetTop(chinese.Top());
}

void Presenter::UnderlineFullTextSentence() {
    for (int i = 1; i <= m.AllWordCount; ++i)
        if (ui::Line* line = At(m.AllWordLine, i)) line->SetVisible(false);
    int ends = 0;
    for (int t = 1; t <= m.AllWordCount; ++t) {
        const ui::Label* label = At(m.AllWordTextLabel, t);
        if (!label || !IsSentenceEnd(*label) || ++ends != m.CurrentSentence) continue;
        // Walk back over the current sentence's tokens to the end of the sentence before it.
        int k = t - 1;
        for (; k >= 1; --k) {
            const ui::Label* token = At(m.AllWordTextLabel, k);
            if (token && IsSentenceEnd(*token)) break;
            if (ui::Line* line = At(m.AllWordLine, k)) line->SetVisible(true);
        }
        AllSenOffset = k;
        break;
    }
}

void Presenter::ScrollViews() {
    if (m.ModeIndex != modes::ModeText) m.layout.MainSen();
    if (m.ModeIndex != modes::ModeAll) m.layout.AllSen();
}

void Presenter::SizeVideoArea() {
    const double dpi = m.DpiRatio;
    m.Picture8.SetHeight(Room(m.VideoModePicture.Height() - m.Picture4.Height() - 520 * dpi));
    const long long half8 = base::IntDiv(base::RoundHalfEven(m.Picture8.Height()), 2);
    const long long half9 = base::IntDiv(base::RoundHalfEven(m.Picture9.Height()), 2);
    m.Picture9.SetTop(double(half8 - half9) + 60 * dpi);
}

}  // namespace presenter
