// A custom book renamed by the course edit dialog while other dialogs stand open on it:
// each keeps working on the same lesson and sentence under the book's new title, instead of
// refusing its next action as if the learner had gone to another lesson.
#include "app/main_form.h"
#include "content/face.h"
#include "editing/add_sentence_form.h"
#include "editing/editing.h"
#include "editing/phrase_form.h"
#include "editing/split_form.h"
#include "editing/voice_timing_form.h"
#include "ui/guarded.h"

namespace editing {

void Inside::FollowRenamedBook(const std::string& from, const std::string& to) {
    form8_->FollowRenamedBook(from, to);
    form9_->FollowRenamedBook(from, to);
    form12_->FollowRenamedBook(from, to);
    form13_->FollowRenamedBook(from, to);
}

void AddSentenceForm::FollowRenamedBook(const std::string& from, const std::string& to) {
    shown_.FollowRenamedBook(from, to);
    if (!IsLoaded()) return;  // the next opening fills the lists afresh
    const LessonBinding shown = shown_;
    ListBooks(shown.book);
    if (shown.book != to) return;
    // The book's lesson titles from its list under the new name (the same step may have
    // retitled a lesson), the lesson shown chosen again: its click makes it the pick, as the
    // learner's choice did, and the binding stays the one carried over.
    FillLessonList(to);
    const int position = shown.lesson - 1;
    if (position >= 0 && position < Combo1.ListCount()) ui::Guarded([&] { Combo1.SetListIndex(position); });
    shown_ = shown;
}

void VoiceTimingForm::FollowRenamedBook(const std::string& from, const std::string& to) {
    openedOn_.FollowRenamedBook(from, to);
    shown_.FollowRenamedBook(from, to);
}

}  // namespace editing
