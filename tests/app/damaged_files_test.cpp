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
#include "app/startup_fixture.h"
#include "app/stored_file_bounds.h"
#include "base/document.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "dictation/dictation.h"
#include "dictation/face.h"
#include "dictation/word_dictation_controls.h"
#include "dictionary/dictionary.h"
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
using testing_support::Found;
using testing_support::ProgramFixture;

constexpr const char* kCourse = "英语口语8000句";
constexpr const char* kCustomBook = "[自建]课本1";
constexpr const char* kLesson = "\\Book\\英语口语8000句\\1.dat";
constexpr const char* kCustomLesson = "\\Book\\[自建]课本1\\1.dat";
constexpr const char* kOtherCourse = "英语900句";  // where the learner goes on studying
constexpr int kStartUpTimersMs = 600;              // the deferred start-up step and the focus timer

// Lesson 1: three one-word sentences "Hi!", the last two passed, so that one pass of the
// first finishes the lesson.
std::string HiRecord(int i, bool passed) {
    const std::string n = std::to_string(i);
    return "^Hi$hi$$$$$^!^#嗨" + n + "。#" + std::to_string(i - 1) + ".2#" + n + "##" + (passed ? "1" : "") + "#";
}
std::string LessonText() { return content::JoinRecords({HiRecord(1, false), HiRecord(2, true), HiRecord(3, true)}); }
constexpr const char* kCustomRecord = "^A$A$$$$$^.^#甲#0#0#######";
constexpr const char* kSecondCustomRecord = "^B$B$$$$$^.^#乙#0#0#######";

// One program session in the child: the window on the fixture's folder.
struct Session : testing_support::WindowSession {
    using WindowSession::WindowSession;

    std::vector<std::string> Records(const std::string& path) const { return fx.ReadRecords(path); }
    std::string Document(const std::string& path) const { return fx.ReadDocument(path).value_or("<none>"); }
    bool InLesson(const std::string& book, int lesson) const {
        return m.content.LessonLoaded() && m.CurrentBook == book && m.LessonIndex == lesson && m.AllSenCount >= 1;
    }
    // The tree node of a course's lesson; 0 when the tree has none.
    int NodeOf(const std::string& book, int lesson) const {
        const ui::TreeNode* course = m.course.TreeView1.Node(book);
        if (!course || course->Index() + lesson > m.course.TreeView1.NodeCount()) return 0;
        const ui::TreeNode& node = m.course.TreeView1.NodeAt(course->Index() + lesson);
        return node.Parent() == course ? node.Index() : 0;
    }
    bool Open(const std::string& book, int lesson) {
        const int node = NodeOf(book, lesson);
        if (node == 0) return false;
        fx.OpenNode(node);
        return InLesson(book, lesson);
    }
    void InMode(int mode) {
        m.ModeIndex = mode;
        m.modes.ModeSelect();
    }
};

// What a write did: it could not be made (its lesson or dialog was not there to make it
// from), or it was made and the program either wrote or refused.
struct Attempt {
    bool made = false;
    std::string why;  // why not made
};
Attempt Made() { return {true, ""}; }
Attempt NotMade(std::string why) { return {false, std::move(why)}; }

struct Write {
    const char* name;
    bool exits;  // the exit: the program is tried before it, not after
    std::function<Attempt(Session&)> run;
    // For a whole file: what the file should show of the write; empty when it does.
    std::function<std::string(Session&)> reached;
};

// Lesson 1 open on a first sentence whose record has its fields: a record read from random
// bytes may have none, and then no note, mark or edit has a field to go into.
Attempt InTheLesson(Session& s) {
    if (!s.InLesson(kCourse, 1)) return NotMade("lesson 1 is not open");
    if (!content::RecordField(s.m.lessonRecords.BasicLabel[1].Caption(), 6))
        return NotMade("its first record has no fields");
    return Made();
}

