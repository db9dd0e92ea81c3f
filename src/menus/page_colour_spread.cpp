// SpreadPageColour: the page colour spread over what shares it besides the pages themselves.
#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/word_dictation_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/word_study_copy_controls.h"
#include "menus/form2.h"
#include "reading/page_colour.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "ui/guarded.h"

namespace menus {

// Takes no colour of its own but asks reading::PageColour for it. Both branches of
// BackColorSet_Click therefore call SetPageColour first, an order to keep.
void Form2::SpreadPageColour() {
    // An exception from one setter leaves the whole block: controls earlier in the order already
    // have the new colour, later ones keep the old.
    ui::Guarded([&] {
        const long page = reading::PageColour(m);
        // Shapes show the colour as their fill, the controls below as their background.
        for (int k : app::SettingsElements::kModePanelShapes) m.tabs.ModeShape[k].SetFillColor(page);
        // The element type is spelled out so that pointers to different control classes convert to
        // the base.
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &m.sentenceNoteRow.NoneNotePicture, &m.sentenceNote.SenNoteText, &m.wordStudyCopy.RecordCopyPicture,
                 &m.fillInElements.RecordCopyText(), &m.wordDictation.WriteWordText, &m.spellingLines.RichTextBox2,
                 &m.spelling.WriteText, &m.resultsAndReverseInput.BackText, &m.fillInEntry.CurrentWordWriteText,
                 &m.dictationElements.BackInputPicture(), &m.dictationElements.WriteWordTickPicture(),
                 &m.dictationElements.WriteSenDonePicture(), &m.dictationElements.BackSenDonePicture()})
            c->SetBackColor(page);
    });
}

}  // namespace menus
