// A lesson file the program can read only in part opens for study, told once by name, and
// is never written over; a lesson file that is no readable file at all (a link out of the
// folder, a device, a pipe, a folder, a file past the bound, one without read permission)
// is refused by name and reason, and the lesson shown stays.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/stored_file_bounds.h"
#include "base/document.h"
#include "base/stored_file.h"
#include "base/write_failure.h"
#include "content/authoring_controls.h"
#include "content/content.h"
#include "content/lesson_record.h"
#include "editing/face.h"
#include "fillin/face.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_word_controls.h"
#include "reading/sentence_note_controls.h"
#include "support/damaged_lesson.h"
#include "support/program_fixture.h"
#include "support/unprivileged.h"
#include "support/unread_files.h"

namespace content {
namespace lesson_read_in_part_test {

namespace fs = std::filesystem;
using testing_support::ProgramFixture;

constexpr const char* kLesson = "\\Book\\英语口语8000句\\2.dat";  // tree node 3
constexpr const char* kShownLesson = "Book\\英语口语8000句\\2.dat";
constexpr int kNode = 3;

// Sentence 2 is a key sentence, so that the part read can be filtered.
const std::vector<std::string> kRecords = {
    "^One$one$$$$$^ ^word$word$$$$$^.^#一个词。#0.5#1.5#####",
    "^Two$two$$$$$^ ^words$word$$$$$^.^#两个词。#1.5#2.5#####@#",
    "^Three$three$$$$$^ ^words$word$$$$$^.^#三个词。#2.5#3.5#####",
    "^Four$four$$$$$^ ^words$word$$$$$^.^#四个词。#3.5#4.5#####@#",
};

struct ReadInPart : ::testing::Test {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();

