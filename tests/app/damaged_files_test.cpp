// Every stored file the program reads, found damaged, then each write that can follow:
// a file that was not read whole is never written over (the learner is told once when it
// is opened, at start-up or at the step that shows what it holds, and at each write
// refused, in a message naming the file), what was read stays
// usable where that is safe, the program stays usable and start-up returns. A file padded
// with blanks or NULs after a whole document is whole, and its writes go ahead. The
// settings, the study data and the word data are the exception: a damaged one is kept as
// it was under a name of its own, and the exit saves it anew.
//
// One row is a file, a damage and a write. Each row runs in a child process, step by step
// with a deadline: a reader that blocks fails its row instead of hanging the test. The
// damages that choose at random take a seed from the row (TAVRILO_DAMAGE_SEED changes
// them all); a failure prints it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "app/program_writes.h"
#include "app/startup_fixture.h"
#include "app/stored_file_bounds.h"
#include "base/document.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "dictation/face.h"
#include "dictation/word_dictation_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/face.h"
#include "editing/add_sentence_form.h"
#include "editing/course_edit_form.h"
#include "editing/face.h"
#include "editing/menu_entries.h"
#include "editing/sentence_edit_form.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "modes/mode_table.h"
#include "presenter/face.h"
#include "reading/sentence_note_controls.h"
#include "scores/face.h"
#include "support/child_steps.h"
#include "support/file_damage.h"
#include "support/program_fixture.h"
#include "support/unprivileged.h"
#include "support/unread_files.h"
#include "support/window_session.h"
#include "tutorials/face.h"
#include "ui/headless/driver.h"

