/*
 * Checks the volume picked from a course title and lesson number, and the conversion of a stored
 * setting to a whole volume from 0 to 100.
 */
#include "audio/volume_rules.h"

#include <gtest/gtest.h>

namespace audio {
namespace volume_rules_test {

TEST(AutoVolume, ByCourseTable) {
    struct Case {
        const char* course;
        double lesson;
        int volume;
    };
    // One course also depends on the lesson: 2 and 72 give 30, while 71 and 73 give 100.
    const Case cases[] = {
        {"英语口语8000句", 1, 50},  {"英语900句视频版", 3, 50},    {"走遍美国", 10, 50},
        {"英语900句经典版", 1, 70}, {"办公室实用英语口语", 2, 70}, {"出国实用英语会话", 2, 70},
        {"纵横美国", 5, 70},        {"新概念第二册视频版", 4, 70}, {"册视频版", 1, 70},
        {"365天口语大全", 72, 30},  {"365天口语大全", 2, 30},      {"365天口语大全", 71, 100},
        {"365天口语大全", 73, 100}, {"365天口语大全", 74, 100},    {"新概念英语第一册", 1, 100},
        {"走遍美国 ", 1, 100},  // titles match whole
        {"视频版", 1, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoSentenceVolume(c.course, c.lesson), c.volume) << c.course << " " << c.lesson;
    EXPECT_EQ(kAutoWordVolume, 70);
}

// Halves go to the even neighbour, so 80.5 gives 80 and 81.5 gives 82.
TEST(AutoVolume, SettingValuesRoundedIntoRange) {
    EXPECT_EQ(VolumeFromSetting(35), 35);
    EXPECT_EQ(VolumeFromSetting(80.5), 80);
    EXPECT_EQ(VolumeFromSetting(81.5), 82);
    EXPECT_EQ(VolumeFromSetting(-3), 0);
    EXPECT_EQ(VolumeFromSetting(250), 100);
}

}  // namespace volume_rules_test
}  // namespace audio
