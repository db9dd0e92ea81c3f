// The answer boxes that take only English letters: the keys a learner types there go to the
// spelling check as they are, whatever state an input method was left in by a box of Chinese.
#include "app/main_form.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/word_dictation_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "ui/text_box.h"

namespace app {

void MainForm::DesignEnglishOnlyBoxes() {
    for (ui::TextBox* box :
         {&wordDictation.WriteWordText, &dictationElements.WriteWholeWordText(), &spelling.WriteText,
          &resultsAndReverseInput.BackText, &fillInEntry.CurrentWordWriteText, &fillInElements.RecordCopyText()})
        box->SetInputMethodUse(ui::InputMethodUse::Off);
}

}  // namespace app
