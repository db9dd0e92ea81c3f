#pragma once
// The study window of the practice tests: a lesson of n sentences, the practice panels'
// feedback sounds in the program folder, helpers to read what they played.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "audio/engine_controls.h"
#include "audio/menu_entries.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "support/study_window.h"

namespace practice_test {

using testing_support::StudyWindow;

// A lesson record from its tokens: a token beginning with a letter is a word token (its
// own headword), any other is a separator.
inline std::string Record(const std::vector<std::string>& tokens, const std::string& chinese, double start,
                          double end) {
    std::string english;
    for (const std::string& t : tokens) {
        const bool word = !t.empty() && ((t[0] >= 'a' && t[0] <= 'z') || (t[0] >= 'A' && t[0] <= 'Z'));
        english += "^" + (word ? t + "$" + t + "$$$$$" : t);
    }
    english += "^";
    auto num = [](double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    return english + "#" + chinese + "#" + num(start) + "#" + num(end) + "#####";
}

inline std::string Lesson(const std::vector<std::string>& records) {
    std::string text = "*";
    for (const std::string& r : records) text += r + "*";
    return text;
}

class PracticeWindow {
public:
    explicit PracticeWindow(int sentences = 5) : w(sentences), m(w.m) {
        for (const char* sound : {"MouDown.wav", "MouUp.wav", "WordRight.wav", "wrong.wav"})
            w.fx.WriteBytes(std::string("\\SETTING\\Sound\\") + sound, "RIFF");
    }

    void Enter(int mode) {
        m.ModeIndex = mode;
        m.modes.ModeSelect();
        w.StopPlayback();
    }

    // The file names of the sounds played since the last call.
    std::vector<std::string> TakeSounds() {
        auto& played = w.fx.platform.handles.sounds->played;
        std::vector<std::string> names;
        for (std::size_t i = seen_; i < played.size(); ++i) names.push_back(played[i].filename().string());
        seen_ = played.size();
        return names;
    }

    // A right press that opens the speed menu with the default engine and no menu with
    // the backup engine.
    void ExpectSpeedMenuOnTheDefaultEngineOnly(const std::function<void()>& rightPress) {
        auto& popups = w.fx.env.services.popups;
        const std::size_t before = popups.size();
        rightPress();
        ASSERT_EQ(popups.size(), before + 1);
        EXPECT_EQ(popups.back().menu, m.form2.audio.RightMenu.Path());
        m.engine.Option3.SetValue(true);
        rightPress();
        EXPECT_EQ(popups.size(), before + 1) << "no menu with the backup engine";
        m.engine.Option3.SetValue(false);
    }

    StudyWindow w;
    app::MainForm& m;

private:
    std::size_t seen_ = 0;
};

// A test on one lesson shown in one study mode.
class PracticeTest : public ::testing::Test {
protected:
    PracticeTest(const std::string& lessonText, int mode) {
        p.w.OpenLessonText(lessonText);
        p.Enter(mode);
        p.TakeSounds();
    }

    PracticeWindow p{2};
    app::MainForm& m = p.m;
    ui::Driver& d = p.w.d;
};

}  // namespace practice_test
