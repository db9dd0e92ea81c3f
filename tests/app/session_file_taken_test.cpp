// A session file (the settings, the study data, the word data) whose name a folder takes
// while the program runs: the background save and the exit keep the session's text in a
// document beside it, say why (a folder stands at the name), where the text is and how to
// mend it, and leave the folder and what it holds as they are. The saves of one session keep
// one copy; a name taken before gives the next; once the folder is gone the file is saved.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/background_save.h"
#include "app/background_saving.h"
#include "app/main_form.h"
#include "app/startup_fixture.h"
#include "base/atomic_file.h"
#include "base/write_failure.h"
#include "scores/face.h"
#include "support/disk_faults.h"
#include "support/program_fixture.h"
#include "support/recordings.h"
#include "support/unread_files.h"

namespace app_test {
namespace session_file_taken_test {

namespace fs = std::filesystem;
using app::BackgroundSave;
using testing_support::ProgramFixture;

struct SessionFile {
    const char* path;  // program path
    // Changes what the session holds of the file; `n` tells one change from the next.
    std::function<void(app::MainForm&, int n)> change;
    // Whether `text` (the document's text) holds the change `n`.
    std::function<bool(const std::string& text, int n)> holds;
};

const SessionFile kFiles[] = {
    {"\\SETTING\\SetFile.dat", [](app::MainForm& m, int n) { m.CurrentSentence = n; },
     [](const std::string& text, int n) { return app::settings::FieldsOrFallback(text, "")[1] == std::to_string(n); }},
    {"\\SETTING\\StudyData.dat",
     [](app::MainForm& m, int n) { m.scores.StudyDataText = "*英语口语8000句~1~" + std::to_string(n) + "*"; },
     [](const std::string& text, int n) {
         return text.find("*英语口语8000句~1~" + std::to_string(n) + "*") != std::string::npos;
     }},
    {"\\SETTING\\WordData.dat",
     [](app::MainForm& m, int n) { m.scores.WordDataText = "*word" + std::to_string(n) + "*"; },
     [](const std::string& text, int n) { return text.find("*word" + std::to_string(n) + "*") != std::string::npos; }},
};

std::string Shown(const std::string& path) { return path.substr(1); }  // as the messages name it

// The message of a save that met a folder at the file's name, its text kept as `kept`.
std::string FolderNotice(const std::string& path, const std::string& kept) {
    return "文件“" + Shown(path) +
           "”没有保存：那里现在是一个同名的文件夹，不是文件。文件夹保持原样，这次的改动没有写入。" +
           "这些改动没有丢失：文件的全部内容连同这次的改动另存在了“" + Shown(kept) + "”里。" +
           "把那个文件夹移走或改名后，程序下次保存时会重新写入“" + Shown(path) + "”。";
}

std::string Kept(const std::string& path, const char* end = "") { return path + ".我的改动" + end + ".rtf"; }

// The name taken by a folder holding a file of its own, which stays as it is.
void PutFolderAt(ProgramFixture& fx, const std::string& path) {
    const fs::path at = fx.Path(path);
    fs::remove(at);
    fs::create_directory(at);
    ASSERT_TRUE(base::AtomicWriteFile(at / "inside.txt", "theirs"));
}
void ExpectFolderLeft(ProgramFixture& fx, const std::string& path) {
    const fs::path at = fx.Path(path);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(at)));
    EXPECT_EQ(base::ReadWholeFile(at / "inside.txt").value_or(""), "theirs");
    EXPECT_EQ(testing_support::EntryCount(at), 1u);
}

std::string Prompts(const ProgramFixture& fx) {
    std::string all;
    for (const auto& box : fx.env.services.boxes) all += box.prompt + "\n";
    return all;
}

