// The Click handlers of the fill-in and word-in-sentence menus, and the costs of hints.
#include "app/main_form.h"
#include "base/number.h"
#include "fillin/hint_costs.h"
#include "presenter/presenter.h"
#include "fillin/fill_in.h"
#include "menus/form2.h"

namespace fillin {

void FillIn::BindHandlers() {
    m.form2.WordCueMenuSet.Click = [this](int i) { WordCueMenuSet_Click(i); };
    m.form2.OpenAutoCue.Click = [this] { OpenAutoCue_Click(); };
    m.form2.SetTheWord.Click = [this](int i) { SetTheWord_Click(i); };
    m.form2.GetChinese.Click = [this] { GetChinese_Click(); };
    m.form2.Entry("WordToolColor").Click = [this] { WordToolColor_Click(); };
    m.form2.Entry("WriteThisWord").Click = [this] { WriteThisWord_Click(); };
    m.form2.Entry("ListToWrite").Click = [this] { ListToWrite_Click(); };
    m.form2.ToRecordMode.Click = [this] { ToRecordMode_Click(); };
}

void FillIn::Deduct(HintCost kind) {
    ui::Label& tally = kind == HintCost::Letter      ? m.NextCueCountLabel
                       : kind == HintCost::WrongWord ? m.WrongCountLabel
                                                     : m.WordCueCountLabel;
    tally.SetCaption(base::NumText(base::Val(tally.Caption()) + 1));
    const int cost = HintCostPoints(kind, m.presenter.BlankCount);
    m.SenFractionLabel.SetCaption(base::NumText(base::Val(m.SenFractionLabel.Caption()) - cost));
}

void FillIn::SetCueFraction() { Deduct(HintCost::Letter); }

void FillIn::SetShowEnglish() { Deduct(HintCost::Sentence); }

}  // namespace fillin
