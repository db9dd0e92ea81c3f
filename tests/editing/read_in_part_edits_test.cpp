// The editing dialogs on a lesson whose file was read only in part: every edit is refused
// with the file's name and the reason, the file stays byte for byte, and no dialog says it
// is done. The voice timing dialog writes the lesson it works on, whatever the tree shows.
#include <gtest/gtest.h>

#include <functional>

#include "app/controls/lesson_records.h"
#include "base/write_failure.h"
#include "editing/editing.h"
#include "editing/menu_entries.h"
#include "editing/phrase_form.h"
#include "editing/sentence_edit_form.h"
#include "editing/split_form.h"
#include "editing/voice_timing_form.h"
#include "editing_fixture.h"
#include "menus/form2.h"
#include "reading/face.h"
#include "support/damaged_lesson.h"

namespace editing::testing {
namespace read_in_part_edits_test {

const std::string kTea =
    "^I$i$$$$$^ ^like$like$$$$$^ ^tea$tea$$$$$^ ^and$and$$$$$^ ^coffee$coffee$$$$$^.^#我喜欢茶和咖啡。#1.2#3.9#####";
const std::vector<std::string> kLesson = {Rec("Before", "前#0.2#1.2#####"), kTea, Rec("After", "后#3.9#5#####")};
constexpr const char* kRecording = "\\Sound\\[自建]课本1\\2.mp3";

struct ReadInPartEdits : EditingFixture {
    // The lesson's file holds the lesson and more after its end; the second sentence shown.
    std::string OpenReadInPart(const std::string& lessonPath, int node) {
        const std::string bytes = testing_support::LessonWithMoreAfterItsEnd(content::JoinRecords(kLesson));
        fx.WriteBytes(lessonPath, bytes);
        fx.OpenNode(node);
        m.reading.SenNextCommand_Click();
        fx.env.services.boxes.clear();
        return bytes;
    }
    void AddRecording() {
        fx.WriteBytes(kRecording, "ID3 fake");
        fx.platform.handles.media->SetLength(fx.Path(kRecording).string(), 10);
    }
    // "结束点" of the voice timing dialog, two seconds into the recording.
    void TakeEndPoint() {
        VoiceTimingForm& dialog = m.editing.Form9();
        m.form2.editing.ytg[8].RaiseClick();
        dialog.Command3.RaiseClick();
        fx.env.Advance(2000);
        dialog.Command5.RaiseClick();
    }
};

TEST_F(ReadInPartEdits, EveryDialogsEditIsRefusedByNameAndNoneSaysItIsDone) {
    const struct {
        const char* name;
        bool customLesson;
        std::function<void(ReadInPartEdits&)> edit;
    } edits[] = {
        {"the sentence edit", false,
         [](ReadInPartEdits& t) {
             SentenceEditForm& dialog = t.m.editing.Form6();
             t.m.form2.editing.SenEdit[0].RaiseClick();
             dialog.Text2.SetText("New tea");
             dialog.Text3.SetText("新茶");
             dialog.Command1.RaiseClick();
         }},
        {"the split", false,
         [](ReadInPartEdits& t) {
             SplitForm& split = t.m.editing.Form12();
             t.m.form2.editing.SenEdit[1].RaiseClick();
             split.Text7.SetText("I like tea* and coffee.");
             split.Text9.SetText("我喜欢茶*和咖啡。");
             split.Text10.SetText("2.40");
             split.Command3.RaiseClick();
         }},
        {"the phrase", false,
         [](ReadInPartEdits& t) {
             t.m.editing.ShowAddPhrase();
             t.m.editing.Form13().Text4.SetText("I like [tea and coffee].");
             t.m.editing.Form13().Command3.RaiseClick();
         }},
        {"the voice timing's end point", true, [](ReadInPartEdits& t) { t.TakeEndPoint(); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        const std::string path = e.customLesson ? CustomLesson(2) : kPlainLesson;
        if (e.customLesson) {
            AddRecording();
            ASSERT_TRUE(m.content.LoadPickNode());
        }
        const std::string bytes = OpenReadInPart(path, e.customLesson ? m.content.PickNode1 + 2 : kPlainLessonNode);
        e.edit(*this);
        EXPECT_EQ(fx.ReadBytes(path), bytes);
        const std::vector<std::string> said = Boxes();
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said[0], base::UnsavedFileNotice(path, base::kErrorNotReadWhole));
        for (const std::string& prompt : said) EXPECT_EQ(prompt.find("完毕"), std::string::npos) << prompt;
        EXPECT_EQ(m.lessonRecords.BasicLabel[2].Caption(), kTea);
        EXPECT_EQ(m.AllSenCount, 3);
    }
}

// A custom lesson opened without selecting it in the tree, which stays on lesson 1 of
// another course: "结束点" writes the custom lesson's times into the custom lesson, and
// the other course's lesson is left as it was.
TEST_F(ReadInPartEdits, TheEndPointWritesTheLessonOpenedWhicheverLessonTheTreeShows) {
    AddRecording();
    const std::string other = "\\Book\\英语口语8000句\\1.dat";
    fx.OpenNode(2);
    const auto otherBytes = fx.ReadBytes(other);
    fx.WriteDocument(CustomLesson(2), content::JoinRecords({Rec("One", "一#0#0#####"), Rec("Two", "二#0#0#####")}));
    m.CurrentBook = kCustomBook;
    m.LessonIndex = 2;
    m.content.LoadDataAt(1);
    ASSERT_EQ(m.NodeIndex, 2);
    ASSERT_EQ(m.AllSenCount, 2);
    TakeEndPoint();
    EXPECT_EQ(fx.ReadBytes(other), otherBytes);
    EXPECT_EQ(Records(CustomLesson(2)).at(0), Rec("One", "一#0.01#2#####"));  // a start of 0 is 0.01
    EXPECT_EQ(m.CurrentBook, kCustomBook);
    EXPECT_EQ(m.LessonIndex, 2);
    // The dialog still works on the lesson it opened on.
    m.editing.Form9().Text3.SetText("0.5");
    m.editing.Form9().Command7.RaiseClick();
    EXPECT_EQ(Records(CustomLesson(2)).at(0), Rec("One", "一#0.5#2#####"));
    EXPECT_EQ(fx.ReadBytes(other), otherBytes);
}

}  // namespace read_in_part_edits_test
}  // namespace editing::testing
