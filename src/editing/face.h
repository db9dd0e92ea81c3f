#pragma once
// What the other subsystems call of the editing subsystem (the tools menus, the dialogs
// that change lessons and courses opened or filled from elsewhere), and the state they
// read. Its inside is editing/editing.h, for editing's own files and tests.
#include <memory>
#include <string>

namespace app {
class MainForm;
}

namespace ui {
class Form;
}

namespace editing {

class SentenceEditForm;
class AddSentenceForm;
class VoiceTimingForm;
class BulkImportForm;
class SplitForm;
class PhraseForm;
class CourseEditForm;

class Editing {
public:
    Editing(const Editing&) = delete;
    Editing& operator=(const Editing&) = delete;
    virtual ~Editing() = default;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    virtual void BindHandlers() = 0;

    // The tools entries: 1 volume, 2 voice engine, 6 add sentences, 7 electronic voice,
    // 8 real-voice timing, 10 course editing, 11 delete the sentence.
    virtual void ytg_Click(int index) = 0;
    // The sentence-edit entries: 0 edit the sentence, 1 split it, 3 delete it.
    virtual void SenEdit_Click(int index) = 0;
    // The sentence edit dialog's two boxes take the current sentence's English and Chinese
    // (loading the dialog when it is not loaded).
    virtual void SetForm6Texts(const std::string& english, const std::string& chinese) = 0;
    // Start-up: the sentence edit dialog loaded and parked out of sight.
    virtual void LoadForm6() = 0;
    // The start and end times the voice-timing dialog hands to the lesson's save of them.
    std::string Form9Text3, Form9Text4;
    // The lesson loader on an empty custom lesson: the add-sentence dialog on PickBook and
    // PickIndex, the focus going into its English box.
    virtual void ShowAddSentenceForPick() = 0;
    // The add-phrase dialog, shown modeless and owned by the main window, on the current sentence.
    virtual void ShowAddPhrase() = 0;
    // The bulk import, shown modeless over the add-sentence dialog that opens it: closed, it
    // gives that dialog the keyboard back.
    virtual void ShowBulkImport(ui::Form& owner) = 0;
    // The English electronic voice's settings, centred on the screen.
    virtual void ShowEnglishVoiceSettings() = 0;

    // The dialogs of this subsystem, which its inside owns; a caller that reaches into one
    // includes the dialog's header (editing/sentence_edit_form.h, add_sentence_form.h, ...).
    virtual SentenceEditForm& Form6() = 0;
    virtual AddSentenceForm& Form8() = 0;
    virtual VoiceTimingForm& Form9() = 0;
    virtual BulkImportForm& Form10() = 0;
    virtual SplitForm& Form12() = 0;
    virtual PhraseForm& Form13() = 0;
    virtual CourseEditForm& Form14() = 0;

protected:
    Editing() = default;
};

// The editing subsystem of window `form`.
std::unique_ptr<Editing> MakeEditing(app::MainForm& form);

}  // namespace editing
