#pragma once
// The editing subsystem: the dialogs that change lessons and courses, and the tools menus
// that open them. Each dialog is made once and loaded afresh at every opening.
#include <memory>
#include <string>

namespace app {
class MainForm;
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
    explicit Editing(app::MainForm& form);
    ~Editing();
    Editing(const Editing&) = delete;
    Editing& operator=(const Editing&) = delete;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    void BindHandlers();

    // The tools entries: 1 volume, 2 voice engine, 6 add sentences, 7 electronic voice,
    // 8 real-voice timing, 10 course editing, 11 delete the sentence.
    void ytg_Click(int index);
    // The sentence-edit entries: 0 edit the sentence, 1 split it, 3 delete it.
    void SenEdit_Click(int index);
    // The sentence edit dialog's two boxes take the current sentence's English and Chinese
    // (loading the dialog when it is not loaded).
    void SetForm6Texts(const std::string& english, const std::string& chinese);
    // Start-up: the sentence edit dialog loaded and parked out of sight.
    void LoadForm6();
    // The start and end times the voice-timing dialog hands to the lesson's save of them.
    std::string Form9Text3, Form9Text4;
    // The lesson loader on an empty custom lesson: the add-sentence dialog on PickBook and
    // PickIndex, the focus going into its English box.
    void ShowAddSentenceForPick();
    // The add-phrase dialog, shown modeless and owned by the main window, on the current sentence.
    void ShowAddPhrase();
    // The bulk import, from the add-sentence dialog.
    void ShowBulkImport();
    // The English electronic voice's settings, centred on the screen.
    void ShowEnglishVoiceSettings();
    // The course edit dialog renamed custom book `from` -> `to`: every dialog bound to that
    // book follows it (book_rename.cpp).
    void FollowRenamedBook(const std::string& from, const std::string& to);

    SentenceEditForm& Form6() { return *form6_; }
    AddSentenceForm& Form8() { return *form8_; }
    VoiceTimingForm& Form9() { return *form9_; }
    BulkImportForm& Form10() { return *form10_; }
    SplitForm& Form12() { return *form12_; }
    PhraseForm& Form13() { return *form13_; }
    CourseEditForm& Form14() { return *form14_; }

private:
    app::MainForm& m;
    std::unique_ptr<SentenceEditForm> form6_;
    std::unique_ptr<AddSentenceForm> form8_;
    std::unique_ptr<VoiceTimingForm> form9_;
    std::unique_ptr<BulkImportForm> form10_;
    std::unique_ptr<SplitForm> form12_;
    std::unique_ptr<PhraseForm> form13_;
    std::unique_ptr<CourseEditForm> form14_;
};

}  // namespace editing
