// A note typed through the X server into sentence 1 of the demo's first lesson, in the real
// window under openbox; then, outside the program, the lesson file removed or replaced by a
// link to the next lesson; then 下一句 and 退出 clicked. The learner is told once, in the
// message of that case; the note is in the document kept beside the lesson and lands on no
// other sentence; the removed file is not made again, the link stays a link and what it leads
// to stays byte for byte. Screenshots of the message go to test-artifacts.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/document.h"
#include "boxes_clicked_away.h"
#include "content/lesson_record.h"
#include "demo_copy_on_screen.h"
#include "keyboard_wait.h"
#include "main/program_session.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "reading/sentence_step_controls.h"
#include "server_clicks.h"
#include "support/build_paths.h"
#include "support/window_manager.h"
#include "x_tools.h"

namespace qt_test {
namespace lesson_gone_screen_test {

namespace fs = std::filesystem;

constexpr const char* kCourse = "英语口语8000句";
constexpr const char* kTyped = "ournote";
constexpr const char* kKeptName = "1.dat.我的改动.rtf";

struct Outside {
    const char* id;
    bool link;         // 1.dat replaced by a link to 2.dat; else removed
    const char* told;  // the whole message
};
const Outside kOutside[] = {
    {"Removed", false,
     "文件“Book\\英语口语8000句\\1.dat”没有保存：它在程序之外被删除了，程序没有重新建立它。这次的改动没有写入。"
     "你的改动没有丢失：整课连同你的改动另存在了同一文件夹的“1.dat.我的改动.rtf”里，可以打开它查看。"},
    {"ReplacedByALinkToTheNextLesson", true,
     "文件“Book\\英语口语8000句\\1.dat”没有保存：它在程序之外被换成了一个链接，为了不改动链接和它指向的文件，没有改写它。"
     "文件保持原样，这次的改动没有写入。"
     "你的改动没有丢失：整课连同你的改动另存在了同一文件夹的“1.dat.我的改动.rtf”里，可以打开它查看。"},
};

class LessonGoneOnScreen : public DemoCopyOnScreen, public ::testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override {
        CopyTheDemoUnderOpenbox("lesson-gone");
        if (HasFatalFailure() || IsSkipped()) return;
        folder = root / "Book" / kCourse;
        nextLesson = Slurp(folder / "2.dat");
        StartTheProgram(std::string("lesson-gone-") + kOutside[GetParam()].id);
    }

    // The first record of the document kept beside the lesson; empty when there is none.
    std::string KeptFirstRecord() const {
        const auto text = base::ReadDocumentText(folder / kKeptName);
        if (!text) return "";
        const auto records = content::SplitRecords(*text);
        return records.empty() ? "" : std::string(records[0]);
    }
    // The lesson file as the outside left it, and what a link there leads to.
    void ExpectLeftAsTheOutsideMadeIt(const Outside& outside, const char* when) {
        const fs::path lesson = folder / "1.dat";
        if (outside.link) {
            EXPECT_TRUE(fs::is_symlink(lesson)) << "the link became a plain file " << when;
            EXPECT_TRUE(Slurp(folder / "2.dat") == nextLesson) << "the lesson the link leads to was written " << when;
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(lesson))) << "the removed lesson was made again " << when;
        }
    }

    fs::path folder;
    std::string nextLesson;
};

TEST_P(LessonGoneOnScreen, TheNoteIsKeptBesideAndTheLearnerToldWhatHappened) {
    const Outside& outside = kOutside[GetParam()];
    app::MainForm& m = M();
    ASSERT_EQ(m.CurrentBook, kCourse);
    ASSERT_EQ(m.LessonIndex, 1);
    ASSERT_GE(m.AllSenCount, 2);
    m.modes.TabImage_Click(modes::ModeSen);
    m.audio.VoicePause();
    ASSERT_NO_FATAL_FAILURE(GiveTheNoteBoxTheKeyboard(1));
    ASSERT_TRUE(Tool({"xdotool", "type", "--delay", "30", kTyped}));
    ASSERT_TRUE(SettleUntil([&] { return m.sentenceNote.SenNoteText.Text() == kTyped; }))
        << "'" << m.sentenceNote.SenNoteText.Text() << "'";

    // Outside the program, as a learner's file manager or shell does it.
    const fs::path lesson = folder / "1.dat";
    fs::remove(lesson);
    if (outside.link) fs::create_symlink("2.dat", lesson);

    ASSERT_TRUE(ClickThroughServer(MiddleOnScreen(*w, m.sentenceSteps.SenNextCommand)));
    EXPECT_TRUE(SettleUntil([&] { return !watch->seen.empty() && BoxesClickedAway::NoneOpen(); }))
        << "the learner was not told";
    ASSERT_EQ(watch->seen.size(), 1u);
    EXPECT_EQ(watch->seen[0].text, outside.told) << watch->seen[0].shot;
    EXPECT_TRUE(watch->seen[0].dismissed) << "xdotool could not click the box's button";
    const std::string kept = KeptFirstRecord();
    EXPECT_EQ(content::AnnoField(kept), kTyped) << "the note is not in " << kKeptName << ": " << kept;
    EXPECT_EQ(content::PlainEnglish(content::SentenceEnglish(kept)), "Good morning, how are you?");
    ExpectLeftAsTheOutsideMadeIt(outside, "by the note's store");
    // The message took the press that stored the note (its release went to no window); the
    // learner goes on with Page Down, with no second message. (A click on 下一句 right after
    // such a message is at times taken by the front end as the double-click of that press.)
    if (m.CurrentSentence == 1) {
        ActivateMainWindow();
        ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", "Next"}));
    }
    EXPECT_TRUE(SettleUntil([&] { return m.CurrentSentence == 2; }))
        << "Page Down did not go on: " << m.CurrentSentence;
    EXPECT_EQ(watch->seen.size(), 1u) << watch->seen.back().text;

    // 退出, clicked: nothing more to tell, nothing written over the lesson.
    ASSERT_TRUE(ClickThroughServer(MiddleOnScreen(*w, m.windowFrame.ExitCommand)));
    EXPECT_TRUE(SettleUntil([&] { return !m.IsLoaded(); })) << "退出 did not close the window";
    EXPECT_EQ(watch->seen.size(), 1u) << watch->seen.back().text;
    ExpectLeftAsTheOutsideMadeIt(outside, "at the exit");
    EXPECT_EQ(content::AnnoField(KeptFirstRecord()), kTyped);
    EXPECT_FALSE(fs::exists(folder / "1.dat.我的改动-2.rtf")) << "the change was kept twice";
}

INSTANTIATE_TEST_SUITE_P(EachOutsideChange, LessonGoneOnScreen, testing::Range(std::size_t(0), std::size(kOutside)),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::string(kOutside[info.param].id);
                         });

}  // namespace lesson_gone_screen_test
}  // namespace qt_test