TEST(SessionFileTaken, AFolderAtTheNameKeepsTheSessionBesideItAtTheBackgroundSaveAndAtTheExit) {
    for (const SessionFile& file : kFiles) {
        for (const bool atExit : {false, true}) {
            SCOPED_TRACE(std::string(file.path) + (atExit ? " at the exit" : " at the background save"));
            BackgroundSaving s;
            PutFolderAt(s.fx, file.path);
            file.change(s.m, 7);
            if (atExit) s.m.ExitCommand_Click();
            else s.BackgroundCheck();
            ASSERT_EQ(s.fx.env.services.boxes.size(), 1u) << Prompts(s.fx);
            EXPECT_EQ(s.fx.env.services.boxes[0].prompt, FolderNotice(file.path, Kept(file.path)));
            EXPECT_EQ(s.fx.env.services.boxes[0].title, "提示");
            const auto kept = s.fx.ReadDocument(Kept(file.path));
            ASSERT_TRUE(kept) << "the session is kept nowhere";
            EXPECT_TRUE(file.holds(*kept, 7)) << *kept;
            ExpectFolderLeft(s.fx, file.path);
            if (atExit) continue;
            // The next minutes' saves take the newer text into the same copy, told once.
            for (const int n : {8, 9}) {
                file.change(s.m, n);
                s.BackgroundCheck();
            }
            EXPECT_TRUE(file.holds(s.fx.ReadDocument(Kept(file.path)).value_or(""), 9));
            EXPECT_FALSE(fs::exists(s.fx.Path(Kept(file.path, "-2"))));
            EXPECT_EQ(s.fx.env.services.boxes.size(), 1u) << Prompts(s.fx);
            ExpectFolderLeft(s.fx, file.path);
            // Once the learner moves the folder away, the next save writes the file itself.
            fs::rename(s.fx.Path(file.path), s.fx.Path(file.path).string() + "-moved");
            file.change(s.m, 10);
            s.BackgroundCheck();
            EXPECT_TRUE(file.holds(s.fx.ReadDocument(file.path).value_or(""), 10));
            EXPECT_EQ(s.fx.env.services.boxes.size(), 1u) << Prompts(s.fx);
        }
    }
}

// A copy kept by an earlier session keeps its name and its text: this session's goes under
// the next free name; the exit takes the background's copy.
TEST(SessionFileTaken, ACopyKeptBeforeStaysAndTheSessionTakesTheNextName) {
    for (const SessionFile& file : kFiles) {
        SCOPED_TRACE(file.path);
        BackgroundSaving s;
        ASSERT_TRUE(base::AtomicWriteFile(s.fx.Path(Kept(file.path)), "an earlier session's"));
        PutFolderAt(s.fx, file.path);
        file.change(s.m, 7);
        s.BackgroundCheck();
        file.change(s.m, 8);
        s.m.ExitCommand_Click();
        EXPECT_EQ(base::ReadWholeFile(s.fx.Path(Kept(file.path))).value_or(""), "an earlier session's");
        EXPECT_TRUE(file.holds(s.fx.ReadDocument(Kept(file.path, "-2")).value_or(""), 8));
        EXPECT_FALSE(fs::exists(s.fx.Path(Kept(file.path, "-3"))));
        ASSERT_EQ(s.fx.env.services.boxes.size(), 2u) << Prompts(s.fx);
        EXPECT_EQ(s.fx.env.services.boxes[1].prompt, FolderNotice(file.path, Kept(file.path, "-2")));
    }
}

// A session file left cut, or replaced by a link to a file cut, while the program ran is not
// written over, nor where the link leads: the session is kept beside it the same way, for its
// own reason.
TEST(SessionFileTaken, AFileCutOrReplacedByALinkKeepsTheSessionBesideItToo) {
    struct Damage {
        const char* what;
        std::function<void(ProgramFixture&, const fs::path&)> make;
        int reason;
    };
    const Damage damages[] = {
        {"cut in half",
         [](ProgramFixture&, const fs::path& at) {
             fs::resize_file(at, base::ReadWholeFile(at).value_or("").size() / 2);
         },
         base::kErrorDamagedOnDisk},
        {"replaced by a link to a copy cut in half",
         [](ProgramFixture& fx, const fs::path& at) {
             const std::string bytes = base::ReadWholeFile(at).value_or("");
             ASSERT_TRUE(base::AtomicWriteFile(fx.Root() / "elsewhere.dat", bytes.substr(0, bytes.size() / 2)));
             fs::remove(at);
             fs::create_symlink(fx.Root() / "elsewhere.dat", at);
         },
         base::kErrorReplacedByLink},
    };
    for (const Damage& damage : damages)
        for (const SessionFile& file : kFiles) {
            SCOPED_TRACE(std::string(file.path) + " " + damage.what);
            BackgroundSaving s;
            const fs::path at = s.fx.Path(file.path);
            damage.make(s.fx, at);
            const std::string before = testing_support::StandingAt(at);
            file.change(s.m, 7);
            s.m.ExitCommand_Click();
            ASSERT_EQ(s.fx.env.services.boxes.size(), 1u) << Prompts(s.fx);
            EXPECT_EQ(s.fx.env.services.boxes[0].prompt, base::UnsavedFileNotice(file.path, damage.reason) +
                                                             "这些改动没有丢失：文件的全部内容连同这次的改动另存在了“" +
                                                             Shown(Kept(file.path)) + "”里。");
            EXPECT_TRUE(file.holds(s.fx.ReadDocument(Kept(file.path)).value_or(""), 7));
            EXPECT_EQ(testing_support::StandingAt(at), before) << "nothing is written over it, nor where a link leads";
        }
}

}  // namespace session_file_taken_test
}  // namespace app_test
