// The default engine refused when its media players cannot be made, both when they never
// could be and when they fail after an earlier switch: the backup engine stays in force,
// ticked, saved and playing, without the speed menu, and a repaired player is taken.
#include <gtest/gtest.h>

#include "app/settings_file.h"
#include "audio/audio.h"
#include "audio/engine_controls.h"
#include "audio/menu_entries.h"
#include "menus/form2.h"
#include "platform/headless/headless_media_player.h"
#include "reading/face.h"
#include "support/study_window.h"
#include "ui/headless/driver.h"

namespace audio {
namespace engine_refusal_test {

using testing_support::StudyWindow;

// The window after start-up on the default engine, on a lesson of three sentences, with the
// media players made or not.
struct EngineWindow {
    explicit EngineWindow(bool playersMade) : m(fx.Form()) {
        fx.platform.handles.media->playersUnavailable = !playersMade;
        fx.WriteSettings({{33, "2"}});
        const std::string course = StudyWindow::kCourse;
        fx.WriteDocument("\\Book\\" + course + "\\1.dat", testing_support::LessonText(3));
        const std::string sound = "\\Sound\\" + course + "\\1.mp3";
        fx.WriteBytes(sound, "fake");
        fx.platform.handles.media->SetLength(fx.Path(sound).string(), 60);
        m.Load();
        m.Show();
        d.Advance(StudyWindow::kStartUpTimersMs);
    }
    bool Playing() const {
        const platform::MediaPlayer* p = m.audio.LessonMediaPlayer();
        return p && p->GetPlayState() == platform::PlayState::Playing;
    }
    testing_support::ProgramFixture fx;
    app::MainForm& m;
    ui::Driver d{fx.env};
};

std::string SavedEngine(const testing_support::ProgramFixture& fx) {
    const std::string text = fx.ReadDocument("\\SETTING\\SetFile.dat").value_or("");
    return std::string(app::settings::Field(text, app::settings::SetSlashPos(text), 33).value_or("<none>"));
}

TEST(EngineRefusal, TheBackupEngineStaysWhenThePlayersCannotBeMade) {
    const struct {
        const char* name;
        bool neverMade;  // else made at start-up and failing after a switch to the backup engine
    } cases[] = {{"players never made", true}, {"players failing later", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineWindow w(!c.neverMade);
        app::MainForm& m = w.m;
        auto choose = [&](ui::OptionButton& engine) {
            m.engine.EnginePicture.SetVisible(true);
            w.d.Click(engine);
        };
        if (!c.neverMade) {
            ASSERT_EQ(m.audio.PlayEngine, 2);
            choose(m.engine.Option3);
            w.fx.platform.handles.media->playersUnavailable = true;
        }
        ASSERT_EQ(m.audio.PlayEngine, 1);
        const std::size_t boxes = w.fx.env.services.boxes.size();

        choose(m.engine.Option4);
        EXPECT_EQ(m.audio.PlayEngine, 1);
        EXPECT_TRUE(m.engine.Option3.Value());
        EXPECT_FALSE(m.engine.Option4.Value());
        EXPECT_EQ(SavedEngine(w.fx), "1");
        EXPECT_FALSE(m.form2.audio.PlayRate.Visible()) << "the backup engine has no speeds";
        EXPECT_EQ(w.fx.env.services.boxes.size(), boxes + 1) << "the repair message";
        m.reading.SenPlayCommand_Click();
        ASSERT_NE(m.audio.MMControl2, nullptr);
        EXPECT_EQ(m.audio.MMControl2->Mode(), platform::MultimediaMode::Playing) << "the sentence plays";

        // Once the player is repaired the next choice is taken.
        w.fx.platform.handles.media->playersUnavailable = false;
        choose(m.engine.Option4);
        EXPECT_EQ(m.audio.PlayEngine, 2);
        EXPECT_TRUE(m.engine.Option4.Value());
        EXPECT_EQ(SavedEngine(w.fx), "2");
        EXPECT_TRUE(m.form2.audio.PlayRate.Visible());
        m.reading.SenPlayCommand_Click();
        EXPECT_TRUE(w.Playing());
    }
}

}  // namespace engine_refusal_test
}  // namespace audio
