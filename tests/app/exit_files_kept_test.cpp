// The three files the exit writes (the settings, the study data, the word data) when one
// of them is there but could not be read whole: start-up keeps it as it was under a name
// that says it is damaged, says so once, naming both and why, keeps what it could read, and
// the exit saves all three anew. Where it cannot be kept so, it is never written over.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "app/startup_fixture.h"
#include "app/stored_file_bounds.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "dictionary/face.h"
#include "platform/services.h"
#include "scores/face.h"
#include "scores/stat_counter_controls.h"
#include "support/disk_faults.h"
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

// The name a damaged file found today is kept under, as the learner sees it in SETTING.
std::string KeptName(app::MainForm& m, const char* path, int n = 1) {
    const base::Date day = m.services.calendar->Today();
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year, day.month, day.day);
    return Name(path).substr(std::string_view("SETTING\\").size()) + ".损坏-" + date +
           (n > 1 ? "-" + std::to_string(n) : "");
}

// The learner is told at start, once, of the file by both names.
void ExpectToldOfKeptCopy(const std::string& told, app::MainForm& m, const char* path, const std::string& reason) {
    EXPECT_NE(told.find("“" + Name(path) + "”没有完整读出"), std::string::npos) << told;
    EXPECT_NE(told.find(reason), std::string::npos) << told;
    EXPECT_NE(told.find("“SETTING\\" + KeptName(m, path) + "”"), std::string::npos) << told;
    EXPECT_EQ(told.find("不会改写"), std::string::npos) << told;
}

TEST(ExitFilesKept, AFileNotReadWholeIsKeptUnderADamagedNameAndAllThreeAreSavedAtTheExit) {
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
            ExpectToldOfKeptCopy(told, m, file.path, kind.reason);
            for (const ExitFile& other : ExitFiles()) {
                if (other.path == file.path) continue;
                EXPECT_EQ(told.find(Name(other.path)), std::string::npos) << told;
            }
            EXPECT_GT(m.AllSenCount, 0) << "a lesson is open";

            m.scores.StudyDataText += "55*";
            m.scores.WordDataText += "fresh*";
            m.windowFrame.ExitCommand.Click();
            EXPECT_EQ(fx.env.services.boxes.size(), 1u) << "the exit saved all three";
            const auto copies = testing_support::DamagedCopiesOf(InFolder(fx, file.path));
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(copies[0].filename().string(), KeptName(m, file.path));
            EXPECT_EQ(testing_support::StandingAt(copies[0]), before) << "kept as it was";
            EXPECT_EQ(WrittenFields(fx).size(), app::settings::kFieldCount);
            EXPECT_NE(fx.ReadDocument(kStudyData).value_or("").find("*55*"), std::string::npos);
            EXPECT_NE(fx.ReadDocument(kWordData).value_or("").find("*fresh*"), std::string::npos);
            std::size_t i = 0;
            for (const ExitFile& other : ExitFiles()) {
                if (other.path == file.path) continue;
                EXPECT_NE(InodeOf(InFolder(fx, other.path)), others[i++]) << other.path << " saved";
                EXPECT_TRUE(testing_support::DamagedCopiesOf(InFolder(fx, other.path)).empty());
            }
        }
    }
}

// A file kept so and still there at the next start (the program was killed before its
// exit) keeps its one copy; a file damaged again the same day gets a copy of its own, and
// the first stays as it was.
TEST(ExitFilesKept, EachDamagedFileIsKeptOnceAndASecondOneTheSameDayGetsANameOfItsOwn) {
    Folder fx;
    const std::string first = base::MakeRtf("*21*") + "*22*";
    fx.WriteBytes(kStudyData, first);
    for (int start = 0; start < 2; ++start) {
        testing_support::ProgramFixture again(testing_support::ProgramFixture::InPlace{}, fx.Root());
        again.Form().Load();
        ASSERT_EQ(fx.ReadBytes(kStudyData), first) << "no exit: the damaged file stays in place";
    }
    const auto once = testing_support::DamagedCopiesOf(fx.Path(kStudyData));
    ASSERT_EQ(once.size(), 1u);

    const std::string second = base::MakeRtf("*31*") + "*32*";
    fx.WriteBytes(kStudyData, second);
    app::MainForm& m = fx.Form();
    m.Load();
    ASSERT_EQ(fx.env.services.boxes.size(), 1u);
    EXPECT_NE(fx.env.services.boxes[0].prompt.find("“SETTING\\" + KeptName(m, kStudyData, 2) + "”"), std::string::npos)
        << fx.env.services.boxes[0].prompt;
    m.windowFrame.ExitCommand.Click();
    const auto copies = testing_support::DamagedCopiesOf(fx.Path(kStudyData));
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(base::ReadWholeFile(copies[0]), first);
    EXPECT_EQ(copies[1].filename().string(), KeptName(m, kStudyData, 2));
    EXPECT_EQ(base::ReadWholeFile(copies[1]), second);
    EXPECT_EQ(fx.ReadDocument(kStudyData), "*31*");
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
    const auto copies = testing_support::DamagedCopiesOf(fx.Path(kStudyData));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(base::ReadWholeFile(copies[0]), whole + "{\\rtf1 *77*}");
    EXPECT_EQ(fx.ReadDocument(kStudyData), "*21*31*41*99*");
}

