// Records the loader may still hand over damaged: the sentence is shown as far as it
// can be and every later step still runs.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "app/controls/course.h"
#include "audio/engine_controls.h"
#include "audio/media_time.h"
#include "audio/voice_timing_box_controls.h"
#include "base/number.h"
#include "content/menu_entries.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "presenter/lesson_on_screen.h"
#include "presenter/presenter.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_position_controls.h"
#include "reading/sentence_step_controls.h"
#include "support/media_time_print.h"

namespace presenter_test {
namespace bad_records_test {

std::string Good() { return Record(Field({Word("Go"), "!"}), "走！", "2", "3.5", "note"); }

TEST(BadRecords, ShownAsFarAsTheyGo) {
    struct Case {
        const char* name;
        std::string record;
        int words;
        const char* chineseField;
    } cases[] = {
        {"fewer than six fields", Field({Word("Hi"), " ", Word("you")}) + "#嗨#1", 3, "嗨"},
        {"no field at all", Field({Word("Hi")}), 1, ""},
        {"empty English field", "#中#1#2#n#1#####", 0, "中"},
        {"English without its closing mark", "^" + Word("Hi") + "^ ^you#嗨#1#2####", 3, "嗨"},
        {"English without any mark", "Hello#嗨#1#2####", 1, "嗨"},
        {"times that are no numbers", Field({Word("Hi")}) + "#嗨#abc#1.2.3####", 1, "嗨"},
        {"empty record", "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LessonOnScreen lesson({Good(), c.record, Good()});
        app::MainForm& m = lesson.m;
        m.ModeIndex = modes::ModeSen;
        lesson.Show(1);
        lesson.Show(2);
        EXPECT_EQ(m.presenter.SenWordCount, c.words);
        EXPECT_EQ(m.sentencePosition.SenPosLabel.Caption(), "2 / 3");  // the steps after the record still ran
        EXPECT_TRUE(m.sentenceSteps.SenBackCommand.Enabled());
        EXPECT_TRUE(m.sentenceSteps.SenNextCommand.Enabled());
        EXPECT_NE(presenter::InsideOf(m.presenter).StoredNote, "note");  // never the note of the sentence before
        EXPECT_EQ(m.sentenceChinese.SenChineseLabel.Caption(), c.chineseField);
    }
}

TEST(BadRecords, TimesAreTheirLeadingNumbersOnBothEngines) {
    // A time is read by its leading number, none reading as 0; the sentence before's
    // times (2 to 3.5) are never kept, or the sentence before would play.
    struct Case {
        const char* start;
        const char* end;
        double s1, s2;  // seconds
    } cases[] = {
        {"abc", "", 0, 0},
        {"2.5s", "4x", 2.5, 4},
        {" 7", "1.2.3", 7, 1.2},
        {"", "9", 0, 9},
    };
    for (const bool backup : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (backup ? "backup" : "default") << " engine, \"" << c.start << "\" to \"" << c.end << "\"");
            LessonOnScreen lesson({Good(), Record(Field({Word("Hi")}), "嗨", c.start, c.end)});
            app::MainForm& m = lesson.m;
            m.engine.Option3.SetValue(backup);
            lesson.Show(1);
            lesson.Show(2);
            const auto engine = backup ? audio::PlayEngine::Backup : audio::PlayEngine::Default;
            EXPECT_EQ(m.StretchStart, audio::MediaTime::FromSeconds(c.s1, engine));
            EXPECT_EQ(m.StretchEnd, audio::MediaTime::FromSeconds(c.s2, engine));
            EXPECT_DOUBLE_EQ(m.ReadInterval, std::min(20000.0, (c.s2 - c.s1) * 1000));
            // The voice-timing boxes show the record's own text on the default engine.
            EXPECT_EQ(m.voiceTimingBoxes.StartTimeText.Text(), backup ? base::NumText(c.s1) : std::string(c.start));
        }
    }
}

TEST(BadRecords, ShortNeighbourIsNotOfferedForMerging) {
    LessonOnScreen lesson({Good(), Field({Word("Hi")}) + "#嗨#1"});
    app::MainForm& m = lesson.m;
    presenter::InsideOf(m.presenter).NextSaveRec = "old";
    lesson.Show(1);
    EXPECT_FALSE(m.form2.content.TwoSen[1].Enabled());
    EXPECT_EQ(presenter::InsideOf(m.presenter).NextSaveRec, "old");
}

TEST(BadRecords, LessonCountBeyondTheRecordsHeld) {
    LessonOnScreen lesson({Good()});
    app::MainForm& m = lesson.m;
    m.course.SenCountLabel.SetCaption("5");  // says more sentences than were loaded
    lesson.Show(4);
    EXPECT_EQ(m.presenter.SenWordCount, 0);
    EXPECT_EQ(m.sentencePosition.SenPosLabel.Caption(), "4 / 1");
}

}  // namespace bad_records_test
}  // namespace presenter_test
