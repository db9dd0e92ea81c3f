/*
 * Builds the editing dialogs once for a main window and keeps them for its own lifetime, so every
 * opening shows the same objects again. The two checks at the end each show their own message, but
 * their results have opposite senses: RefusedUnderKeySentenceFilter returns true to stop the
 * caller, CheckPickTarget returns true to let it go on.
 */
#include "editing/editing.h"

#include "app/main_form.h"
#include "audio/face.h"
#include "audio/voice_windows.h"
#include "content/face.h"
#include "content/recording_rule.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/course_edit_form.h"
#include "editing/editing_texts.h"
#include "editing/phrase_form.h"
#include "editing/sentence_edit_form.h"
#include "editing/split_form.h"
#include "editing/voice_timing_form.h"
#include "ui/guarded.h"

namespace editing {

std::unique_ptr<Editing> MakeEditing(app::MainForm& form) { return std::make_unique<Inside>(form); }

Inside::Inside(app::MainForm& form)
    : m(form),
      form6_(std::make_unique<SentenceEditForm>(form.env, form)),
      form8_(std::make_unique<AddSentenceForm>(form.env, form)),
      form9_(std::make_unique<VoiceTimingForm>(form.env, form)),
      form10_(std::make_unique<BulkImportForm>(form.env, form)),
      form12_(std::make_unique<SplitForm>(form.env, form)),
      form13_(std::make_unique<PhraseForm>(form.env, form)),
      form14_(std::make_unique<CourseEditForm>(form.env, form)) {}

// Defined here because the unique_ptr members need complete dialog types to destroy them, and the
// header sees forward declarations alone.
Inside::~Inside() = default;

void Inside::SetForm6Texts(const std::string& english, const std::string& chinese) {
    // Loading comes before filling, and a dialog that is already loaded is not loaded a second
    // time.
    if (!form6_->IsLoaded()) form6_->Load();
    form6_->Fill(english, chinese);
}

void Inside::LoadForm6() {
    if (!form6_->IsLoaded()) form6_->Load();
    form6_->SetTop(SentenceEditForm::kParkedTop);
}

void Inside::ShowAddSentenceForPick() {
    form8_->Show(false, &m);
    form8_->PreselectPick();
}

void Inside::ShowAddPhrase() { form13_->Show(false, &m); }

// The owner is the form passed in, not the main window as for the other dialogs shown here.
void Inside::ShowBulkImport(ui::Form& owner) { form10_->Show(false, &owner); }

void Inside::ShowEnglishVoiceSettings() {
    ui::Guarded([&] { m.audio.Form7.ShowCentred(&m); });
}

bool RefusedUnderKeySentenceFilter(app::MainForm& m) {
    if (m.content.KeySenOnly != 1) return false;
    m.env.Desktop().MsgBox(kChangeWhileFiltered, ui::mb::Information, kTipTitle);
    return true;
}

bool CheckPickTarget(app::MainForm& m) {
    constexpr int kLessonsPerBook = 100;
    const content::Content& c = m.content;
    const bool book = m.PickBook == c.NewBook1 || m.PickBook == c.NewBook2 || m.PickBook == c.NewBook3;
    // Lessons count from 1: indexes 1 and 100 pass, 0 and 101 are refused.
    if (!book || c.PickIndex < 1 || c.PickIndex > kLessonsPerBook) {
        m.env.Desktop().MsgBox(kNoPickTarget, ui::mb::Information, kTipTitle);
        return false;
    }
    // Reached with an index already in range; no path here is reported as a title that cannot be
    // used.
    if (!content::LessonFilePath(m.PickBook, c.PickIndex)) {
        m.env.Desktop().MsgBox(kUnusableBookTitle, ui::mb::Information, kTipTitle);
        return false;
    }
    return true;
}

}  // namespace editing
