#pragma once
// The inside of the editing subsystem: the dialogs that change lessons and courses, and
// the tools menus that open them, for editing's own files and tests. Each dialog is made
// once and loaded afresh at every opening. Other subsystems call it through
// editing/face.h.
#include <memory>
#include <string>

#include "editing/face.h"

namespace editing {

class Inside final : public Editing {
public:
    explicit Inside(app::MainForm& form);
    ~Inside() override;

    // The face's procedures.
    void BindHandlers() override;
    void ytg_Click(int index) override;
    void SenEdit_Click(int index) override;
    void SetForm6Texts(const std::string& english, const std::string& chinese) override;
    void LoadForm6() override;
    void ShowAddSentenceForPick() override;
    void ShowAddPhrase() override;
    void ShowBulkImport(ui::Form& owner) override;
    void ShowEnglishVoiceSettings() override;

    SentenceEditForm& Form6() override { return *form6_; }
    AddSentenceForm& Form8() override { return *form8_; }
    VoiceTimingForm& Form9() override { return *form9_; }
    BulkImportForm& Form10() override { return *form10_; }
    SplitForm& Form12() override { return *form12_; }
    PhraseForm& Form13() override { return *form13_; }
    CourseEditForm& Form14() override { return *form14_; }

    // The course edit dialog renamed custom book `from` -> `to`: every dialog bound to that
    // book follows it (book_rename.cpp).
    void FollowRenamedBook(const std::string& from, const std::string& to);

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

// The inside of `editing`, which MakeEditing built (for editing's own tests).
inline Inside& InsideOf(Editing& editing) { return static_cast<Inside&>(editing); }

}  // namespace editing
