// The word panel's inside: StackWordPanelRows stacks the rows from the full-text font size, LayOutWordMeaning
// lays the meaning out one character per Label5 element.
#include "app/main_form.h"
#include "base/text.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_panel_controls.h"
#include "reading/full_text_word_labels.h"
#include "ui/environment.h"
#include "ui/guarded.h"

namespace dictionary {

namespace {

double RightOf(const ui::Control& c) { return c.Left() + c.Width(); }
double BottomOf(const ui::Control& c) { return c.Top() + c.Height(); }
void CentreOn(ui::Control& c, const ui::Control& on, double offset) {
    c.SetTop(on.Top() + on.Height() / 2 - c.Height() / 2 + offset);
}

}  // namespace

void Inside::StackWordPanelRows() {
    const double d = m.DpiRatio;
    // The first step the windowing layer refuses ends the layout (Label5(1) does not
    // exist before a meaning was first laid out).
    try {
        const double fullSize = reading::FullTextWordLabels(m)[0].Font().Size;
        const double offset = fullSize > 26 ? 30 : fullSize > 20 ? 15 : 0;
        ui::Label& head = m.wordPanel.WordEnglishTextLabel;
        ui::Label& pron = m.wordPanel.WordPronTextLabel;
        head.SetFontSize(fullSize);
        CentreOn(m.wordPanel.WordMoreImage, head, offset * d);
        pron.SetTop(BottomOf(head) + 30 * d);
        // The brackets drop 30 below the phonetic's top for faces of one ascent; where the
        // phonetic's face stands its baseline lower or higher in its line, they follow it,
        // so the phonetic sits between them and not above them.
        const ui::TextMetrics& metrics = m.env.Metrics();
        const double baselineShift =
            metrics.TextAscent(pron.Font()) - metrics.TextAscent(m.dictionaryElements.PronOpenLabel().Font());
        m.dictionaryElements.PronOpenLabel().SetTop(pron.Top() + 30 * d + baselineShift);
        m.dictionaryElements.PronCloseLabel().SetTop(pron.Top() + 30 * d + baselineShift);
        m.dictionaryElements.PronOpenLabel().SetLeft(head.Left());
        pron.SetLeft(RightOf(m.dictionaryElements.PronOpenLabel()));
        m.dictionaryElements.PronCloseLabel().SetLeft(RightOf(pron));

        ui::Label& tpl = m.wordPanel.Label5[0];
        tpl.SetTop(BottomOf(pron) + 60 * d);
        tpl.SetFontSize(fullSize * 0.63);
        // The template holds no text; its size is one full-width character of its
        // font, the unit of the panel's width and of the meaning rows.
        tpl.Move(tpl.Left(), tpl.Top(), metrics.TextWidth(tpl.Font(), "一"), metrics.TextHeight(tpl.Font()));

        for (int k = 0; k < 3; ++k) {
            m.Label1[dictionary::DictionaryElements::kPhraseWordLabels[k]].SetFontSize(head.Font().Size);
            m.Label1[dictionary::DictionaryElements::kPhraseChineseLabels[k]].SetFontSize(tpl.Font().Size);
        }
        const ui::Control* above = &m.wordPanel.Label5[WordChineseLength];
        for (int k = 0; k < 3; ++k) {
            ui::Label& word = m.Label1[dictionary::DictionaryElements::kPhraseWordLabels[k]];
            ui::Label& wordPron = m.Label1[dictionary::DictionaryElements::kPhrasePronLabels[k]];
            ui::Label& meaning = m.Label1[dictionary::DictionaryElements::kPhraseChineseLabels[k]];
            word.SetTop(BottomOf(*above) + 60 * d);
            wordPron.SetTop(BottomOf(word) + 30 * d);
            meaning.SetTop(BottomOf(wordPron) + 30 * d);
            above = &meaning;
        }
        for (int k = 0; k < 3; ++k) {
            CentreOn(m.IconImage[dictionary::DictionaryElements::kWordSoundIcons[k]],
                     m.Label1[dictionary::DictionaryElements::kPhraseWordLabels[k]], offset * d);
        }

        ui::TextBox& wordEdit = m.dictionaryElements.WordEditText();
        wordEdit.SetFontSize(head.Font().Size);
        wordEdit.Move(head.Left(), head.Top(), head.Width(), head.Height());

        ui::TextBox& pronEdit = m.dictionaryElements.WordPronEditText();
        pronEdit.SetFontSize(pron.Font().Size);
        pronEdit.SetHeight(pron.Height());
        pronEdit.SetTop(pron.Top());
        pronEdit.SetLeft(m.dictionaryElements.PronOpenLabel().Left());
        m.dictionaryElements.PronKeypadPicture().SetTop(BottomOf(pron));

        ui::TextBox& meaningEdit = m.dictionaryElements.WordChineseEditText();
        meaningEdit.SetFontSize(tpl.Font().Size);
        meaningEdit.SetWidth(m.wordPanel.WordPicture.Width() - meaningEdit.Left() - 45 * d);
        FitMeaningEditor();
        meaningEdit.SetTop(tpl.Top());
        meaningEdit.SetLeft(m.wordPanel.Label5[1].Left());
    } catch (const ui::Error&) {
    }
}

void Inside::LayOutWordMeaning() {
    StackWordPanelRows();
    const std::u16string meaning = base::ToUtf16(m.wordPanel.WordChineseTextLabel.Caption());
    WordChineseLength = static_cast<int>(meaning.size());
    ui::ControlArray<ui::Label>& chars = m.wordPanel.Label5;
    const ui::Label& tpl = chars[0];
    const double size = tpl.Font().Size;

    for (int i = 1; i <= chars.UBound(); ++i) {
        ui::Guarded([&] {
            chars[i].SetVisible(false);
            chars[i].SetFontSize(size);
        });
    }
    for (int i = chars.UBound() + 1; i <= WordChineseLength; ++i) {
        ui::Guarded([&] {
            ui::Label& c = chars.Load(i);
            c.SetAutoSize(true);
            c.SetFontSize(size);
            c.SetVisible(true);
        });
    }
    for (int i = 1; i <= WordChineseLength; ++i) {
        ui::Guarded([&] {
            ui::Label& c = chars[i];
            const ui::Label& previous = chars[i - 1];
            c.SetFontSize(size);
            c.SetCaption(base::FromUtf16(meaning.substr(static_cast<std::size_t>(i - 1), 1)));
            c.SetLeft(i == 1 ? m.wordPanel.WordEnglishTextLabel.Left() + 30 : RightOf(previous));
            c.SetTop(previous.Top());
            c.SetVisible(true);
            if (RightOf(c) > WordRowWidth) {
                c.SetTop(BottomOf(previous));
                c.SetLeft(chars[1].Left());
            }
        });
    }
}

}  // namespace dictionary
