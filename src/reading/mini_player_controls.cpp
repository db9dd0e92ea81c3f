// The mini player's menu commands and its advance after a sentence's readings.
#include <filesystem>

#include "app/controls/audio_timers.h"
#include "app/controls/book_count.h"
#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/face.h"
#include "content/recording_rule.h"
#include "modes/face.h"
#include "reading/mini_player_menu.h"
#include "reading/reading.h"
#include "ui/guarded.h"

namespace reading {

// The menu caption is the state: it names the move to make, and a caption other than these three
// does nothing.
void Inside::MiniNext_Click() {
    const std::string& caption = MiniPlayerMenuOf(m.form2).MiniNext.Caption();
    if (caption == "下一句") SenNextCommand_Click();
    else if (caption == "下一课") SenBegainCommand_Click();
    else if (caption == "首句") GoToFirstSentence();
}

// The caption names what a click will do, so "暂停" means the reading is running. Pausing stops both
// timers before the voice; resuming starts only ReadTimer here.
void Inside::MiniPause_Click() {
    if (MiniPlayerMenuOf(m.form2).MiniPause.Caption() == "暂停") {
        MiniPlayerMenuOf(m.form2).MiniPause.SetCaption("继续");
        m.audioTimers.Timer12.SetEnabled(false);
        m.audioTimers.ReadTimer.SetEnabled(false);
        ui::Guarded([&] { m.audio.VoicePause(); });
    } else {
        MiniPlayerMenuOf(m.form2).MiniPause.SetCaption("暂停");
        // Goes on from where it was paused; the watcher counts the sentence's end.
        ui::Guarded([&] { m.audio.VoicePlay(); });
        m.audioTimers.ReadTimer.SetEnabled(true);
    }
}

// Acts only when the readings done equal the chosen count exactly. Before the last sentence it
// steps on; at the last one MiniNextLesson decides between starting over (0) and loading another
// lesson.
void Inside::MiniNextSen() {
    if (m.CurrentReadCount != m.modes.MiniReadCount) return;
    if (m.CurrentSentence < LastSentence()) {
        SenNextCommand_Click();
        return;
    }
    if (m.MiniNextLesson == 0) {
        GoToFirstSentence();
        return;
    }
    m.content.StorePendingNote();
    m.LessonIndex += 1;
    // LessonIndex is already raised here, which the + 2 allows for: from lesson 12 at node 40 it
    // is 13, and 40 - 13 + 2 = 29, eleven nodes back.
    if (NextLessonExists()) m.NodeIndex += 1;
    else m.NodeIndex = m.NodeIndex - m.LessonIndex + 2;  // lesson 1 of the same course
    if (m.NodeIndex >= 1 && m.NodeIndex <= m.course.TreeView1.NodeCount()) {
        m.course.TreeView1.SetSelectedItem(&m.course.TreeView1.NodeAt(m.NodeIndex));
    }
    m.content.GetNodeLesson();
    if (m.content.KeySenOnly == 1) ToggleKeySentenceFilter();
    m.content.LoadDataAt(1);
    m.loaderTimers.SetFocusTimer.SetEnabled(true);
}

// Expects LessonIndex to be raised already. The lesson must be within the book's count and its
// file present; with the error code a failed file check gives false instead of throwing.
bool Inside::NextLessonExists() const {
    if (m.LessonIndex > static_cast<int>(base::Val(m.bookCount.BookLessonCountLabel.Caption()))) return false;
    const auto relative = content::LessonFilePath(m.CurrentBook, m.LessonIndex);
    if (!relative) return false;
    const auto path = m.programFolder.Resolve(*relative);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace reading
