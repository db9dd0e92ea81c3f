#pragma once
// The editing subsystem: editing dialogs.
#include <string>

namespace app {
class MainForm;
}

namespace editing {

class Editing {
public:
    explicit Editing(app::MainForm& form) : m(form) {}
    Editing(const Editing&) = delete;
    Editing& operator=(const Editing&) = delete;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    void BindHandlers();

    void ytg_Click(int index) {}  // PENDING: tools entries: 1 volume, 2 voice engine, 6 add sentences, 7 electronic voices, 8 real-voice timing, 10 course editing, 11 delete sentence
    void SenEdit_Click(int index) {}  // PENDING: 0 edit the sentence, 1 split it, 3 delete it
    // The sentence edit dialog's two boxes take the current sentence's English and Chinese.
    void SetForm6Texts(const std::string& english, const std::string& chinese) {}  // PENDING: Form6's Text2 and Text3
    void LoadForm6() {}  // PENDING: loads the sentence edit dialog, parked out of sight at Top -8560 twips
    // The start and end boxes (Text3, Text4) of the voice-timing dialog Form9.
    std::string Form9Text3, Form9Text4;  // PENDING: the boxes of the voice-timing dialog
    void ShowAddSentenceForPick() {}  // PENDING: shows the add-sentence dialog on PickBook and PickIndex, focus in its English box
    // The add-phrase dialog, shown modeless and owned by the main window, on the current sentence.
    void ShowAddPhrase() {}  // PENDING: the add-phrase dialog Form13

private:
    app::MainForm& m;
};

}  // namespace editing
