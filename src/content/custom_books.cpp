// Custom books: the lesson that has just received a sentence is opened at it, and the
// voice-timing dialog's times are stored into the current sentence.
#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "content/content.h"
#include "content/content_elements.h"
#include "content/record_edits.h"
#include "editing/face.h"
#include "fillin/face.h"
#include "layout/face.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "ui/guarded.h"

namespace content {

void Inside::OpenPick() {
    LoadPickNode();
    // The book is found by its title in the tree, so a renamed or missing book never
    // opens a lesson of another course.
    const int book = CourseNodeTitled(m.PickBook);
    if (book == 0 || PickIndex < 1 || PickIndex > m.course.TreeView1.NodeAt(book).ChildCount()) return;
    m.NoteReadSen = true;
    SwitchKeySenFilterOffQuietly();
    m.contentElements.NoteImportTip().SetVisible(false);
    ui::Guarded([&] { m.audio.VoicePause(); });
    // The lesson opens in the full text: a mini player standing would keep the old lesson's
    // sentence over the window.
    if (m.ModeIndex == modes::ModeMini) ui::Guarded([&] { m.reading.MiniClose(); });
    m.NodeIndex = book + PickIndex;
    GetNodeLesson();
    m.ModeIndex = modes::ModeAll;
    for (int i = 1; i <= m.course.TreeView1.NodeCount(); ++i) m.course.TreeView1.NodeAt(i).SetExpanded(false);
    SelectNode(m.NodeIndex);
    m.audio.InputLoad = 1;
    LoadDataAt(1);
    m.audio.InputLoad = 0;
    m.CurrentSentence = m.AllSenCount;
    ui::Guarded([&] { m.presenter.ShowCurrentSen(); });
    // The practice word follows the sentence shown, as after every sentence step: the
    // load chose it in sentence 1.
    ui::Guarded([&] { m.fillin.GetWord(); });
    ui::Guarded([&] { m.reading.SenPlayCommand_Click(); });
    ui::Guarded([&] { m.modes.SetModeFocus(); });
    ui::Guarded([&] { m.SetDat(); });
    MoveToFullTextTab();
    ui::Guarded([&] { m.layout.MainSen(); });
    ui::Guarded([&] { m.layout.AllSen(); });
}

void Inside::SavePickSound() {
    std::string& start = m.editing.Form9Text3;
    if (start == "0" && m.CurrentSentence == 1) start = "0.01";
    if (!m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) return;
    const auto record = WithTimes(m.lessonRecords.BasicLabel[m.CurrentSentence].Caption(), CleanFieldText(start),
                                  CleanFieldText(m.editing.Form9Text4));
    if (!record) return;
    const std::string before = m.lessonRecords.BasicLabel[m.CurrentSentence].Caption();
    SetRecord(m.CurrentSentence, *record);
    // Times the file did not take stay out of the lesson too (the learner was told why).
    if (!SaveData()) SetRecord(m.CurrentSentence, before);
}

}  // namespace content