// The tester's folder copied from another user: none of the three can be read. Start-up
// keeps all three aside and names them in one message, and the exit saves new ones.
TEST(ExitFilesKept, FilesWithoutReadPermissionAreKeptAsideInOneMessageAndSavedAnew) {
    Folder fx;
    for (const ExitFile& file : ExitFiles()) fx.WriteDocument(file.path, file.text);
    std::vector<std::string> before;
    for (const ExitFile& file : ExitFiles()) before.push_back(*fx.ReadBytes(file.path));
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
                if (told.find("“" + Name(file.path) + "”没有完整读出：没有读取它的权限") == std::string::npos ||
                    told.find("“SETTING\\" + KeptName(m, file.path) + "”") == std::string::npos)
                    return 3;
            if (m.scores.StudyDataText != "*" || m.SettingsFieldsRead != DefaultFields()) return 4;
            if (m.AllSenCount <= 0) return 5;
            m.windowFrame.ExitCommand.Click();
            if (fx.env.services.boxes.size() != 1) return 6;
            return 0;
        },
        &why);
    if (!result) GTEST_SKIP() << why;
    EXPECT_EQ(*result, 0);
    for (std::size_t i = 0; i < ExitFiles().size(); ++i) {
        const auto copies = testing_support::DamagedCopiesOf(InFolder(fx, ExitFiles()[i].path));
        ASSERT_EQ(copies.size(), 1u) << ExitFiles()[i].path;
        ::chmod(copies[0].c_str(), 0644);
        EXPECT_EQ(base::ReadWholeFile(copies[0]), before[i]) << i;
        EXPECT_TRUE(fx.ReadDocument(ExitFiles()[i].path)) << "saved anew: " << ExitFiles()[i].path;
    }
}

// Where the damaged file cannot be kept aside (the folder is not the learner's to write),
// the rule before stands: it is told as kept from writes, and nothing is written over it.
TEST(ExitFilesKept, AFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    Folder fx;
    const std::string damaged = base::MakeRtf("*21*") + "*22*";
    fx.WriteBytes(kStudyData, damaged);
    testing_support::MakeOpenToAll(fx.Root().string());
    ::chmod(InFolder(fx, kStudyData).parent_path().c_str(), 0755);
    std::string why;
    const auto result = testing_support::RunUnprivileged(
        [&] {
            if (::access(InFolder(fx, kStudyData).parent_path().c_str(), W_OK) == 0) return 1;  // not refused
            app::MainForm& m = fx.Form();
            m.Load();
            if (fx.env.services.boxes.empty()) return 2;
            const std::string told = fx.env.services.boxes[0].prompt;
            if (told.find("“SETTING\\StudyData.dat”没有完整读出") == std::string::npos ||
                told.find("程序不会改写这个文件") == std::string::npos)
                return 3;
            m.windowFrame.ExitCommand.Click();
            return 0;
        },
        &why);
    if (!result) GTEST_SKIP() << why;
    if (*result == 1) GTEST_SKIP() << "this user writes into a folder without write permission";
    EXPECT_EQ(*result, 0);
    EXPECT_EQ(fx.ReadBytes(kStudyData), damaged);
    EXPECT_TRUE(testing_support::DamagedCopiesOf(InFolder(fx, kStudyData)).empty());
}

// The messages shown so far that name `file`.
std::vector<std::string> BoxesNaming(const Folder& fx, const std::string& file) {
    std::vector<std::string> told;
    for (const ui::RecordedBox& box : fx.env.services.boxes)
        if (box.prompt.find(file) != std::string::npos) told.push_back(box.prompt);
    return told;
}

