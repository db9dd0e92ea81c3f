// The three files the exit writes (the settings, the study data, the word data) when one
// of them is there but could not be read whole: start-up says so once, naming it and why,
// keeps what it could read, and the exit leaves that file as it was, says so by name, and
// still saves the others.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "app/startup_fixture.h"
#include "app/stored_file_bounds.h"
#include "base/document.h"
#include "dictionary/face.h"
#include "scores/face.h"
#include "scores/stat_counter_controls.h"
#include "support/recordings.h"
#include "support/unprivileged.h"
#include "support/unread_files.h"

namespace app_test {
namespace exit_files_kept_test {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing_support::ProgramFixture;

constexpr const char* kStudyData = "\\SETTING\\StudyData.dat";
constexpr const char* kWordData = "\\SETTING\\WordData.dat";
constexpr const char* kSetFile = "\\SETTING\\SetFile.dat";

struct ExitFile {
    const char* path;
    std::string text;      // what it holds when whole
    std::uintmax_t bound;  // the largest file of its kind
};

const std::vector<ExitFile>& ExitFiles() {
    static const std::vector<ExitFile> files = {
        {kStudyData, "*21*31*41*99*", app::kStudyDataFileBound},
        {kWordData, "*apple*pear*look after*", app::kWordDataFileBound},
        {kSetFile, SettingsLineWith({{41, "1"}, {68, "1500"}}), app::kSettingsFileBound},
    };
    return files;
}

constexpr const char* kNotReadWhole = "这个文件打开时没有完整读出";
constexpr const char* kOutside = "程序文件夹之外";

// The file itself, not where a link on it leads.
fs::path InFolder(const ProgramFixture& fx, const char* path) {
    return fx.Root() / "SETTING" / std::string(path).substr(std::string_view("\\SETTING\\").size());
}

// A program folder whose first lesson has its recording, so that start-up has nothing else
// to tell.
struct Folder : ProgramFixture {
    Folder() { testing_support::InstallRecording(*this, "\\Sound\\英语口语8000句\\1.mp3"); }
};

std::string Name(const char* path) { return std::string(path).substr(1); }  // as the messages name it

// Which file stands at the path: an atomic save puts a new one there.
ino_t InodeOf(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(ExitFilesKept, AFileNotReadWholeIsToldAtStartAndKeptAtTheExitWhileTheOthersAreSaved) {
    for (const ExitFile& file : ExitFiles()) {
        for (const testing_support::UnreadFileKind& kind : testing_support::UnreadFileKinds()) {
            SCOPED_TRACE(std::string(file.path) + ", " + kind.name);
            Folder fx;
            testing_support::OutsideFolder outside;
            std::vector<ino_t> others;
            for (const ExitFile& other : ExitFiles())
                if (other.path != file.path) {
                    fx.WriteDocument(other.path, other.text);
                    others.push_back(InodeOf(InFolder(fx, other.path)));
                }
            kind.make(InFolder(fx, file.path), file.text, file.bound, outside.path());
            const std::string before = testing_support::StandingAt(InFolder(fx, file.path));
            app::MainForm& m = fx.Form();
            m.Load();
            ASSERT_EQ(fx.env.services.boxes.size(), 1u) << "told once at start";
            const std::string& told = fx.env.services.boxes[0].prompt;
            EXPECT_NE(told.find("“" + Name(file.path) + "”没有完整读出"), std::string::npos) << told;
            EXPECT_NE(told.find(kind.reason), std::string::npos) << told;
            for (const ExitFile& other : ExitFiles())
                if (other.path != file.path) EXPECT_EQ(told.find(Name(other.path)), std::string::npos) << told;
            EXPECT_GT(m.AllSenCount, 0) << "a lesson is open";

            m.scores.StudyDataText += "55*";
            m.scores.WordDataText += "fresh*";
            m.windowFrame.ExitCommand.Click();
            ASSERT_EQ(fx.env.services.boxes.size(), 2u) << "the exit tells of the file it kept";
            const std::string& exitNotice = fx.env.services.boxes[1].prompt;
            EXPECT_NE(exitNotice.find("“" + Name(file.path) + "”没有保存"), std::string::npos) << exitNotice;
            // The folder refuses the path of a link out, and the exit says so; of any other
            // file, that it was not read whole.
            const bool linkOut = std::string_view(kind.reason) == kOutside;
            EXPECT_NE(exitNotice.find(linkOut ? kOutside : kNotReadWhole), std::string::npos) << exitNotice;
            EXPECT_EQ(exitNotice.find("未知原因"), std::string::npos) << exitNotice;
            EXPECT_EQ(testing_support::StandingAt(InFolder(fx, file.path)), before) << "kept as it was";
            std::size_t i = 0;
            for (const ExitFile& other : ExitFiles()) {
                if (other.path == file.path) continue;
                EXPECT_EQ(exitNotice.find(Name(other.path)), std::string::npos) << exitNotice;
                EXPECT_NE(InodeOf(InFolder(fx, other.path)), others[i++]) << other.path << " saved";
            }
        }
    }
}

// What could be read of a study or word data file read only in part is used: its keys are
// counted and a key studied again is not counted twice.
TEST(ExitFilesKept, TheKeysReadOfADataFileReadInPartAreCounted) {
    Folder fx;
    const std::string whole = base::MakeRtf("*21*31*41*99*");
    fx.WriteBytes(kStudyData, whole + "{\\rtf1 *77*}");  // a second document after the first
    app::MainForm& m = fx.Form();
    m.Load();
    EXPECT_EQ(m.scores.StudyDataText, "*21*31*41*99*");
    EXPECT_EQ(m.statCounters.StatNewSenTotal.Caption(), "4");
    m.NodeIndex = 2;
    m.CurrentSentence = 1;
    m.scores.SenStudyAdd();
    EXPECT_EQ(m.statCounters.StatNewSenTotal.Caption(), "4") << "21 was read";
    m.SetDat();
    EXPECT_EQ(fx.ReadBytes(kStudyData), whole + "{\\rtf1 *77*}");
}

// The tester's folder copied from another user: none of the three can be read. Start-up
// names all three in one message, and the exit writes none of them.
TEST(ExitFilesKept, FilesWithoutReadPermissionAreToldOnceAndNeverWrittenOver) {
    Folder fx;
    for (const ExitFile& file : ExitFiles()) fx.WriteDocument(file.path, file.text);
    std::vector<std::string> before;
    for (const ExitFile& file : ExitFiles()) before.push_back(testing_support::StandingAt(InFolder(fx, file.path)));
    testing_support::MakeOpenToAll(fx.Root().string());
    for (const ExitFile& file : ExitFiles()) ::chmod(fx.Path(file.path).c_str(), 0200);
    std::string why;
    const auto result = testing_support::RunUnprivileged(
        [&] {
            app::MainForm& m = fx.Form();
            m.Load();
            if (fx.env.services.boxes.size() != 1) return 2;
            const std::string told = fx.env.services.boxes[0].prompt;
            for (const ExitFile& file : ExitFiles())
                if (told.find("“" + Name(file.path) + "”没有完整读出：没有读取它的权限") == std::string::npos) return 3;
            if (m.scores.StudyDataText != "*" || m.SettingsFieldsRead != DefaultFields()) return 4;
            if (m.AllSenCount <= 0) return 5;
            m.windowFrame.ExitCommand.Click();
            if (fx.env.services.boxes.size() != 2) return 6;
            for (const ExitFile& file : ExitFiles())
                if (fx.env.services.boxes[1].prompt.find("“" + Name(file.path) + "”没有保存：" + kNotReadWhole) ==
                    std::string::npos)
                    return 7;
            return 0;
        },
        &why);
    for (const ExitFile& file : ExitFiles()) ::chmod(fx.Path(file.path).c_str(), 0644);
    if (!result) GTEST_SKIP() << why;
    EXPECT_EQ(*result, 0);
    for (std::size_t i = 0; i < ExitFiles().size(); ++i)
        EXPECT_EQ(testing_support::StandingAt(InFolder(fx, ExitFiles()[i].path)), before[i]) << i;
}

// A NUL inside the RTF header ("\view", NUL, "kind4") is damage: no study key "kind4" is
// made or counted, the learner is told, and the file is not saved over.
TEST(ExitFilesKept, ANulInsideTheStudyDataHeaderMakesNoKey) {
    Folder fx;
    const std::string bytes = "{\\rtf1\\ansi\\ansicpg936\\deff0\\view\0kind4 *21*31*}"s;
    fx.WriteBytes(kStudyData, bytes);
    app::MainForm& m = fx.Form();
    m.Load();
    EXPECT_EQ(m.scores.StudyDataText.find("kind4"), std::string::npos) << m.scores.StudyDataText;
    EXPECT_EQ(m.statCounters.StatNewSenTotal.Caption(), "2");
    ASSERT_EQ(fx.env.services.boxes.size(), 1u);
    EXPECT_NE(fx.env.services.boxes[0].prompt.find("“SETTING\\StudyData.dat”没有完整读出：它已损坏"), std::string::npos)
        << fx.env.services.boxes[0].prompt;
    m.windowFrame.ExitCommand.Click();
    EXPECT_EQ(fx.ReadBytes(kStudyData), bytes);
}

// The dictionary is told in the same message at start, and only then: a word it lacks
// says nothing more.
TEST(ExitFilesKept, ADictionaryNotReadWholeIsToldWithTheOthersAtStartOnly) {
    Folder fx;
    fx.WriteDocument(kWordData, "*apple*");
    fs::resize_file(fx.Path(kWordData), app::kWordDataFileBound + 1);
    fx.WriteDocument("\\SETTING\\lib.dll", "$what[w8t]什么$");
    fs::resize_file(fx.Path("\\SETTING\\lib.dll"), app::kDictionaryFileBound + 1);
    app::MainForm& m = fx.Form();
    m.Load();
    ASSERT_EQ(fx.env.services.boxes.size(), 1u);
    const std::string& told = fx.env.services.boxes[0].prompt;
    EXPECT_NE(told.find("“SETTING\\WordData.dat”没有完整读出：它超过了 16 MB"), std::string::npos) << told;
    EXPECT_NE(told.find("“SETTING\\lib.dll”没有完整读出：它超过了 32 MB"), std::string::npos) << told;
    m.dictionary.CurrentWord = "zebra";
    m.dictionary.FindCurrentWord();
    EXPECT_EQ(fx.env.services.boxes.size(), 1u);
    EXPECT_EQ(fs::file_size(fx.Path("\\SETTING\\lib.dll")), app::kDictionaryFileBound + 1);
}

}  // namespace exit_files_kept_test
}  // namespace app_test