std::string FirstRecordShows(Session& s, const char* what, const std::function<bool(const std::string&)>& holds) {
    const auto records = s.Records(kLesson);
    if (!records.empty() && holds(records[0])) return "";
    return std::string("the lesson file's first record shows no ") + what + ": " +
           (records.empty() ? "<none>" : records[0]);
}

const Write kNote = {
    "a note typed",
    false,
    [](Session& s) {
        if (Attempt a = InTheLesson(s); !a.made) return a;
        s.InMode(modes::ModeSen);
        s.m.CurrentSentence = 1;
        s.m.presenter.ShowCurrentSen();
        s.d.Click(s.m.sentenceNote.SenNoteText);
        s.d.Type(s.m.sentenceNote.SenNoteText, "新注释");
        s.m.course.TreeView1.SetFocus();  // leaving the box stores the note
        return Made();
    },
    [](Session& s) {
        return FirstRecordShows(s, "note", [](const std::string& r) { return content::AnnoField(r) == "新注释"; });
    },
};

const Write kKeyMark = {
    "a key-sentence mark",
    false,
    [](Session& s) {
        if (Attempt a = InTheLesson(s); !a.made) return a;
        s.m.CurrentSentence = 1;
        s.m.presenter.ShowCurrentSen();
        s.m.modes.AllSetWord = true;  // as Ctrl arms the toggle
        s.m.content.SetAllKeySen();
        s.m.modes.AllSetWord = false;
        return Made();
    },
    [](Session& s) {
        return FirstRecordShows(s, "key-sentence mark", [](const std::string& r) { return content::IsKeySentence(r); });
    },
};

// The first sentence passed in test mode: the lesson's last pass, so its star is written too.
Attempt PassTheFirstSentence(Session& s) {
    if (Attempt a = InTheLesson(s); !a.made) return a;
    s.m.CurrentSentence = 1;
    s.m.dictation.WriteMode = modes::Row(modes::ModeWriteWord).dictation.writeMode;
    s.m.modes.TabImage_Click(modes::ModeWriteWord);
    s.m.WriteTestMode = 1;
    s.m.menus.SetFraction = 60;
    s.m.dictation.SetModeCommand();
    s.m.presenter.ShowCurrentSen();
    if (!s.m.wordDictation.WriteWordText.IsShown()) return NotMade("word dictation shows no box to type into");
    s.d.Type(s.m.wordDictation.WriteWordText, "hi!");
    return Made();
}

const Write kPass = {
    "a dictation pass",
    false,
    PassTheFirstSentence,
    [](Session& s) { return FirstRecordShows(s, "pass", [](const std::string& r) { return content::IsPassed(r); }); },
};

const Write kPassAndStar = {
    "a dictation pass and the lesson's star",
    false,
    PassTheFirstSentence,
    [](Session& s) {
        const std::string results = s.Document("\\SETTING\\Results\\英语口语8000句.dat");
        return results.find("★问候^") != std::string::npos ? "" : "the results file shows no star: " + results;
    },
};

const Write kSentenceEdit = {
    "a sentence edit",
    false,
    [](Session& s) {
        if (Attempt a = InTheLesson(s); !a.made) return a;
        s.m.CurrentSentence = 1;
        s.m.presenter.ShowCurrentSen();
        s.m.form2.editing.SenEdit[0].RaiseClick();
        editing::SentenceEditForm& dialog = s.m.editing.Form6();
        dialog.Text2.SetText("Changed");
        dialog.Text3.SetText("改");
        dialog.Command1.RaiseClick();
        if (dialog.IsLoaded()) dialog.Unload();
        return Made();
    },
    [](Session& s) {
        return FirstRecordShows(s, "edit", [](const std::string& r) { return r.starts_with("^Changed$"); });
    },
};

