#pragma once
// The main window after start-up on a small program folder, on the default engine, shown
// and laid out as the program lays it out, with lesson 1 of "英语口语8000句" made of n
// sentences of one second each (sentence i plays from i - 1 + 0.2 to i seconds) and a
// recording of 60 seconds, once start-up's own timers have run. The page is white and the
// covers grey, so a covered word can be told from an uncovered one.
//
//   StudyWindow w(5);
//   w.m.ModeIndex = modes::ModeSen; w.m.modes.ModeSelect();
//   w.d.PressKey(w.m, ui::key::PageDown);
// (Inline, so that the fixture's data folder is the one the test executable was built with.)
#include <functional>
#include <string>

#include "app/controls/audio_timers.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "modes/face.h"
#include "support/program_fixture.h"
#include "ui/headless/driver.h"

namespace testing_support {

// Record i of the generated lessons: "Say word i." with its Chinese and its times.
inline std::string SentenceRecord(int i) {
    const std::string n = std::to_string(i);
    return "^Say$say$$$$$^ ^word$word$$$$$^ ^" + n + "^.^#第" + n + "句。#" + base::NumText(i - 1 + 0.2) + "#" + n +
           "#####";
}

inline std::string LessonText(int sentences) {
    std::string text = "*";
    for (int i = 1; i <= sentences; ++i) text += SentenceRecord(i) + "*";
    return text;
}

class StudyWindow {
public:
    static constexpr const char* kCourse = "英语口语8000句";  // tree node 1; lesson k is node 1 + k

    static constexpr long kPage = ui::color::White;
    // The deferred start-up step (10 ms) and the focus timer (500 ms) have run by then.
    static constexpr int kStartUpTimersMs = 600;
    static constexpr long kEnglishCover = ui::RGB(200, 200, 200), kChineseCover = ui::RGB(210, 210, 210);

    // `desktop` sets the headless screen (size, taskbar, DPI) before start-up reads it.
    explicit StudyWindow(int sentences = 5, const std::function<void(ui::HeadlessServices&)>& desktop = {})
        : m(fx.Form()) {
        if (desktop) desktop(fx.env.services);
        // The colours, and word-in-sentence study's timers at their designed 2 s, as saved
        // settings: start-up puts them in force.
        fx.WriteSettings({{87, std::to_string(kPage)},
                          {106, std::to_string(kEnglishCover)},
                          {107, std::to_string(kChineseCover)},
                          {68, "2000"},
                          {70, "2000"}});
        OpenLesson(sentences);
        m.audio.PlayEngine = 2;
        m.modes.AllReadCount = 1;
        m.Load();
        m.Show();
        d.Advance(kStartUpTimersMs);
    }

    // Writes lesson `lesson` of the course with n sentences and its recording, and opens it
    // at sentence 1 (before start-up, start-up opens lesson 1).
    void OpenLesson(int sentences, int lesson = 1) { OpenLessonText(LessonText(sentences), lesson); }
    void OpenLessonText(const std::string& text, int lesson = 1) {
        const std::string course = kCourse;
        fx.WriteDocument("\\Book\\" + course + "\\" + std::to_string(lesson) + ".dat", text);
        const std::string sound = "\\Sound\\" + course + "\\" + std::to_string(lesson) + ".mp3";
        fx.WriteBytes(sound, "fake");
        fx.platform.handles.media->SetLength(fx.Path(sound).string(), 60);
        if (m.IsLoaded()) fx.OpenNode(1 + lesson);
    }

    // Stops what start-up played: the player paused, the watcher off.
    void StopPlayback() {
        m.audio.VoicePause();
        m.audioTimers.ReadTimer.SetEnabled(false);
    }

    // Whether the lesson player is playing now.
    bool Playing() const {
        const platform::MediaPlayer* p = m.audio.LessonMediaPlayer();
        return p && p->GetPlayState() == platform::PlayState::Playing;
    }

    ProgramFixture fx;
    app::MainForm& m;
    ui::Driver d{fx.env};
};

}  // namespace testing_support
