// What the learner changed in a lesson since it was read, as the message that can keep it
// nowhere shows it, and whether a later text of the lesson still holds it.
#include "content/learner_changes.h"

#include <gtest/gtest.h>

#include <string>

#include "content/lesson_record.h"

namespace content {
namespace learner_changes_test {

const std::string kGood = "^Good$good$$$$$^ ^morning$morning$$$$$^!^#早上好！#0.3#2#####";
const std::string kTea = "^Tea$tea$$$$$^?^#茶？#2#3#####";
const std::string kRead = JoinRecords({kGood, kTea});

TEST(LearnerChangesText, OneLineForEachRecordChangedOrAdded) {
    const std::string noted = "^Good$good$$$$$^ ^morning$morning$$$$$^!^#早上好！#0.3#2#ournote####";
    const std::string added = "^Hi$hi$$$$$^#嗨#0#0#####";
    EXPECT_EQ(LearnerChangesText(kRead, JoinRecords({noted, kTea})), "Good morning!（早上好！）注释：ournote");
    EXPECT_EQ(LearnerChangesText(kRead, JoinRecords({noted, kTea, added})),
              "Good morning!（早上好！）注释：ournote\nHi（嗨）");
    // A mark of its own (a pass) shows the sentence it is on.
    EXPECT_EQ(LearnerChangesText(kRead, JoinRecords({kGood, "^Tea$tea$$$$$^?^#茶？#2#3##1###"})), "Tea?（茶？）");
    EXPECT_EQ(LearnerChangesText(kRead, kRead), "") << "nothing changed";
    EXPECT_EQ(LearnerChangesText(kRead, JoinRecords({kTea})), "") << "a record removed holds no text of the learner's";
}

TEST(CarriesChanges, WhileEveryChangedRecordIsInTheLaterText) {
    const std::string noted = "^Good$good$$$$$^ ^morning$morning$$$$$^!^#早上好！#0.3#2#ournote####";
    const std::string ours = JoinRecords({noted, kTea});
    EXPECT_TRUE(CarriesChanges(kRead, ours, ours));
    EXPECT_TRUE(CarriesChanges(kRead, ours, JoinRecords({noted, "^Tea$tea$$$$$^?^#茶？#2#3#又一条####"})))
        << "a later change beside it";
    EXPECT_FALSE(CarriesChanges(kRead, ours, kRead)) << "the lesson read again from its file";
    EXPECT_TRUE(CarriesChanges(kRead, kRead, kRead)) << "no change to carry";
}

}  // namespace learner_changes_test
}  // namespace content