const Write kExitWithNote = {
    "the exit with a note still in its box",
    true,
    [](Session& s) {
        if (InTheLesson(s).made) {
            s.InMode(modes::ModeSen);
            s.m.CurrentSentence = 1;
            s.m.presenter.ShowCurrentSen();
            s.d.Click(s.m.sentenceNote.SenNoteText);
            s.d.Type(s.m.sentenceNote.SenNoteText, "退出前");
            s.m.ExitCommand_Click();
            return Made();
        }
        s.m.ExitCommand_Click();
        return NotMade("lesson 1 is not open: the exit has no note of it to store");
    },
    [](Session& s) {
        return FirstRecordShows(s, "note", [](const std::string& r) { return content::AnnoField(r) == "退出前"; });
    },
};

const Write kFiling = {
    "a sentence filed into notebook 1",
    false,
    [](Session& s) {
        if (Attempt a = InTheLesson(s); !a.made) return a;
        s.m.content.NoteBookIndex = 1;
        s.m.CurrentSentence = 1;
        s.m.presenter.ShowCurrentSen();
        s.m.content.SetNote();
        return Made();
    },
    [](Session& s) {
        const auto records = s.Records("\\Book\\我的笔记本\\1.dat");
        if (records.size() == 2 && records[1].starts_with("^Hi$")) return std::string();
        return "notebook 1 holds " + std::to_string(records.size()) + " records, not the sentence filed";
    },
};

const Write kLessonClear = {
    "the lesson's results cleared",
    false,
    [](Session& s) {
        if (Attempt a = InTheLesson(s); !a.made) return a;
        s.m.dictation.ShowResults();
        dictation::InsideOf(s.m.dictation).ResultsSetCommand_Click(4);
        return Made();
    },
    [](Session& s) {
        const std::string results = s.Document("\\SETTING\\Results\\英语口语8000句.dat");
        return results.find("☆问候^") != std::string::npos ? "" : "the results file still shows the star: " + results;
    },
};

// The custom book's lesson 1, open as a click in the tree opens it.
Attempt InTheCustomLesson(Session& s) {
    s.m.content.LoadPickNode();
    if (!s.Open(kCustomBook, 1)) return NotMade("the custom book's lesson 1 cannot be opened from the tree");
    return Made();
}

const Write kRename = {
    "a lesson renamed in the course edit dialog",
    false,
    [](Session& s) {
        if (Attempt a = InTheCustomLesson(s); !a.made) return a;
        s.m.form2.editing.ytg[10].RaiseClick();
        editing::CourseEditForm& dialog = s.m.editing.Form14();
        dialog.Text1.SetText("新的标题");
        dialog.Command1.RaiseClick();
        if (dialog.IsLoaded()) dialog.Unload();
        return Made();
    },
    [](Session& s) {
        for (const char* path : {"\\SETTING\\BookList\\[自建]课本1.dat", "\\SETTING\\Results\\[自建]课本1.dat"}) {
            const std::string text = s.Document(path);
            if (text.find("新的标题^") == std::string::npos)
                return std::string(path) + " shows no new title: " + text.substr(0, 80);
        }
        return std::string();
    },
};

const Write kSentenceAdded = {
    "a sentence added in the add-sentence dialog",
    false,
    [](Session& s) {
        InTheCustomLesson(s);  // the dialog opens on the custom lesson last used even from elsewhere
        s.m.PickBook = kCustomBook;
        s.m.content.PickIndex = 1;
        s.m.form2.editing.ytg[6].RaiseClick();
        editing::AddSentenceForm& dialog = s.m.editing.Form8();
        dialog.Text2.SetText("I like tea.");
        dialog.Text3.SetText("我喜欢茶。");
        dialog.Command1.RaiseClick();
        if (dialog.IsLoaded()) dialog.Unload();
        return Made();
    },
    [](Session& s) {
        const auto records = s.Records(kCustomLesson);
        if (records.size() == 3 && records[2].starts_with("^I$")) return std::string();
        return "the custom lesson holds " + std::to_string(records.size()) + " records, not the sentence added";
    },
};

const Write kWordLookedUp = {
    "an unknown word looked up",
    false,
    [](Session& s) {
        s.m.dictionary.CurrentWord = "zebra";
        s.m.dictionary.FindCurrentWord();
        return Made();
    },
    [](Session& s) {
        const std::string words = s.Document("\\SETTING\\lib.dll");
        return words.find("$zebra[]暂无解释$") != std::string::npos ? "" : "the dictionary shows no new word";
    },
};

