// The way out: the three files first, then the windows in their order, then the end of the
// program; once, however it is asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "app/startup_fixture.h"
#include "audio/face.h"
#include "audio/voice_windows.h"
#include "menus/form2.h"
#include "scores/face.h"
#include "scores/stat_counter_controls.h"
#include "support/recordings.h"
#include "video/subtitle_window.h"
#include "video/video_form.h"

namespace app_test {
namespace exit_test {

using testing_support::ProgramFixture;

// Records the windows' unloads in order, with whether the settings file was there then.
struct UnloadLog {
    std::vector<std::string> order;
    bool filesBeforeEveryUnload = true;
};

void Watch(app::MainForm& m, const ProgramFixture& fx, UnloadLog& log) {
    for (const auto& w : m.ExitOrder()) {
        w.window->OnUnload = [&log, &fx, name = std::string(w.name), old = std::move(w.window->OnUnload)](int& cancel) {
            log.order.push_back(name);
            for (const char* file : {"\\SETTING\\SetFile.dat", "\\SETTING\\StudyData.dat", "\\SETTING\\WordData.dat"})
                if (!std::filesystem::exists(fx.Path(file))) log.filesBeforeEveryUnload = false;
            if (old) old(cancel);
        };
    }
}

// Every window of the program loaded, as after a while of use.
void LoadEveryWindow(app::MainForm& m) {
    for (const auto& w : m.ExitOrder()) w.window->Load();
}

TEST(Exit, WritesTheFilesThenUnloadsEveryLoadedWindowInOrderThenEnds) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    m.Load();
    LoadEveryWindow(m);
    UnloadLog log;
    Watch(m, fx, log);
    m.scores.StudyDataText = "*英语口语8000句~1~1*";
    m.windowFrame.ExitCommand.Click();
    EXPECT_TRUE(log.filesBeforeEveryUnload);
    EXPECT_EQ(log.order, (std::vector<std::string>{"Form1",  "VideoForm", "Form2",  "AudioRecorder", "Form3",
                                                   "Form4",  "Form19",    "Form5",  "Form6",         "Form7",
                                                   "Form8",  "Form9",     "Form10", "Form11",        "Form12",
                                                   "Form13", "Form14",    "Form15", "Form16",        "DownLoadForm"}));
    for (const auto& w : m.ExitOrder()) EXPECT_FALSE(w.window->IsLoaded()) << w.name;
    EXPECT_EQ(fx.env.services.endRequests, 1);
    WrittenFields(fx);
    EXPECT_EQ(fx.ReadDocument("\\SETTING\\StudyData.dat"), "*英语口语8000句~1~1*");
    // The main window's timers are gone with it.
    EXPECT_TRUE(m.WasUnloaded());
}

TEST(Exit, WindowsNeverLoadedArePassedOver) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    m.Load();
    UnloadLog log;
    Watch(m, fx, log);
    const bool videoLoaded = m.audio.videoForm.IsLoaded();
    m.ExitCommand_Click();
    std::vector<std::string> expected{"Form1"};
    if (videoLoaded) expected.push_back("VideoForm");
    expected.push_back("Form2");
    expected.push_back("Form6");   // the sentence edit dialog, loaded by the first sentence shown
    expected.push_back("Form15");  // the subtitle window, loaded hidden by every start
    EXPECT_EQ(log.order, expected);
    EXPECT_EQ(fx.env.services.endRequests, 1);
}

// The window manager's close takes the same way out, once: the files are written once and
// the program ends; a second request changes nothing.
TEST(Exit, AWindowManagerCloseTakesTheSameWayOutOnce) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    m.Load();
    LoadEveryWindow(m);
    UnloadLog log;
    Watch(m, fx, log);
    m.Unload();  // as the window manager's close does
    EXPECT_EQ(fx.env.services.endRequests, 1);
    EXPECT_TRUE(log.filesBeforeEveryUnload);
    EXPECT_EQ(log.order.size(), 20u);
    EXPECT_EQ(std::count(log.order.begin(), log.order.end(), "Form1"), 1);
    std::filesystem::remove(fx.Path("\\SETTING\\SetFile.dat"));
    m.ExitCommand_Click();  // the session ending afterwards
    m.Unload();
    EXPECT_FALSE(std::filesystem::exists(fx.Path("\\SETTING\\SetFile.dat"))) << "written once";
    EXPECT_EQ(fx.env.services.endRequests, 1);
}

