#pragma once
// The writes a learner makes, each over the program's stored files, on a program folder
// prepared for them, for the table tests of what a write does to a file found damaged or
// changed on disk: a note, a key mark, a dictation pass, a sentence edit, a filing, a
// rename, a sentence added, a word looked up, a meaning edited, the exit.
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
#include "support/window_session.h"
#include "tutorials/face.h"
#include "ui/headless/driver.h"

namespace app_test {
namespace program_writes {

namespace fs = std::filesystem;
using testing_support::ProgramFixture;

constexpr const char* kCourse = "英语口语8000句";
constexpr const char* kCustomBook = "[自建]课本1";
constexpr const char* kLesson = "\\Book\\英语口语8000句\\1.dat";
constexpr const char* kCustomLesson = "\\Book\\[自建]课本1\\1.dat";
constexpr const char* kOtherCourse = "英语900句";  // where the learner goes on studying
constexpr int kStartUpTimersMs = 600;              // the deferred start-up step and the focus timer

// Lesson 1: three one-word sentences "Hi!", the last two passed, so that one pass of the
// first finishes the lesson.
inline std::string HiRecord(int i, bool passed) {
    const std::string n = std::to_string(i);
    return "^Hi$hi$$$$$^!^#嗨" + n + "。#" + std::to_string(i - 1) + ".2#" + n + "##" + (passed ? "1" : "") + "#";
}
inline std::string LessonText() {
    return content::JoinRecords({HiRecord(1, false), HiRecord(2, true), HiRecord(3, true)});
}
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
inline Attempt Made() { return {true, ""}; }
inline Attempt NotMade(std::string why) { return {false, std::move(why)}; }

struct Write {
    const char* name;
    bool exits;  // the exit: the program is tried before it, not after
    std::function<Attempt(Session&)> run;
    // For a whole file: what the file should show of the write; empty when it does.
    std::function<std::string(Session&)> reached;
};

// Lesson 1 open on a first sentence whose record has its fields: a record read from random
// bytes may have none, and then no note, mark or edit has a field to go into.
inline Attempt InTheLesson(Session& s) {
    if (!s.InLesson(kCourse, 1)) return NotMade("lesson 1 is not open");
    if (!content::RecordField(s.m.lessonRecords.BasicLabel[1].Caption(), 6))
        return NotMade("its first record has no fields");
    return Made();
}

inline std::string FirstRecordShows(Session& s, const char* what,
                                    const std::function<bool(const std::string&)>& holds) {
    const auto records = s.Records(kLesson);
    if (!records.empty() && holds(records[0])) return "";
    return std::string("the lesson file's first record shows no ") + what + ": " +
           (records.empty() ? "<none>" : records[0]);
}

inline const Write kNote = {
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

inline const Write kKeyMark = {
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
inline Attempt PassTheFirstSentence(Session& s) {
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

inline const Write kPass = {
    "a dictation pass",
    false,
    PassTheFirstSentence,
    [](Session& s) { return FirstRecordShows(s, "pass", [](const std::string& r) { return content::IsPassed(r); }); },
};

inline const Write kPassAndStar = {
    "a dictation pass and the lesson's star",
    false,
    PassTheFirstSentence,
    [](Session& s) {
        const std::string results = s.Document("\\SETTING\\Results\\英语口语8000句.dat");
        return results.find("★问候^") != std::string::npos ? "" : "the results file shows no star: " + results;
    },
};

inline const Write kSentenceEdit = {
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

inline const Write kExitWithNote = {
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

inline const Write kFiling = {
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

inline const Write kLessonClear = {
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
inline Attempt InTheCustomLesson(Session& s) {
    s.m.content.LoadPickNode();
    if (!s.Open(kCustomBook, 1)) return NotMade("the custom book's lesson 1 cannot be opened from the tree");
    return Made();
}

inline const Write kRename = {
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

inline const Write kSentenceAdded = {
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

inline const Write kWordLookedUp = {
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

inline const Write kMeaningEdited = {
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
inline std::string ExitWrote(Session& s, const std::string& path, const std::string& text) {
    const auto bytes = s.fx.ReadBytes(path);
    return bytes == base::MakeRtf(text) ? "" : path + " is not the text the program held";
}
struct ExitMemory {
    std::string settings, study, words;
};
inline ExitMemory& AtExit() {
    static ExitMemory memory;
    return memory;
}

inline const Write kExit = {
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

// The program folder every row starts from: the test courses, with lesson 1 of the first
// course playable and dictated, a custom book's lesson, the dictionary, saved settings and
// data, and a grammar text.
inline void Prepare(ProgramFixture& fx, const Write& write) {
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

// `note` typed into the box of sentence `sentence` in the sentence mode.
inline void TypeNote(Session& s, int sentence, const std::string& note) {
    s.InMode(modes::ModeSen);
    s.m.CurrentSentence = sentence;
    s.m.presenter.ShowCurrentSen();
    s.d.Click(s.m.sentenceNote.SenNoteText);
    s.d.Type(s.m.sentenceNote.SenNoteText, note);
}

// `note` typed into the first sentence's box; stored by leaving the box, or left in it for
// the exit.
inline void TypeFirstNote(Session& s, bool exit, const std::string& note) {
    TypeNote(s, 1, note);
    if (exit) s.m.ExitCommand_Click();
    else s.m.course.TreeView1.SetFocus();
}

// The program started on the folder Prepare makes for the note, lesson 1 open.
struct StartedOnWrites {
    ProgramFixture fx;
    Session s = (Prepare(fx, kNote), Session(fx));
    StartedOnWrites() {
        s.m.Load();
        s.m.Show();
        fx.env.Advance(kStartUpTimersMs);
    }
    fs::path Lesson() const { return fx.Path(kLesson); }
    std::size_t Boxes() const { return fx.env.services.boxes.size(); }
    // The prompts of the boxes shown since there were `before`.
    std::vector<std::string> ToldSince(std::size_t before) const {
        std::vector<std::string> told;
        for (std::size_t k = before; k < Boxes(); ++k) told.push_back(fx.env.services.boxes[k].prompt);
        return told;
    }
};

}  // namespace program_writes
}  // namespace app_test