const Write kMeaningEdited = {
    "a word's meaning edited in the word panel",
    false,
    [](Session& s) {
        s.m.dictionary.CurrentWord = "hope";
        s.m.dictionary.FindCurrentWord();
        dictionary::Inside& words = dictionary::InsideOf(s.m.dictionary);
        words.EditWordChinese();
        s.m.dictionaryElements.WordChineseEditText().SetText("盼望");
        words.WordChineseEditText_LostFocus();
        return Made();
    },
    [](Session& s) {
        const std::string words = s.Document("\\SETTING\\lib.dll");
        return words.find("$hope[h3up]盼望$") != std::string::npos ? "" : "the dictionary shows no new meaning";
    },
};

// The settings file, the study data and the word data, written from what is in memory.
std::string ExitWrote(Session& s, const std::string& path, const std::string& text) {
    const auto bytes = s.fx.ReadBytes(path);
    return bytes == base::MakeRtf(text) ? "" : path + " is not the text the program held";
}
struct ExitMemory {
    std::string settings, study, words;
};
ExitMemory& AtExit() {
    static ExitMemory memory;
    return memory;
}

const Write kExit = {
    "the exit",
    true,
    [](Session& s) {
        s.m.ExitCommand_Click();
        AtExit() = {s.m.SettingsText, s.m.scores.StudyDataText, s.m.scores.WordDataText};
        return Made();
    },
    [](Session& s) {
        for (const std::string& problem : {ExitWrote(s, "\\SETTING\\SetFile.dat", AtExit().settings),
                                           ExitWrote(s, "\\SETTING\\StudyData.dat", AtExit().study),
                                           ExitWrote(s, "\\SETTING\\WordData.dat", AtExit().words)})
            if (!problem.empty()) return problem;
        return std::string();
    },
};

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

// The program folder every row starts from: the test courses, with lesson 1 of the first
// course playable and dictated, a custom book's lesson, the dictionary, saved settings and
// data, and a grammar text.
void Prepare(ProgramFixture& fx, const Write& write) {
    fx.WriteDocument(kLesson, LessonText());
    fx.WriteDocument(kCustomLesson, content::JoinRecords({kCustomRecord, kSecondCustomRecord}));
    for (const std::string course : {kCourse, kOtherCourse}) {
        const std::string sound = "\\Sound\\" + course + "\\1.mp3";
        fx.WriteBytes(sound, "fake");
        fx.platform.handles.media->SetLength(fx.Path(sound).string(), 60);
    }
    for (const char* sound : {"type.wav", "wrong.wav", "WordRight.wav", "SenDone.wav", "SenWrong.wav", "Reg.wav"})
        fx.WriteBytes(std::string("\\SETTING\\Sound\\") + sound, "RIFF");
    // The clear takes the star away; a pass puts it in.
    fx.WriteDocument("\\SETTING\\Results\\英语口语8000句.dat",
                     &write == &kLessonClear ? "^★问候^☆点餐^☆问路^" : "^☆问候^☆点餐^☆问路^");
    std::string custom = "^";
    for (int k = 1; k <= 100; ++k) custom += "☆第" + std::to_string(k) + "课^";
    fx.WriteDocument("\\SETTING\\Results\\[自建]课本1.dat", custom);
    fx.WriteDocument("\\SETTING\\lib.dll", "$what[w8t]什么$hope[h3up]希望$hi[hai]你好$");
    fx.WriteSettings({});
    fx.WriteDocument("\\SETTING\\StudyData.dat", "*英语口语8000句~1~1*英语900句~1~1*");
    fx.WriteDocument("\\SETTING\\WordData.dat", "*hello*world*tea*");
    fx.WriteDocument("\\SETTING\\Grammar\\名词.txt", "名词是人或事物的名称,如 book, tea, 北京,可数或不可数。");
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