    // Lesson 1 open, then the lesson of kNode, its file holding `bytes`, opened from the tree.
    void OpenFileOf(const std::string& bytes) {
        fx.OpenNode(2);
        fx.WriteBytes(kLesson, bytes);
        fx.env.services.boxes.clear();
        fx.OpenNode(kNode);
    }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> out;
        for (const auto& b : fx.env.services.boxes) out.push_back(b.prompt);
        return out;
    }
    std::string LessonName() const { return "“英语口语8000句”第2课“" + m.course.TreeView1.NodeAt(kNode).Text() + "”"; }
    std::vector<std::string> RecordsInMemory() const {
        std::vector<std::string> out;
        for (int i = 1; i <= m.AllSenCount; ++i) out.push_back(m.lessonRecords.BasicLabel[i].Caption());
        return out;
    }
    void Show(int sentence) {
        m.CurrentSentence = sentence;
        m.presenter.ShowCurrentSen();
    }
};

std::string ReadInPartNotice(const std::string& lessonName, int sentences) {
    base::StoredDocument inPart;
    inPart.problem = base::ReadProblem::ReadInPart;
    return base::UnreadFileNotice(kLesson, inPart) + lessonName + "只显示读出的" + std::to_string(sentences) +
           "句，可以照常学习，但对它的注释、标记和修改都不会保存。";
}

TEST_F(ReadInPart, ItOpensForStudyAndIsToldOnceByName) {
    for (const auto& damage : testing_support::LessonDamages(kRecords)) {
        SCOPED_TRACE(damage.name);
        OpenFileOf(damage.bytes);
        EXPECT_EQ(m.NodeIndex, kNode);
        ASSERT_EQ(m.AllSenCount, damage.sentencesRead);
        EXPECT_EQ(m.lessonRecords.BasicLabel[2].Caption(), kRecords[1]);
        ASSERT_EQ(Prompts(), std::vector<std::string>{ReadInPartNotice(LessonName(), damage.sentencesRead)});
        EXPECT_NE(Prompts()[0].find(std::string("文件“") + kShownLesson + "”没有完整读出：它已损坏，只读出了一部分。"),
                  std::string::npos);
        EXPECT_TRUE(base::KeptFromWrites(fx.Path(kLesson)));

        // A reload is no new opening; another lesson and back is.
        m.content.LoadData();
        m.reading.ToggleKeySentenceFilter();
        m.reading.ToggleKeySentenceFilter();
        EXPECT_EQ(fx.env.services.boxes.size(), 1u);
        fx.OpenNode(2);
        fx.OpenNode(kNode);
        EXPECT_EQ(fx.env.services.boxes.size(), 2u);
        EXPECT_EQ(fx.ReadBytes(kLesson), damage.bytes);
    }
}

TEST_F(ReadInPart, BlanksOrNulsAfterAWholeLessonAreNoDamage) {
    OpenFileOf(base::MakeRtf(JoinRecords(kRecords)) + "\r\n \t" + std::string(3, '\0'));
    EXPECT_EQ(m.AllSenCount, 4);
    EXPECT_TRUE(Prompts().empty());
    m.lessonRecords.BasicLabel[1].SetCaption("^Hi$hi$$$$$^#嗨#0#0#####");
    ASSERT_TRUE(m.content.SaveData());
    EXPECT_EQ(fx.ReadRecords(kLesson).size(), 4u);
    EXPECT_EQ(fx.ReadRecords(kLesson).at(0), "^Hi$hi$$$$$^#嗨#0#0#####");
}

// Each way an edit reaches the lesson file: refused with the file's name and the reason,
// the file as it was, nothing said to be done, and the records (but for a note, which
// stays in memory as on a full disk) as they were read.
TEST_F(ReadInPart, EverySaveIsRefusedByNameAndNothingClaimsSuccess) {
    const struct {
        const char* name;
        std::function<void(ReadInPart&)> edit;
        bool recordsAsRead;
    } paths[] = {
        {"a note, then the next sentence",
         [](ReadInPart& t) {
             t.m.sentenceNote.SenNoteText.SetText("新注释");
             t.m.reading.SenNextCommand_Click();
         },
         false},
        {"the key-sentence toggle",
         [](ReadInPart& t) {
             t.m.modes.AllSetWord = true;
             t.m.content.SetAllKeySen();
             t.m.modes.AllSetWord = false;
         },
         true},
        {"the key-sentence menu item",
         [](ReadInPart& t) {
             t.m.form2.content.SetKeySen.SetCaption("将当前句设为重点句");
             t.m.form2.content.SetKeySen.Click();
         },
         true},
        {"a key word of the sentence panel",
         [](ReadInPart& t) {
             t.m.content.TokenIndex = 1;
             ASSERT_TRUE(t.m.content.GetTokenWord());
             t.m.fillin.CurrentWriteIndex = 1;
             t.m.modes.SenSetWord = true;
             t.m.content.SetSenKeyWord();
             t.m.modes.SenSetWord = false;
         },
         true},
        {"a key word of the full text",
         [](ReadInPart& t) {
             t.m.modes.AllSetWord = true;
             t.m.fullTextWords.AllWordTextLabel.MouseUp(1, 2, 0, 0, 0);
             t.m.modes.AllSetWord = false;
         },
         true},
        {"the authoring box",
         [](ReadInPart& t) {
             t.m.authoring.Text4.SetText("one");
             t.m.authoring.Text4.SetSelStart(0);
             t.m.authoring.Text4.SetSelLength(3);
             t.m.authoring.Text4.RaiseDblClick();
         },
         true},
        {"merging with the next sentence", [](ReadInPart& t) { InsideOf(t.m.content).NextSaveAdd(); }, true},
        {"deleting the sentence", [](ReadInPart& t) { t.m.content.SenDel(); }, true},
        {"the custom-book timing save",
         [](ReadInPart& t) {
             t.m.editing.Form9Text3 = "0.7";
             t.m.editing.Form9Text4 = "1.2";
             t.m.content.SavePickSound();
         },
         true},
        {"a note under the key-sentence filter",
         [](ReadInPart& t) {
             t.m.form2.fullText.PointSen.Click();
             ASSERT_EQ(t.m.form2.fullText.PointSen.Caption(), "显示全文");
             t.m.sentenceNote.SenNoteText.SetText("新注释");
             t.m.sentenceNote.SenNoteText.RaiseLostFocus();
         },
         false},
    };
    const std::string bytes = testing_support::LessonWithMoreAfterItsEnd(JoinRecords({kRecords[0], kRecords[1]}));
    const std::vector<std::string> read = {kRecords[0], kRecords[1]};
    for (const auto& path : paths) {
        SCOPED_TRACE(path.name);
        OpenFileOf(bytes);
        Show(1);
        fx.env.services.boxes.clear();
        path.edit(*this);
        EXPECT_EQ(fx.ReadBytes(kLesson), bytes);
        const std::vector<std::string> said = Prompts();
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said[0], base::UnsavedFileNotice(kLesson, base::kErrorNotReadWhole));
        EXPECT_NE(said[0].find(std::string("文件“") + kShownLesson + "”没有保存：这个文件打开时没有完整读出"),
                  std::string::npos);
        for (const std::string& prompt : said) {
            for (const char* success : {"已将", "完成", "完毕"})
                EXPECT_EQ(prompt.find(success), std::string::npos) << prompt;
        }
        if (path.recordsAsRead) {
            EXPECT_EQ(m.form2.fullText.PointSen.Caption(), "只显示重点句");
            EXPECT_EQ(RecordsInMemory(), read);
        }
        EXPECT_EQ(m.CurrentBook, "英语口语8000句");
        EXPECT_EQ(m.LessonIndex, 2);
    }
}

