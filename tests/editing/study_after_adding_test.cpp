// A lesson the learner has just added sentences to, studied at once in word-in-sentence
// study: the sentence it opened at, with a word of that sentence, until the learner acts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/controls/course.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/settings_slots.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/editing.h"
#include "editing/menu_entries.h"
#include "editing_fixture.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "ui/headless/driver.h"

namespace editing::testing {
namespace study_after_adding_test {

struct StudyAfterAdding : EditingFixture {
    ui::Driver d{fx.env};
    void SetUp() override { m.Show(); }

    // Through the add dialog standing (an empty lesson shows it) or opened from the menu.
    void BulkAdd(const std::string& pairs) {
        if (!m.editing.Form8().IsLoaded()) m.form2.editing.ytg[6].RaiseClick();
        app::settings::Slot(m, 5) = "0";  // English line first
        m.editing.Form8().Command2.RaiseClick();
        m.editing.Form10().Text1.SetText(pairs);
        m.editing.Form10().Command1.RaiseClick();
    }

    std::vector<std::string> WordsOfTheSentence() const {
        std::vector<std::string> words;
        for (int i = 1; i <= m.presenter.SenWordCount; ++i) words.push_back(m.wordRows.SenWordLabel[i].Caption());
        return words;
    }
};

TEST_F(StudyAfterAdding, TheLessonJustAddedToIsStudiedAtTheSentenceItOpensAt) {
    const std::string three =
        "I wake up at seven every morning.\r\n我每天早上七点起床。\r\nI have breakfast at eight.\r\n"
        "我八点吃早饭。\r\nI go to bed at ten in the evening.\r\n我晚上十点睡觉。\r\n";
    std::string ten;
    for (int i = 1; i <= 10; ++i)
        ten += "Sentence number " + std::to_string(i) + ".\r\n第" + std::to_string(i) + "句\r\n";
    struct Case {
        const char* name;
        std::vector<std::string> onDisk;
        bool typedHello;    // into the add dialog the empty lesson shows, before the bulk add
        bool studiedHello;  // in word-in-sentence study between the two
        std::string pairs;
        int opensAt;
        const char* firstWord;
    };
    const Case cases[] = {
        {"an empty lesson", {}, false, false, ten, 10, "Sentence"},
        {"a lesson with a sentence", {"^Hello$hello$$$$$^#你好#0#0#######"}, false, false, three, 4, "I"},
        {"a sentence added and studied just before", {}, true, true, three, 4, "I"},
        {"a sentence added just before", {}, true, false, three, 4, "I"},
    };
    std::filesystem::create_directories(fx.Path(std::string("\\Book\\") + kCustomBook));
    // Each box closed at once or read for a while (timers run while it is open), and the tab
    // clicked at once after the completion box or once the learner has read it.
    for (const int boxMs : {0, 1500})
        for (const int readsMs : {0, 3000})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.name) + ", each box open " + std::to_string(boxMs) +
                             " ms, the tab clicked " + std::to_string(readsMs) + " ms after the last");
                fx.env.services.boxOpenMs = boxMs;
                if (c.onDisk.empty()) fx.Remove(CustomLesson(3));
                else fx.WriteDocument(CustomLesson(3), content::JoinRecords(c.onDisk));
                ASSERT_TRUE(m.content.LoadPickNode());
                fx.OpenNode(m.content.PickNode1 + 3);
                AddSentenceForm& add = m.editing.Form8();
                if (c.typedHello) {
                    ASSERT_TRUE(add.IsLoaded());
                    add.Text2.SetText("Hello");
                    add.Text3.SetText("你好");
                    add.Command1.RaiseClick();
                    ASSERT_EQ(m.AllSenCount, 1);
                    if (c.studiedHello) {
                        d.Click(m.tabs.TabImage[modes::ModeVoice]);
                        d.Advance(500);
                        ASSERT_EQ(m.fillInElements.RecordCurrentWordLabel().Caption(), "hello");
                    }
                } else if (add.IsLoaded()) {
                    add.Unload();
                }
                BulkAdd(c.pairs);
                ASSERT_EQ(m.LessonIndex, 3);
                ASSERT_EQ(m.CurrentSentence, c.opensAt);
                d.Advance(readsMs);
                const size_t boxes = fx.env.services.boxes.size();

                d.Click(m.tabs.TabImage[modes::ModeVoice]);
                ASSERT_EQ(m.ModeIndex, modes::ModeVoice);
                const std::vector<std::string> words = WordsOfTheSentence();
                ASSERT_FALSE(words.empty());
                EXPECT_EQ(words.front(), c.firstWord) << "the sentence shown is the one opened at";
                const std::string shown = m.fillInElements.RecordCurrentWordLabel().Caption();
                EXPECT_NE(std::find(words.begin(), words.end(), shown), words.end())
                    << "the word shown, " << shown << ", is of the sentence shown";

                // The word and the sentence are read in their turns; the panel waits for the learner.
                d.Advance(30000);
                EXPECT_EQ(m.LessonIndex, 3);
                EXPECT_EQ(m.NodeIndex, m.content.PickNode1 + 3);
                ASSERT_NE(m.course.TreeView1.SelectedItem(), nullptr);
                EXPECT_EQ(m.course.TreeView1.SelectedItem()->Index(), m.NodeIndex) << "the tree stays on the lesson";
                EXPECT_EQ(m.CurrentSentence, c.opensAt);
                EXPECT_EQ(m.ModeIndex, modes::ModeVoice);
                EXPECT_FALSE(add.IsLoaded()) << "no add dialog for another lesson";
                EXPECT_EQ(fx.env.services.boxes.size(), boxes) << LastBox();
                EXPECT_EQ(m.fillInElements.RecordCurrentWordLabel().Caption(), shown);
            }
}

}  // namespace study_after_adding_test
}  // namespace editing::testing