namespace app_test {
namespace damaged_files_test {

namespace fs = std::filesystem;
using namespace program_writes;
using testing_support::Found;
using testing_support::ProgramFixture;

// A file of the program as the table damages it.
struct FileKind {
    const char* name;
    std::string path;
    char mark;  // the mark that ends each of its records
    std::uintmax_t bound;
    // The step after start-up that opens it or shows what it holds, if any.
    std::function<void(Session&)> open;
    struct Pairing {
        const Write* write;
        bool writesIt;  // the write replaces this file (others only follow its reading)
        // The learner is told at the refused write itself; not for a write the learner does
        // not ask for, of which the message at opening says it will not be made.
        bool toldAtWrite = true;
    };
    std::vector<Pairing> writes;
    std::string firstRecord = "";  // a lesson read in part shows this record when it holds it
    // The program's own record of the learner's state: a damaged one is kept as it was under
    // a name that says so, and the write then goes ahead as over a whole file.
    bool givesWay = false;
};

const std::vector<FileKind>& Kinds() {
    static const std::vector<FileKind> kinds = {
        {"a lesson file",
         kLesson,
         '*',
         app::kLessonFileBound,
         {},
         {{&kNote, true}, {&kKeyMark, true}, {&kPass, true}, {&kSentenceEdit, true}, {&kExitWithNote, true}},
         HiRecord(1, false)},
        {"a custom book's lesson file",
         kCustomLesson,
         '*',
         app::kLessonFileBound,
         [](Session& s) { InTheCustomLesson(s); },
         {{&kSentenceAdded, true}},
         kCustomRecord},
        {"a course list", "\\SETTING\\BookList\\英语口语8000句.dat", '^', app::kCourseListBound, {}, {{&kExit, false}}},
        {"a custom book's list",
         "\\SETTING\\BookList\\[自建]课本1.dat",
         '^',
         app::kCourseListBound,
         {},
         {{&kRename, true}, {&kSentenceAdded, false}}},
        {"a notebook", "\\Book\\我的笔记本\\1.dat", '*', app::kNoteBookFileBound, {}, {{&kFiling, true}}},
        {"a results file",
         "\\SETTING\\Results\\英语口语8000句.dat",
         '^',
         app::kResultsFileBound,
         [](Session& s) { s.m.dictation.ShowResults(); },
         {{&kPassAndStar, true}, {&kLessonClear, true}}},
        {"a custom book's results file",
         "\\SETTING\\Results\\[自建]课本1.dat",
         '^',
         app::kResultsFileBound,
         [](Session& s) {
             InTheCustomLesson(s);
             s.m.dictation.ShowResults();
         },
         {{&kRename, true}}},
        {"the dictionary",
         "\\SETTING\\lib.dll",
         '$',
         app::kDictionaryFileBound,
         {},
         {{&kWordLookedUp, true, false}, {&kMeaningEdited, true}}},
        {"the settings file", "\\SETTING\\SetFile.dat", '/', app::kSettingsFileBound, {}, {{&kExit, true}}, "", true},
        {"the study data", "\\SETTING\\StudyData.dat", '*', app::kStudyDataFileBound, {}, {{&kExit, true}}, "", true},
        {"the word data", "\\SETTING\\WordData.dat", '*', app::kWordDataFileBound, {}, {{&kExit, true}}, "", true},
        {"a grammar text",
         "\\SETTING\\Grammar\\名词.txt",
         ',',
         app::kGrammarTextBound,
         [](Session& s) {
             s.m.tutorials.GraLesson = "名词";
             s.m.tutorials.ShowGrammarTutorial();
         },
         {{&kExit, false}}},
    };
    return kinds;
}

// The seed of every row's: the same in every run, unless TAVRILO_DAMAGE_SEED says otherwise.
unsigned BaseSeed() {
    if (const char* given = std::getenv("TAVRILO_DAMAGE_SEED"))
        return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    return 20240611u;
}
unsigned SeedOf(std::size_t kind, std::size_t damage, std::size_t write) {
    return BaseSeed() + static_cast<unsigned>(kind * 10007 + damage * 101 + write);
}

std::string NameOf(const std::string& programPath) { return programPath.substr(programPath.find_first_not_of('\\')); }

// The boxes from `from` on whose message names the file.
std::vector<std::string> NamingBoxes(const Session& s, std::size_t from, const std::string& name) {
    std::vector<std::string> naming;
    const auto& boxes = s.fx.env.services.boxes;
    for (std::size_t k = from; k < boxes.size(); ++k)
        if (boxes[k].prompt.find(name) != std::string::npos) naming.push_back(boxes[k].prompt);
    return naming;
}
std::vector<std::string> Prompts(const Session& s, std::size_t from) {
    std::vector<std::string> prompts;
    const auto& boxes = s.fx.env.services.boxes;
    for (std::size_t k = from; k < boxes.size(); ++k) prompts.push_back(boxes[k].prompt);
    return prompts;
}
std::string Listed(const std::vector<std::string>& prompts) {
    std::string text;
    for (const auto& p : prompts) text += "\n    \"" + p + "\"";
    return text.empty() ? " none" : text;
}

// What a row expects of the window; all of it runs in the child.
void RunSession(ProgramFixture& fx, const FileKind& kind, const FileKind::Pairing& pairing, Found found,
                const std::string& readPart, testing_support::ChildSteps& child) {
    Session s(fx);
    const std::string name = NameOf(kind.path);
    const Write& write = *pairing.write;
    auto problem = [&](const std::string& text) { child.Problem(text); };

    s.m.Load();
    s.m.Show();
    s.fx.env.Advance(kStartUpTimersMs);
    child.Reached("start-up");
    const std::size_t afterStartUp = s.fx.env.services.boxes.size();
    if (kind.open) kind.open(s);
    child.Reached("opening");

    // Told when opened: at start-up or at the step that shows the file, once at each at most.
    const bool whole = found == Found::Whole || found == Found::Other;
    const auto atStart = NamingBoxes(s, 0, name);
    const auto atOpening = NamingBoxes(s, afterStartUp, name);
    const std::size_t startUpCount = atStart.size() - atOpening.size();
    if (found == Found::Whole && !atStart.empty()) problem("a whole file was told of when opened:" + Listed(atStart));
    if (!whole && (atStart.empty() || startUpCount > 1 || atOpening.size() > 1))
        problem("the learner should be told once, naming the file, when it is opened; the boxes naming it:" +
                Listed(atStart));
    // A lesson read in part is studied as far as it was read.
    if (found == Found::InPart && !kind.firstRecord.empty() &&
        readPart.find("*" + kind.firstRecord + "*") != std::string::npos) {
        const bool custom = kind.path == kCustomLesson;
        if (!s.InLesson(custom ? kCustomBook : kCourse, 1))
            problem("the part of the lesson that was read is not open for study");
        else if (s.m.lessonRecords.BasicLabel[1].Caption() != kind.firstRecord)
            problem("the lesson's first sentence is not the one read: " + s.m.lessonRecords.BasicLabel[1].Caption());
    }

    auto usable = [&] {
        const int node = s.NodeOf(kOtherCourse, 1);
        if (node == 0) return problem("the tree has no lesson 1 of " + std::string(kOtherCourse));
        s.fx.OpenNode(node);
        if (!s.InLesson(kOtherCourse, 1)) return problem("another course's lesson cannot be opened");
        if (const auto studies = StudiesOnePanel(s.m); !studies)
            problem(std::string("another course's lesson is not studied: ") + studies.message());
        child.Reached("usable");
    };
    if (write.exits) {
        // The exit comes last: the learner goes on studying elsewhere first, then comes back.
        const std::string book = s.m.CurrentBook;
        const int lesson = s.m.LessonIndex;
        const bool wasOpen = s.InLesson(book, lesson);
        usable();
        if (wasOpen) s.Open(book, lesson);
    }

    const std::size_t beforeWrite = s.fx.env.services.boxes.size();
    const Attempt attempt = write.run(s);
    child.Reached("write");
    const auto told = NamingBoxes(s, beforeWrite, name);
    if (found == Found::Whole || kind.givesWay) {
        if (!attempt.made) problem("the write could not be made on a whole file: " + attempt.why);
        else if (const std::string missing = write.reached(s); !missing.empty())
            problem("the write did not go ahead: " + missing);
        if (!told.empty()) problem("the write over a whole file was told of:" + Listed(told));
    }
    for (const auto& box : NamingBoxes(s, 0, name))
        if (whole && box.find("没有完整读出") != std::string::npos)
            problem("a whole file was called not read whole: \"" + box + "\"");
    if (!whole && !kind.givesWay && pairing.writesIt && pairing.toldAtWrite && attempt.made && told.empty())
        problem("the write was not refused with a message naming the file; the boxes of the write:" +
                Listed(Prompts(s, beforeWrite)));
    if (!write.exits) usable();
}

// One row: the folder made and damaged here, the session in a child, and what must hold of
// the file afterwards looked at here, where root reads every file.
void RunRow(std::size_t k, std::size_t d, std::size_t w, std::vector<std::string>& skipped) {
    const FileKind& kind = Kinds()[k];
    const testing_support::FileDamage& damage = testing_support::FileDamages()[d];
    const FileKind::Pairing& pairing = kind.writes[w];
    const unsigned seed = SeedOf(k, d, w);

    ProgramFixture fx;
    Prepare(fx, *pairing.write);
    if (damage.unprivileged) testing_support::MakeOpenToAll(fx.Root().string());
    const fs::path path = fx.Path(kind.path);
    const std::optional<std::string> wholeBytes = fx.ReadBytes(kind.path);
    ASSERT_TRUE(wholeBytes) << kind.path;
    const testing_support::MadeDamage made = damage.make({fx.Root(), path, *wholeBytes, kind.mark, kind.bound, seed});
    const std::string label =
        std::string(kind.name) + " (" + NameOf(kind.path) + "), " + damage.name + " (" + made.what +
        (damage.random ? ", seed " + std::to_string(seed) + " of TAVRILO_DAMAGE_SEED=" + std::to_string(BaseSeed())
                       : "") +
        ", " + testing_support::FoundName(made.found) + "), then " + pairing.write->name + ": ";
    if (!damage.random && made.found != damage.meant)
        ADD_FAILURE() << label << "the damage should make a file " << testing_support::FoundName(damage.meant);
    const std::string readPart =
        made.found == Found::InPart ? base::ReadDocumentBytes(fx.ReadBytes(kind.path).value_or("")).text : "";
    const testing_support::EntryState before = testing_support::EntryStateOf(path);
    std::vector<testing_support::EntryState> outsideBefore;
    for (const fs::path& p : made.outside) outsideBefore.push_back(testing_support::EntryStateOf(p / path.filename()));
    const std::vector<std::string> entries = testing_support::EntryStateOf(path.parent_path()).names;

    const testing_support::ChildStepRun run = testing_support::RunChildSteps(
        [&](testing_support::ChildSteps& child) { RunSession(fx, kind, pairing, made.found, readPart, child); },
        {std::chrono::seconds(30), damage.unprivileged});
    if (!run.started) {
        skipped.push_back(label + run.why);
        testing_support::RemoveOutside(made);
        return;
    }
    for (const std::string& p : run.problems) ADD_FAILURE() << label << p;
    if (!run.finished) ADD_FAILURE() << label << run.Why();

    const bool readWhole = made.found == Found::Whole || made.found == Found::Other;
    const std::vector<fs::path> copies = testing_support::DamagedCopiesOf(path);
    if (!readWhole && kind.givesWay) {
        if (copies.size() != 1) ADD_FAILURE() << label << copies.size() << " copies kept of the damaged file, not one";
        else if (const std::string change =
                     testing_support::EntryChange(before, testing_support::EntryStateOf(copies[0]));
                 !change.empty())
            ADD_FAILURE() << label << "the copy kept is not the damaged file: " << change;
    } else if (!copies.empty()) {
        ADD_FAILURE() << label << "a file read whole was kept as damaged: " << copies[0];
    }
    if ((!readWhole && !kind.givesWay) || !pairing.writesIt) {
        const std::string change = testing_support::EntryChange(before, testing_support::EntryStateOf(path));
        if (!change.empty()) ADD_FAILURE() << label << "the file was written over: " << change;
    }
    if (!readWhole) {
        const auto now = testing_support::EntryStateOf(path.parent_path()).names;
        // A temporary file or a backup of this one; other files of the folder may be written.
        for (const std::string& entry : now)
            if (entry.find(path.filename().string()) != std::string::npos &&
                std::find(entries.begin(), entries.end(), entry) == entries.end() &&
                (copies.empty() || entry != copies[0].filename().string()))
                ADD_FAILURE() << label << "a write left \"" << entry << "\" beside the file";
    }
    for (std::size_t i = 0; i < made.outside.size(); ++i) {
        const std::string change = testing_support::EntryChange(
            outsideBefore[i], testing_support::EntryStateOf(made.outside[i] / path.filename()));
        if (!change.empty()) ADD_FAILURE() << label << "the file the link leads to was written over: " << change;
    }
    testing_support::RemoveOutside(made);
}

std::size_t KindNamed(std::string_view name) {
    for (std::size_t k = 0; k < Kinds().size(); ++k)
        if (Kinds()[k].name == name) return k;
    ADD_FAILURE() << "no file kind " << name;
    return 0;
}

// Every damage but the missing read permission, with every write of the kind.
void RunKind(std::string_view name) {
    const std::size_t k = KindNamed(name);
    std::vector<std::string> skipped;
    for (std::size_t d = 0; d < testing_support::FileDamages().size(); ++d) {
        if (testing_support::FileDamages()[d].unprivileged) continue;
        for (std::size_t w = 0; w < Kinds()[k].writes.size(); ++w) RunRow(k, d, w, skipped);
    }
    for (const std::string& row : skipped) ADD_FAILURE() << row << " (no child process could be had)";
}

TEST(DamagedFiles, ALessonFile) { RunKind("a lesson file"); }
TEST(DamagedFiles, ACustomBooksLessonFile) { RunKind("a custom book's lesson file"); }
TEST(DamagedFiles, ACourseList) { RunKind("a course list"); }
TEST(DamagedFiles, ACustomBooksList) { RunKind("a custom book's list"); }
TEST(DamagedFiles, ANotebook) { RunKind("a notebook"); }
TEST(DamagedFiles, AResultsFile) { RunKind("a results file"); }
TEST(DamagedFiles, ACustomBooksResultsFile) { RunKind("a custom book's results file"); }
TEST(DamagedFiles, TheDictionary) { RunKind("the dictionary"); }
TEST(DamagedFiles, TheSettingsFile) { RunKind("the settings file"); }
TEST(DamagedFiles, TheStudyData) { RunKind("the study data"); }
TEST(DamagedFiles, TheWordData) { RunKind("the word data"); }
TEST(DamagedFiles, AGrammarText) { RunKind("a grammar text"); }

// Root reads every file whatever its mode: each kind's rows without read permission run
// as a user that does not.
TEST(DamagedFiles, EveryKindWithoutReadPermission) {
    std::size_t d = 0;
    while (!testing_support::FileDamages()[d].unprivileged) ++d;
    std::vector<std::string> skipped;
    for (std::size_t k = 0; k < Kinds().size(); ++k)
        for (std::size_t w = 0; w < Kinds()[k].writes.size(); ++w) {
            RunRow(k, d, w, skipped);
            if (!skipped.empty()) GTEST_SKIP() << "no unprivileged child: " << skipped.front();
        }
}

}  // namespace damaged_files_test
}  // namespace app_test
