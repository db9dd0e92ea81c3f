// The verdicts of word dictation and reverse dictation in test mode, the sentence-complete
// banner of word dictation and the scoring rules.
#include <optional>
#include <string>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/face.h"
#include "content/lesson_title.h"
#include "content/menu_entries.h"
#include "content/record_edits.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/results_file.h"
#include "dictation/results_rules.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/verdict_rules.h"
#include "fillin/face.h"
#include "menus/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/sentence_note_controls.h"
#include "ui/guarded.h"

namespace dictation {
namespace {

constexpr std::string_view kSenWrongSound = "\\SETTING\\Sound\\SenWrong.wav";
constexpr double kBannerPadding = 180;

}  // namespace

void Inside::ShowBanner(int textIndex, int banner, int border, const std::string& text) {
    ui::Label& label = m.Label1[textIndex];
    label.SetCaption(text);
    ui::PictureBox& box = m.Picture7[banner];
    box.SetWidth(label.Width() + kBannerPadding * m.DpiRatio);
    ui::Guarded([&] { m.tabs.ModeShape[border].SetWidth(box.Width()); });
    box.SetVisible(true);
}

void Inside::SetWritePicture() {
    const bool last = !reading::CanStepForward(m);
    if (last)
        m.content.SenEndAction = std::string(EndActionText(content::ContentMenusOf(m.form2).AutoNextLesson.Checked()));
    ui::Label& label = m.dictationElements.WriteSenDoneText();
    label.SetCaption(WriteBannerText(m.fillin.FillSource, last, m.content.SenEndAction));
    ui::PictureBox& banner = m.dictationElements.WriteSenDoneTip();
    banner.SetWidth(label.Width() + kBannerPadding * m.DpiRatio);
    m.tabs.WriteSenDoneBorder().SetWidth(banner.Width());
}

void Inside::WriteResults() {
    if (!m.presenter.DictationPassMark.empty()) {
        // A sentence passed before moves on at once. The last sentence would move on to
        // itself again and again: there the banner stays and Space goes on.
        if (reading::CanStepForward(m)) m.reading.SenNextCommand_Click();
        return;
    }
    const std::string score = m.sentenceScore.SenFractionLabel.Caption();
    using M = app::MainControls;
    if (base::Val(score) < m.menus.SetFraction) {
        ShowBanner(dictation::DictationElements::kWriteSenDoneText, dictation::DictationElements::kWriteSenDoneTip,
                   dictation::DictationElements::kWriteSenDoneBorder, FailedText(score, m.menus.SetFraction));
        m.audio.PlayUiSound(kSenWrongSound);
        return;
    }
    PassSentence();
    if (m.presenter.DictationPassMark.empty()) return;  // not saved, so not passed (the learner was told)
    m.dictationElements.WriteSenDonePicture().SetVisible(true);
    const bool lessonDone = LessonAllPassed();
    const std::string text =
        lessonDone ? LessonDoneText(score) : PassedText(score, !reading::CanStepForward(m), m.content.SenEndAction);
    ShowBanner(dictation::DictationElements::kWriteSenDoneText, dictation::DictationElements::kWriteSenDoneTip,
               dictation::DictationElements::kWriteSenDoneBorder, text);
    if (lessonDone) MarkLessonFinished();
}

void Inside::BackResults() {
    if (!DictationMenusOf(m.form2).BackTestSet.Exists(1) || !DictationMenusOf(m.form2).BackTestSet[1].Checked()) return;
    // Only a sentence dictated in reverse dictation is judged: one merely shown in another
    // mode is neither passed nor written into its lesson file.
    if (m.ModeIndex != modes::ModeBack) return;
    if (!m.presenter.DictationPassMark.empty()) return;  // the banner keeps its text; Space goes on
    const std::string score = m.sentenceScore.SenFractionLabel.Caption();
    if (base::Val(score) < m.menus.SetFraction) {
        m.dictationElements.BackSenDoneText().SetCaption(FailedText(score, m.menus.SetFraction));
        m.audio.PlayUiSound(kSenWrongSound);
        return;
    }
    PassSentence();
    if (m.presenter.DictationPassMark.empty()) return;  // not saved, so not passed (the learner was told)
    m.dictationElements.BackSenDonePicture().SetVisible(true);
    const bool lessonDone = LessonAllPassed();
    m.dictationElements.BackSenDoneText().SetCaption(
        lessonDone ? LessonDoneText(score) : PassedText(score, !reading::CanStepForward(m), m.content.SenEndAction));
    if (lessonDone) MarkLessonFinished();
}

// A pass the lesson file cannot take is none: DictationPassMark stays empty and the record as it was,
// with the note kept for the next save; saving told the learner.
void Inside::PassSentence() {
    std::optional<std::string> before;  // the record as it was, when the pass changed it
    std::string note;
    if (m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) {
        // A "#" or "*" in the note would split the record: it is stored as its look-alike.
        note = content::CleanFieldText(m.sentenceNote.SenNoteText.Text());
        // The record and, while only key sentences show, its copy in the whole lesson.
        if (const auto passed = PassedRecord(m.lessonRecords.BasicLabel[m.CurrentSentence].Caption(), note)) {
            before = m.lessonRecords.BasicLabel[m.CurrentSentence].Caption();
            m.content.SetRecord(m.CurrentSentence, *passed);
        }
    }
    if (!m.content.SaveData() && before) {
        m.content.SetRecord(m.CurrentSentence, content::WithNote(*before, note).value_or(*before));
        return;
    }
    m.presenter.DictationPassMark = "1";
    int done = 0;
    const int count = int(base::Val(m.course.SenCountLabel.Caption()));
    for (int i = 1; i <= count && m.lessonRecords.BasicLabel.Exists(i); ++i)
        if (RecordDone(m.lessonRecords.BasicLabel[i].Caption())) ++done;
    m.course.WriteCountLabel.SetCaption(std::to_string(done));
    m.content.ShowTestProgress();
}

bool Inside::LessonAllPassed() const { return AllRecordsDone(m.content.WholeLessonRecords()); }

std::string Inside::LessonEntryTitle() const { return content::LessonTitleOfNode(m.course.TreeView1, m.NodeIndex); }

void Inside::StarLessonEntry() {
    const std::string title = LessonEntryTitle();
    if (title.empty()) return;  // no lesson of the tree is loaded
    // Read again rather than taken from memory: the file may have changed since the lesson
    // was loaded (a lesson renamed), and a file not read whole is left alone.
    const base::StoredDocument results = ReadCourseResults(m);
    if (!results.Exists()) return;  // no results file is made
    const std::string marked = MarkLessonEntry(results.text, m.LessonIndex, title, true);
    if (results.HasText()) m.content.LessonResultsData = marked;
    TellResults(RewriteResults(results, marked));
}

void Inside::MarkLessonFinished() {
    StarLessonEntry();
    ShowResults();
}

void Inside::MarkLessonIfAllPassed() {
    if (LessonAllPassed()) StarLessonEntry();
}

void Inside::LookTip_Click() {
    m.audio.VoicePause();
    m.env.Desktop().MsgBox(kScoringRules, ui::mb::Information, kScoringTitle);
}

}  // namespace dictation