// The learner mends the file behind the program's back: the part in memory is still only
// a part, and is not written over the whole file. Loaded again, the lesson saves.
TEST_F(ReadInPart, AMendedFileIsNotWrittenOverWithThePartInMemory) {
    OpenFileOf(testing_support::LessonWithMoreAfterItsEnd(JoinRecords({kRecords[0], kRecords[1]})));
    fx.Remove(kLesson);  // a new file in its place, as an editor saves it
    fx.WriteDocument(kLesson, JoinRecords(kRecords));
    const auto mended = fx.ReadBytes(kLesson);
    ASSERT_FALSE(base::KeptFromWrites(fx.Path(kLesson)));
    fx.env.services.boxes.clear();
    EXPECT_FALSE(m.content.SaveData());
    EXPECT_EQ(Prompts(), std::vector<std::string>{base::UnsavedFileNotice(kLesson, base::kErrorNotReadWhole)});
    EXPECT_EQ(fx.ReadBytes(kLesson), mended);

    m.content.LoadData();
    ASSERT_EQ(m.AllSenCount, 4);
    m.lessonRecords.BasicLabel[4].SetCaption("^Hi$hi$$$$$^#嗨#0#0#####");
    ASSERT_TRUE(m.content.SaveData());
    EXPECT_EQ(fx.ReadRecords(kLesson).at(3), "^Hi$hi$$$$$^#嗨#0#0#####");
}

// Deleting the only sentence read removes no file: the file holds the sentences not read.
TEST_F(ReadInPart, DeletingTheOnlySentenceReadLeavesTheFile) {
    const std::string bytes = testing_support::LessonWithMoreAfterItsEnd(JoinRecords({kRecords[0]}));
    OpenFileOf(bytes);
    ASSERT_EQ(m.AllSenCount, 1);
    fx.env.services.boxes.clear();
    m.content.SenDel();
    EXPECT_EQ(fx.ReadBytes(kLesson), bytes);
    EXPECT_EQ(Prompts(), std::vector<std::string>{base::UnsavedFileNotice(kLesson, base::kErrorNotReadWhole)});
    EXPECT_EQ(m.NodeIndex, kNode);
    EXPECT_EQ(RecordsInMemory(), std::vector<std::string>{kRecords[0]});
}

