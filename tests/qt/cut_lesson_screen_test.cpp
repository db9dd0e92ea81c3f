// A lesson file cut short, in the real window under openbox on a copy of the demo folder:
// the learner is told at start-up in a message naming the file, studies the sentences that
// were read, types a note through the X server and pages on; the note is refused in a
// message naming the file, and the file stays byte for byte. Screenshots of both messages
// and of the sentence studied go to test-artifacts.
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

#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/document.h"
#include "boxes_clicked_away.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "demo_copy_on_screen.h"
#include "keyboard_wait.h"
#include "main/program_session.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "modes/mode_table.h"
#include "platform/media_fixture.h"
#include "presenter/face.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "support/build_paths.h"
#include "support/window_manager.h"
#include "x_tools.h"

namespace qt_test {
namespace cut_lesson_screen_test {

namespace fs = std::filesystem;

constexpr const char* kCourse = "英语口语8000句";
constexpr const char* kFileName = "Book\\英语口语8000句\\1.dat";  // as a message names it
constexpr int kWholeRecords = 3;                                  // the file is cut inside the record after them

class CutLessonOnScreen : public DemoCopyOnScreen {
protected:
    void SetUp() override {
        CopyTheDemoUnderOpenbox("cut-lesson");
        if (HasFatalFailure() || IsSkipped()) return;
        lesson = root / "Book" / kCourse / "1.dat";
        const std::string whole = Slurp(lesson);
        const auto text = base::ReadDocumentText(lesson);
        ASSERT_TRUE(text);
        for (const auto record : content::SplitRecords(*text)) records.emplace_back(record);
        ASSERT_GT(records.size(), std::size_t(kWholeRecords)) << "the demo's lesson has too few sentences";
        // Cut in the middle of the record after the whole ones: past the mark that ends them.
        std::size_t mark = 0;
        for (int k = 0; k <= kWholeRecords; ++k) mark = whole.find('*', mark) + 1;
        const std::size_t next = whole.find('*', mark);
        ASSERT_NE(next, std::string::npos);
        cut = whole.substr(0, mark + (next - mark) / 2);
        std::ofstream(lesson, std::ios::binary | std::ios::trunc) << cut;
        StartTheProgram("cut-lesson-box");
    }

    static bool NoBoxOpen() { return BoxesClickedAway::NoneOpen(); }
    void Shot(const char* name) {
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(
            QString::fromStdString((ArtifactFolder() / name).string()));
    }

    fs::path lesson;
    std::string cut;
    std::vector<std::string> records;
};

TEST_F(CutLessonOnScreen, TheLearnerIsToldStudiesWhatWasReadAndTheFileStays) {
    app::MainForm& m = M();
    // Told once at start-up, by name.
    EXPECT_TRUE(SettleUntil([&] { return !watch->seen.empty() && NoBoxOpen(); })) << "no message was shown at start-up";
    const std::size_t toldAtStart = watch->seen.size();
    EXPECT_EQ(toldAtStart, 1u) << "not told exactly once at start-up";
    if (!watch->seen.empty()) {
        EXPECT_NE(watch->seen[0].text.find(kFileName), std::string::npos) << watch->seen[0].text;
        EXPECT_TRUE(watch->seen[0].dismissed) << "xdotool could not click the box's button";
    }

    // The sentences read are studied, one after the other.
    ASSERT_EQ(m.CurrentBook, kCourse);
    ASSERT_EQ(m.LessonIndex, 1);
    ASSERT_GE(m.AllSenCount, kWholeRecords);
    for (int i = 1; i <= kWholeRecords; ++i)
        EXPECT_EQ(m.lessonRecords.BasicLabel[i].Caption(), records[std::size_t(i - 1)]) << i;
    m.modes.TabImage_Click(modes::ModeSen);
    m.audio.VoicePause();
    ActivateMainWindow();
    for (int i = 2; i <= kWholeRecords; ++i) {
        ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", "Next"}));
        EXPECT_TRUE(SettleUntil([&] { return m.CurrentSentence == i; })) << "Page Down did not reach sentence " << i;
    }
    const ui::PictureBox* panel = modes::Row(modes::ModeSen).panel(m);
    EXPECT_TRUE(SettleUntil([&] {
        const QWidget* shown = w->WidgetOf(*panel);
        return panel->IsShown() && shown && shown->isVisible();
    })) << "the sentence panel never showed";
    Shot("cut-lesson-studied.png");

    // A note typed into sentence 2, then Page Down: refused by name, the file as it was.
    ASSERT_NO_FATAL_FAILURE(GiveTheNoteBoxTheKeyboard(2));
    ASSERT_TRUE(Tool({"xdotool", "type", "--delay", "30", "my note"}));
    EXPECT_TRUE(SettleUntil([&] { return m.sentenceNote.SenNoteText.Text() == "my note"; }))
        << "'" << m.sentenceNote.SenNoteText.Text() << "'";
    ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", "Next"}));
    EXPECT_TRUE(SettleUntil([&] { return watch->seen.size() > toldAtStart && NoBoxOpen(); }))
        << "the note was not refused with a message";
    if (watch->seen.size() > toldAtStart) {
        EXPECT_NE(watch->seen.back().text.find(kFileName), std::string::npos) << watch->seen.back().text;
    }
    EXPECT_TRUE(SettleUntil([&] { return m.CurrentSentence == 3; })) << "Page Down did not page on";
    EXPECT_TRUE(Slurp(lesson) == cut) << "the lesson file was written over: " << Slurp(lesson).size() << " bytes, "
                                      << cut.size() << " before";

    // The program goes on; ending it writes nothing over the lesson either.
    EXPECT_TRUE(w->isVisible());
    session.reset();
    EXPECT_TRUE(Slurp(lesson) == cut) << "the lesson file was written over when the program ended";
}

}  // namespace cut_lesson_screen_test
}  // namespace qt_test
