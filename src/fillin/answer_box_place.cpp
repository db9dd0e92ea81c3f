// Word fill-in's answer box over the practice word of its sentence row. The box is wider than
// the word by its frame, its margins and the caret: were it laid over the word's label alone,
// the word typed would stand against the box's frame and the box would cover the word's
// neighbours (a comma right after it). So the row stands aside: the practice word's label
// moves right by the box's frame and margin before the text, the words after it on its line by
// the whole room, and the typed word stands where the row leaves it.
#include <algorithm>

#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "fillin/fill_in.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "presenter/face.h"
#include "ui/guarded.h"

namespace fillin {

void Inside::PlaceAnswerBox() {
    ui::TextBox& box = m.fillInEntry.CurrentWordWriteText;
    const bool word = HasPracticeWord();
    const int k = CurrentWriteIndex;
    const auto& sentence = m.wordRows.SenWordLabel;
    auto& row = m.fillInRow.CurrentWordSenLabel;
    // From the sentence panel's places each time, so that the room is never made twice.
    for (int i = 1; i <= m.presenter.SenWordCount; ++i) {
        ui::Guarded([&] {
            const ui::Label& from = sentence[i];
            double aside = 0;
            if (word && i >= k && from.Top() == sentence[k].Top())
                aside = i == k ? box.BorderedLead() : box.BorderedSideRoom();
            row[i].Move(from.Left() + aside, from.Top());
        });
    }
    if (!word) return;
    ui::Guarded([&] {
        const ui::Label& place = row[k];
        ui::PlaceOverWord(box, place, std::max(place.Width(), m.settingsElements.MinInputWidthLabel().Width()));
    });
}

}  // namespace fillin
