// The word list under the full-text page and the page height it leaves.
#include "app/main_form.h"
#include "base/number.h"
#include "dictionary/dictionary.h"
#include "layout/layout.h"
#include "reading/reading.h"

namespace dictionary {

void Dictionary::SetWordTop() {
    const double r = m.DpiRatio;
    double bottom = 0;
    if (base::Val(m.reading.AllChineseCheck) == 0) {
        if (m.AllWordCount >= 1) {
            bottom = m.AllWordTextLabel[m.AllWordCount].Top() + m.AllWordTextLabel[1].Height();
        }
    } else if (m.AllSenCount >= 1) {
        const ui::Label& last = m.AllChineseLabel[m.AllSenCount];
        bottom = last.Top() + last.Height();
    }
    m.AllWordMainPicture.SetHeight(bottom + 90 * r);
    m.layout.SetVScroll();
    m.layout.AllSen();
}

}  // namespace dictionary