// What stands where the lesson file should be but is no file to read: told with the
// file's name and why, the lesson shown stays (and saves into its own file), and what
// stands there is left as it is. Nothing blocks on a pipe or a device.
TEST_F(ReadInPart, WhatIsNoLessonFileIsRefusedByNameAndReason) {
    const testing_support::OutsideFolder outside;
    const fs::path entry = fx.Path(kLesson);  // resolved before it leads out of the folder
    struct Kind {
        std::string name;
        std::string reason;
        std::function<void()> make;
    };
    std::vector<Kind> kinds;
    for (const auto& kind : testing_support::UnreadFileKinds()) {
        if (std::string_view(kind.reason) == "已损坏") continue;  // read in part: opened for study, above
        kinds.push_back({kind.name, kind.reason, [&, make = kind.make] {
                             make(entry, JoinRecords(kRecords), app::kLessonFileBound, outside.path());
                         }});
    }
    kinds.push_back({"a link to /dev/zero", "它在程序文件夹之外（或是指向文件夹之外的链接）",
                     [&] { fs::create_symlink("/dev/zero", entry); }});
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        fx.OpenNode(2);
        const auto lesson1 = fx.ReadBytes("\\Book\\英语口语8000句\\1.dat");
        testing_support::ClearAt(entry);
        kind.make();
        const std::string before = testing_support::StandingAt(entry);
        fx.env.services.boxes.clear();
        fx.OpenNode(kNode);
        ASSERT_EQ(Prompts().size(), 1u);
        const std::string said = Prompts()[0];
        const std::string opening = LessonName() + "的课文文件“" + kShownLesson + "”未能载入：";
        EXPECT_EQ(said.substr(0, opening.size()), opening);
        EXPECT_NE(said.find(kind.reason), std::string::npos) << said;
        EXPECT_TRUE(said.ends_with("。仍显示原来的课文。")) << said;
        EXPECT_EQ(m.NodeIndex, 2);
        EXPECT_EQ(m.LessonIndex, 1);
        EXPECT_EQ(m.AllSenCount, 3);
        ASSERT_TRUE(m.content.SaveData());
        EXPECT_EQ(fx.ReadBytes("\\Book\\英语口语8000句\\1.dat"), lesson1);
        EXPECT_EQ(testing_support::StandingAt(entry), before);
    }
}

// One message in full, for the file past its bound.
TEST_F(ReadInPart, AFilePastTheBoundIsToldWithTheBound) {
    OpenFileOf(base::MakeRtf(JoinRecords(kRecords)) + std::string(app::kLessonFileBound, ' '));
    EXPECT_EQ(Prompts(), std::vector<std::string>{LessonName() + "的课文文件“" + kShownLesson +
                                                  "”未能载入：它超过了 4 MB，没有读取。仍显示原来的课文。"});
}

TEST_F(ReadInPart, ALessonWithoutReadPermissionIsRefusedByNameAndReason) {
    fx.OpenNode(2);
    testing_support::MakeOpenToAll(fx.Root().string());
    ASSERT_EQ(::chmod(fx.Path(kLesson).c_str(), 0), 0);
    const std::string expected =
        LessonName() + "的课文文件“" + kShownLesson + "”未能载入：没有读取它的权限。仍显示原来的课文。";
    std::string why;
    const auto result = testing_support::RunUnprivileged(
        [&] {
            fx.env.services.boxes.clear();
            fx.OpenNode(kNode);
            if (Prompts() != std::vector<std::string>{expected}) return 2;
            if (m.NodeIndex != 2) return 3;
            return 0;
        },
        &why);
    if (!result) GTEST_SKIP() << why;
    EXPECT_EQ(*result, 0);
}

// Start-up finds the first lesson a link out of the folder: it is told by name and why,
// never as a file that was not found, and the next lesson opens.
TEST(StartUpOnAnUnreadableLesson, TheFirstLessonIsToldByNameAndTheNextOneOpens) {
    ProgramFixture fx;
    constexpr const char* kFirst = "\\Book\\英语口语8000句\\1.dat";
    const fs::path entry = fx.Path(kFirst);
    fx.Remove(kFirst);
    fs::create_symlink("/dev/zero", entry);
    app::MainForm& m = fx.Form();
    fx.WriteSettings({{0, "2"}});
    m.Load();
    ASSERT_FALSE(fx.env.services.boxes.empty());
    EXPECT_EQ(fx.env.services.boxes[0].prompt,
              "“英语口语8000句”第1课“问候”的课文文件“Book\\英语口语8000句\\1.dat”未能载入："
              "它在程序文件夹之外（或是指向文件夹之外的链接）。");
    for (const auto& box : fx.env.services.boxes) EXPECT_EQ(box.prompt.find("没有找到课文文件"), std::string::npos);
    EXPECT_EQ(m.NodeIndex, 3);
    EXPECT_EQ(m.LessonIndex, 2);
    EXPECT_EQ(fs::symlink_status(entry).type(), fs::file_type::symlink);
}

}  // namespace lesson_read_in_part_test
}  // namespace content