TEST(Exit, AnUnwritableSettingFolderStillEnds) {
    ProgramFixture fx;
    testing_support::InstallRecording(fx, "\\Sound\\英语口语8000句\\1.mp3");  // start-up opens it
    app::MainForm& m = fx.Form();
    m.Load();
    LoadEveryWindow(m);
    std::filesystem::remove_all(fx.Path("\\SETTING"));
    fx.WriteBytes("\\SETTING", "a file where the folder was");
    fx.env.services.boxes.clear();
    m.ExitCommand_Click();
    for (const auto& w : m.ExitOrder()) EXPECT_FALSE(w.window->IsLoaded()) << w.name;
    EXPECT_EQ(fx.env.services.endRequests, 1);
    ASSERT_EQ(fx.env.services.boxes.size(), 1u) << "the learner is told the settings were not saved";
    EXPECT_NE(fx.env.services.boxes[0].prompt.find("SetFile.dat"), std::string::npos);
}

// The window closed (or the session ended) while a start-up notice waits: the fields start-up
// has not put back yet are saved as they were read, not as the window began, and start-up
// goes no further. Before the settings are read nothing is written at all.
TEST(Exit, AnExitDuringStartUpSavesTheFieldsNotYetRestoredAsTheyWereRead) {
    const std::map<int, std::string> saved = {{41, "1"},    {49, "2"},    {61, "2"},    {67, "3"},
                                              {68, "1500"}, {73, "5000"}, {74, "3000"}, {75, "700"}};
    const struct {
        const char* what;
        int step;    // the exit comes before this step
        bool close;  // the window manager's close, else the session's end
    } cases[] = {{"the download notice, closed", 29, true},
                 {"the key-sentence notice, session end", 32, false},
                 {"the key-sentence notice, closed", 32, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFixture fx;
        fx.WriteSettings(saved);
        fx.WriteDocument("\\SETTING\\StudyData.dat", "*英语口语8000句~1~1*");
        app::MainForm& m = fx.Form();
        int lastStep = 0;
        m.OnStartUpStep = [&](int step) {
            lastStep = step;
            if (step != c.step) return;
            if (c.close) m.Unload();
            else m.ExitCommand_Click();
        };
        m.Load();
        EXPECT_EQ(lastStep, c.step) << "no step after the exit";
        EXPECT_EQ(fx.env.services.endRequests, 1);
        const Fields written = WrittenFields(fx);
        for (const auto& [k, value] : saved) EXPECT_EQ(written[std::size_t(k)], value) << "field " << k;
        EXPECT_EQ(fx.ReadDocument("\\SETTING\\StudyData.dat"), "*英语口语8000句~1~1*");
    }
    {
        SCOPED_TRACE("before the settings are read");
        ProgramFixture fx;
        fx.WriteSettings(saved);
        const auto settings = fx.ReadBytes("\\SETTING\\SetFile.dat");
        app::MainForm& m = fx.Form();
        m.OnStartUpStep = [&](int step) {
            if (step == 10) m.Unload();
        };
        m.Load();
        EXPECT_EQ(fx.env.services.endRequests, 1);
        EXPECT_EQ(fx.ReadBytes("\\SETTING\\SetFile.dat"), settings);
    }
}

// What the exit writes brings the next start back to the same place.
TEST(Exit, TheNextStartReadsWhatTheExitWrote) {
    ProgramFixture fx;
    fx.platform.handles.calendar->today = {2024, 5, 6};
    {
        app::MainForm& m = fx.Form();
        m.Load();
        m.statCounters.StatWordReadsTotal.SetCaption("31");
        m.ExitCommand_Click();
    }
    ProgramFixture again(fx.Root(), 0);
    again.platform.handles.calendar->today = {2024, 5, 7};
    app::MainForm& next = again.Form();
    next.Load();
    EXPECT_EQ(next.statCounters.StatWordReadsTotal.Caption(), "31");
    EXPECT_EQ(next.FirstDay, "2024/5/6");
    EXPECT_EQ(next.scores.StudyDate, 2);
}

}  // namespace exit_test
}  // namespace app_test
