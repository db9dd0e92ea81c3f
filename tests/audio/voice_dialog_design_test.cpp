// The voice settings dialogs and the volume dialog as their menus open them, on the fixed
// metric: centred on the screen, every control at its designed place and size, and the
// window audit (texts in their boxes and apart, nothing over a caption) clean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/menu_entries.h"
#include "audio/voice_windows.h"
#include "audio/volume_dialog.h"
#include "editing/menu_entries.h"
#include "menus/form2.h"
#include "support/screen_audit.h"
#include "support/study_window.h"
#include "ui/environment.h"

namespace audio {
namespace voice_dialog_design_test {

using testing_support::StudyWindow;

constexpr int kVolumeItem = 1, kEnglishVoiceItem = 7;  // of the tools menu
constexpr int kChineseSettingsItem = 3;                // of the Chinese reading menu

// A designed place; a width of 0 marks a caption that is as large as its text.
struct Place {
    const char* name;
    int index;
    double left, top, width, height;
};

constexpr Place kSharedPlaces[] = {
    {"IconImage", 24, 105, 165, 240, 240},   {"Label1", 111, 420, 180, 0, 0},
    {"ExitCommand", -1, 5805, 0, 645, 450},  {"Label2", 2, 225, 585, 0, 0},
    {"Text1", -1, 210, 900, 5955, 900},      {"Label2", 0, 240, 1905, 0, 0},
    {"VoiceCB", -1, 225, 2220, 5910, 300},   {"Label2", 1, 240, 2775, 0, 0},
    {"Label3", -1, 240, 3555, 0, 0},         {"Command3", -1, 3390, 3480, 1365, 390},
    {"Command4", -1, 4800, 3480, 1380, 390},
};
constexpr Place kEnglishPlaces[] = {{"RateSldr", -1, 210, 3015, 5970, 375}};
// The count list shares the rate slider's row, right of it.
constexpr Place kChinesePlaces[] = {
    {"RateSldr", -1, 210, 3015, 3825, 375},
    {"Label2", 3, 4260, 2775, 0, 0},
    {"Combo1", -1, 4260, 3015, 1905, 300},
};

class VoiceDialogDesign : public ::testing::Test {
protected:
    void SetUp() override { w.StopPlayback(); }

    void ExpectCentred(const ui::Form& f) {
        const ui::Services& desk = m.env.Desktop();
        EXPECT_TRUE(f.Visible());
        EXPECT_DOUBLE_EQ(f.Left(), (desk.ScreenWidth() - f.Width()) / 2);
        EXPECT_DOUBLE_EQ(f.Top(), (desk.ScreenHeight() - f.Height()) / 2);
    }
    static void ExpectPlaces(const ui::Form& f, const std::vector<Place>& places) {
        for (const Place& p : places) {
            SCOPED_TRACE(std::string(p.name) + "(" + std::to_string(p.index) + ")");
            const ui::Control* c = f.Find(p.name, p.index);
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(c->IsShown());
            EXPECT_DOUBLE_EQ(c->Left(), p.left);
            EXPECT_DOUBLE_EQ(c->Top(), p.top);
            if (p.width == 0) continue;
            EXPECT_DOUBLE_EQ(c->Width(), p.width);
            EXPECT_DOUBLE_EQ(c->Height(), p.height);
        }
    }

    StudyWindow w{3};
    app::MainForm& m = w.m;
};

TEST_F(VoiceDialogDesign, EachVoiceDialogOpensCentredAsDesigned) {
    struct Case {
        const char* what;
        VoiceDialog& dialog;
        std::function<void()> open;
        std::vector<Place> own;
    };
    const Case cases[] = {
        {"English",
         m.audio.Form7,
         [&] { m.form2.editing.ytg.Click(kEnglishVoiceItem); },
         {std::begin(kEnglishPlaces), std::end(kEnglishPlaces)}},
        {"Chinese",
         m.audio.Form16,
         [&] { m.form2.audio.bjk.Click(kChineseSettingsItem); },
         {std::begin(kChinesePlaces), std::end(kChinesePlaces)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.dialog.Move(0, 0);  // wherever it stood before, the menu centres it
        c.open();
        ExpectCentred(c.dialog);
        EXPECT_DOUBLE_EQ(c.dialog.Width(), 6450);
        EXPECT_DOUBLE_EQ(c.dialog.Height(), 3990);
        ExpectPlaces(c.dialog, {std::begin(kSharedPlaces), std::end(kSharedPlaces)});
        ExpectPlaces(c.dialog, c.own);
        EXPECT_EQ(testing_support::AuditWindow(c.dialog), std::vector<std::string>{});
        // The learner hides it and opens it again: centred again, still as designed.
        c.dialog.Command4.Click();
        c.dialog.Move(120, 90);
        c.open();
        ExpectCentred(c.dialog);
        EXPECT_EQ(testing_support::AuditWindow(c.dialog), std::vector<std::string>{});
    }
}

TEST_F(VoiceDialogDesign, TriggersStandBeyondTheWindow) {
    for (const ui::Control* trigger : {static_cast<const ui::Control*>(&m.audio.Form7.Command1),
                                       static_cast<const ui::Control*>(&m.audio.Form7.Command2),
                                       static_cast<const ui::Control*>(&m.audio.Form16.Command1)}) {
        SCOPED_TRACE(trigger->Parent().Name() + "." + trigger->Name());
        EXPECT_GE(trigger->Left(), trigger->Parent().ScaleWidth());
    }
}

TEST_F(VoiceDialogDesign, VolumeDialogShowsBothCaptions) {
    m.form2.editing.ytg.Click(kVolumeItem);
    VolumeDialog& f = m.audio.Form17;
    ExpectCentred(f);
    ExpectPlaces(f, {{"Label1", 0, 180, 1170, 0, 0}, {"Label1", 1, 180, 1725, 0, 0}});
    EXPECT_EQ(f.Label1[0].Caption(), "句子音量：");
    EXPECT_EQ(testing_support::AuditWindow(f), std::vector<std::string>{});
}

}  // namespace voice_dialog_design_test
}  // namespace audio
