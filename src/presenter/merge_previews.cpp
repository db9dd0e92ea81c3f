// The last texts and places the other panels take from the current sentence, the records the two
// merge items would write, and whether each item is offered.
#include "app/controls/lesson_records.h"
#include "app/controls/spoken_text.h"
#include "app/main_form.h"
#include "content/catalogue.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "content/record_edits.h"
#include "dictation/dictation_elements.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "editing/face.h"
#include "fillin/fill_in_elements.h"
#include "presenter/guarded.h"
#include "presenter/presenter.h"
#include "presenter/sentence_rules.h"
#include "reading/sentence_chinese_controls.h"

namespace presenter {
namespace {

constexpr int kMergeWithPrevious = 0, kMergeWithNext = 1;  // items of TwoSen

std::string RecordOf(const app::MainForm& m, int i) {
    const ui::Label* l = At(m.lessonRecords.BasicLabel, i);
    return l ? l->Caption() : std::string();
}

}  // namespace

void Inside::CopyToOtherPanels() {
    m.fillInElements.RecordWordPosLabel().SetCaption(m.fillInElements.CurrentWordPosLabel().Caption());
    Guarded([&] {
        m.editing.SetForm6Texts(m.spokenText.SenEnglishTextLabel.Caption(),
                                m.sentenceChinese.SenChineseLabel.Caption());
    });
    const double r = m.DpiRatio;
    Guarded([&] {
        m.dictationElements.WriteSenDoneTip().SetTop(m.sentenceChinese.SenChineseLabel.Top() +
                                                     m.sentenceChinese.SenChineseLabel.Height() + 180 * r);
    });
    Guarded([&] {
        m.dictationElements.PenSenRightTip().SetTop(m.spelling.WriteText.Top() +
                                                    m.spellingLines.WriteSenEnglishLabel.Height() + 140 * r);
    });
}

void Inside::PrepareMergePreviews() {
    // While the key-sentence filter is on the neighbours are other key sentences and the
    // lesson text holds only those: nothing is offered for merging.
    const bool filtered = m.content.KeySenOnly == 1;
    const bool notebook = content::IsNoteBook(m.CurrentBook);
    const std::string current = RecordOf(m, m.CurrentSentence);
    // The very record the merge writes. In a notebook it keeps the earlier sentence's
    // source, and sentences of two source lessons are never merged.
    auto merge = [&](const std::string& earlier, const std::string& later) -> std::optional<std::string> {
        if (filtered) return std::nullopt;
        if (!notebook) return content::MergedRecord(earlier, later);
        const std::optional<std::string> source = content::NoteSourceOf(earlier);
        if (source != content::NoteSourceOf(later)) return std::nullopt;
        return content::MergedRecord(earlier, later, source);
    };
    Guarded([&] {
        std::optional<std::string> merged;
        if (m.CurrentSentence != LastSentence()) merged = merge(current, RecordOf(m, m.CurrentSentence + 1));
        if (merged) NextSaveRec = *merged;
        content::ContentMenusOf(m.form2).TwoSen[kMergeWithNext].SetEnabled(merged.has_value());
    });
    Guarded([&] {
        std::optional<std::string> merged;
        if (m.CurrentSentence != 1) merged = merge(RecordOf(m, m.CurrentSentence - 1), current);
        if (merged) LastSaveRec = *merged;
        content::ContentMenusOf(m.form2).TwoSen[kMergeWithPrevious].SetEnabled(merged.has_value());
    });
}

}  // namespace presenter
