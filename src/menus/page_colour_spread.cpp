// SpreadPageColour: the page colour spread over what shares it besides the pages themselves.
#include "app/main_form.h"
#include "menus/form2.h"
#include "ui/guarded.h"

namespace menus {

void Form2::SpreadPageColour() {
    ui::Guarded([&] {
        const long page = m.AllWordTextPicture.BackColor();
        for (int k : app::MainControls::kModePanelShapes) m.ModeShape[k].SetFillColor(page);
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &m.NoneNotePicture, &m.SenNoteText, &m.RecordCopyPicture, &m.RecordCopyText(), &m.WriteWordText,
                 &m.RichTextBox2, &m.WriteText, &m.BackText, &m.CurrentWordWriteText, &m.BackInputPicture(),
                 &m.WriteWordTickPicture(), &m.WriteSenDonePicture(), &m.BackSenDonePicture()})
            c->SetBackColor(page);
    });
}

}  // namespace menus
