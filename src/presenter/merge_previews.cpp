// The records the two merge items would write, and whether each item is offered.
#include "app/main_form.h"
#include "menus/form2.h"
#include "presenter/guarded.h"
#include "presenter/presenter.h"
#include "presenter/sentence_rules.h"

namespace presenter {
namespace {

constexpr int kMergeWithPrevious = 0, kMergeWithNext = 1;  // items of TwoSen

std::string RecordOf(const app::MainForm& m, int i) {
    const ui::Label* l = At(m.BasicLabel, i);
    return l ? l->Caption() : std::string();
}

}  // namespace

void Presenter::PrepareMergePreviews() {
    const std::string current = RecordOf(m, m.f);
    // A record too short to cut into its fields is not offered for merging.
    Guarded([&] {
        std::optional<std::string> merged;
        if (m.f != LastSentence()) merged = MergeWithNext(current, RecordOf(m, m.f + 1));
        if (merged) NextSaveRec = *merged;
        m.form2.TwoSen[kMergeWithNext].SetEnabled(merged.has_value());
    });
    Guarded([&] {
        std::optional<std::string> merged;
        if (m.f != 1) merged = MergeWithPrevious(RecordOf(m, m.f - 1), current);
        if (merged) LastSaveRec = *merged;
        m.form2.TwoSen[kMergeWithPrevious].SetEnabled(merged.has_value());
    });
}

}  // namespace presenter
