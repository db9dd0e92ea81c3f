/*
 * Ties a dialog to the lesson and sentence it was opened on, and writes a changed sentence back by
 * rewriting its whole lesson. A binding is a copy of the main window's state, compared with the
 * live state just before an edit. A pending note has to be taken in before that comparison,
 * because storing it changes the record.
 */
#include "editing/sentence_binding.h"

#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "content/face.h"
#include "content/record_edits.h"

namespace editing {

LessonBinding LessonBinding::Current(const app::MainForm& m) { return {m.CurrentBook, m.LessonIndex}; }

bool LessonBinding::StillLoaded(const app::MainForm& m) const {
    return m.CurrentBook == book && m.LessonIndex == lesson;
}

void LessonBinding::FollowRenamedBook(const std::string& from, const std::string& to) {
    if (book == from) book = to;
}

SentenceBinding SentenceBinding::Current(const app::MainForm& m) {
    SentenceBinding b{LessonBinding::Current(m), m.CurrentSentence, ""};
    // Without a record for the sentence the text stays empty, and StillCurrent refuses for as long
    // as none exists.
    if (m.lessonRecords.BasicLabel.Exists(m.CurrentSentence))
        b.record = m.lessonRecords.BasicLabel[m.CurrentSentence].Caption();
    return b;
}

bool SentenceBinding::StillCurrent(const app::MainForm& m) const {
    return lesson.StillLoaded(m) && m.CurrentSentence == sentence && m.lessonRecords.BasicLabel.Exists(sentence) &&
           m.lessonRecords.BasicLabel[sentence].Caption() == record;
}

void SentenceBinding::TakePendingNote(app::MainForm& m) {
    m.content.StorePendingNote();
    if (!lesson.StillLoaded(m) || m.CurrentSentence != sentence || !m.lessonRecords.BasicLabel.Exists(sentence)) return;
    const std::string now = m.lessonRecords.BasicLabel[sentence].Caption();
    const auto withoutNote = [](const std::string& r) { return content::WithNote(r, ""); };
    // The first test matters: two records that WithNote cannot handle would both give nothing and
    // compare as equal.
    if (withoutNote(now) && withoutNote(now) == withoutNote(record)) record = now;
}

bool RewriteSentence(app::MainForm& m, int sentence, const std::vector<std::string>& replacement) {
    std::vector<std::string> records;
    for (int i = 1; i <= m.AllSenCount && m.lessonRecords.BasicLabel.Exists(i); ++i) {
        // The replacement may hold several records: two for sentence 3 become sentences 3 and 4,
        // and the later ones move up by one.
        if (i != sentence) records.push_back(m.lessonRecords.BasicLabel[i].Caption());
        else records.insert(records.end(), replacement.begin(), replacement.end());
    }
    if (!m.content.WriteLessonRecords(records)) return false;
    m.content.LoadDataAt(sentence);
    return true;
}

}  // namespace editing