// With no room for the copy aside (a full disk, the file-size limit, a folder not to be
// written), nothing is kept: the damaged file is never moved, never written over, and the
// messages at start and at the exit say so of a file that is still there.
void ExpectKeptInPlaceWithNoRoom(const testing_support::DiskFaultKind& kind) {
    Folder fx;
    const std::string damaged = base::MakeRtf(SettingsLineWith({{41, "1"}})) + "*after the end*";
    ASSERT_GT(damaged.size(), 200u) << "more than a full disk lets through";
    fx.WriteBytes(kSetFile, damaged);
    app::MainForm& m = fx.Form();
    {
        const auto fault = kind.start(InFolder(fx, kSetFile).parent_path());
        m.Load();
    }
    // A fault of the disk at start meets other writes too (the dictionary's): only what is
    // told of this file is looked at.
    const std::vector<std::string> told = BoxesNaming(fx, "“SETTING\\SetFile.dat”");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("“SETTING\\SetFile.dat”没有完整读出"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("程序不会改写这个文件"), std::string::npos) << told[0];
    EXPECT_EQ(told[0].find("保留为"), std::string::npos) << told[0];
    EXPECT_TRUE(testing_support::DamagedCopiesOf(InFolder(fx, kSetFile)).empty());
    EXPECT_EQ(fx.ReadBytes(kSetFile), damaged) << "still in its place";

    const std::size_t before = fx.env.services.boxes.size();
    m.windowFrame.ExitCommand.Click();
    ASSERT_EQ(fx.env.services.boxes.size(), before + 1) << "the exit tells what it did not save";
    const std::string exitTold = fx.env.services.boxes.back().prompt;
    EXPECT_NE(exitTold.find("“SETTING\\SetFile.dat”没有保存"), std::string::npos) << exitTold;
    EXPECT_NE(exitTold.find("文件保持原样"), std::string::npos) << exitTold;
    EXPECT_EQ(fx.ReadBytes(kSetFile), damaged) << "what the exit box says of it is true";
    EXPECT_TRUE(testing_support::DamagedCopiesOf(InFolder(fx, kSetFile)).empty());
    EXPECT_NE(fx.ReadDocument(kStudyData), std::nullopt) << "the others are saved";
}

TEST(ExitFilesKept, ADamagedFileWithNoRoomForItsCopyStaysInPlaceAndIsNeverWrittenOver) {
    for (const testing_support::DiskFaultKind& kind : testing_support::DiskFaultKinds()) {
        SCOPED_TRACE(kind.name);
        ExpectKeptInPlaceWithNoRoom(kind);
    }
}

// Another party's entry under the copy-aside name (an empty folder, a file) is never removed
// nor written over: the copy takes the next free name.
TEST(ExitFilesKept, AnEntryUnderTheCopyAsideNameStaysAndTheCopyTakesTheNextName) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> plant;
        std::string standing;
    };
    const Case cases[] = {
        {"an empty folder", [](const fs::path& p) { fs::create_directory(p); }, "folder"},
        {"a file", [](const fs::path& p) { std::ofstream(p) << "theirs"; }, "file theirs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder fx;
        const std::string damaged = base::MakeRtf("*21*") + "*22*";
        fx.WriteBytes(kStudyData, damaged);
        app::MainForm& m = fx.Form();
        const fs::path taken = InFolder(fx, kStudyData).parent_path() / KeptName(m, kStudyData);
        c.plant(taken);
        m.Load();
        ASSERT_EQ(fx.env.services.boxes.size(), 1u);
        EXPECT_NE(fx.env.services.boxes[0].prompt.find("“SETTING\\" + KeptName(m, kStudyData, 2) + "”"),
                  std::string::npos)
            << fx.env.services.boxes[0].prompt;
        EXPECT_EQ(fx.ReadBytes(kStudyData), damaged) << "copied, not moved";
        m.windowFrame.ExitCommand.Click();
        EXPECT_EQ(fx.env.services.boxes.size(), 1u) << "the exit saved all three";
        EXPECT_EQ(fs::is_directory(taken) ? std::string("folder") : "file " + base::ReadWholeFile(taken).value_or(""),
                  c.standing);
        if (fs::is_directory(taken)) EXPECT_TRUE(fs::is_empty(taken));
        EXPECT_EQ(base::ReadWholeFile(taken.parent_path() / KeptName(m, kStudyData, 2)), damaged);
        EXPECT_EQ(fx.ReadDocument(kStudyData), "*21*");
    }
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
    const auto copies = testing_support::DamagedCopiesOf(fx.Path(kStudyData));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(base::ReadWholeFile(copies[0]), bytes);
    EXPECT_EQ(fx.ReadDocument(kStudyData).value_or("").find("kind4"), std::string::npos);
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
