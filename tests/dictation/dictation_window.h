/*
 * Puts the sound and results files in place, joins sentence records into a lesson, opens it and
 * switches to word dictation. Type() and Press() then act on the window as a learner would, and
 * the const methods read the outcome back from captions, visibility, the played sounds and the
 * saved documents. All of them work on the one window held in w.
 */
#pragma once
// The study window in word dictation on a lesson of its own: sentence 1 "I went to school."
// (four blanks; "went" has the headword "go"), then the sentences given, with the sounds
// and the course's results file in place.
#include <string>
#include <vector>

#include "app/controls/lesson_records.h"
#include "dictation/face.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "platform/headless/headless_small_services.h"
#include "presenter/face.h"
#include "support/study_window.h"

namespace dictation::testing {

inline constexpr const char* kFourBlanks =
    "^I$i$$$$$^ ^went$go$$$$$^ ^to$to$$$$$^ ^school$school$$$$$^.^#我去上学了。#0.2#1#note##";
inline constexpr const char* kNoBlanks = "^123^.^#一二三。#1.2#2###";
inline constexpr const char* kOneBlank = "^Hi$hi$$$$$^!^#嗨！#2.2#3###";
inline constexpr const char* kResultsPath = "\\SETTING\\Results\\英语口语8000句.dat";
inline constexpr const char* kLessonPath = "\\Book\\英语口语8000句\\1.dat";

class DictationWindow {
public:
    explicit DictationWindow(std::vector<std::string> records = {kFourBlanks, kOneBlank}) {
        for (const char* sound : {"type.wav", "wrong.wav", "WordRight.wav", "SenDone.wav", "SenWrong.wav"})
            w.fx.WriteBytes(std::string("\\SETTING\\Sound\\") + sound, "RIFF");
        // Written before Open(), so the results file is already there when the lesson loads.
        w.fx.WriteDocument(kResultsPath, "^☆问候^☆点餐^☆问路^");
        Open(records);
    }

    void Open(const std::vector<std::string>& records) {
        // Each record ends in "*" and one more leads the text: records A and B give "*A*B*".
        std::string text = "*";
        for (const auto& r : records) text += r + "*";
        w.OpenLessonText(text);
        EnterWordDictation();
    }
    void EnterWordDictation() {
        // Set before the tab click, so the click already finds the write mode of this row.
        m.dictation.WriteMode = modes::Row(modes::ModeWriteWord).dictation.writeMode;
        m.modes.TabImage_Click(modes::ModeWriteWord);
    }
    // Test mode with a pass mark, the sentence shown afresh.
    void TestMode(int passMark) {
        m.WriteTestMode = 1;
        m.menus.SetFraction = passMark;
        // Lays out the button bar by WriteTestMode, so the flag must be set first.
        m.dictation.SetModeCommand();
        m.presenter.ShowCurrentSen();
    }

    void Type(std::string_view text) { w.d.Type(m.wordDictation.WriteWordText, text); }
    void Press(int key, int shift = 0) { w.d.PressKey(m, key, shift); }
    std::string Score() const { return m.sentenceScore.SenFractionLabel.Caption(); }
    // A token index, not a count of blanks: the spaces between words are tokens too, so the blanks
    // of kFourBlanks stand at 1, 3, 5 and 7.
    int Blank() const { return m.presenter.WriteWordIndex; }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const auto& p : w.fx.platform.handles.sounds->played) names.push_back(p.filename().string());
        return names;
    }
    // Sounds() lists everything since the last clearing; call this first to see only what the next
    // step plays.
    void ForgetSounds() { w.fx.platform.handles.sounds->played.clear(); }
    // Both signs are needed: the blank's line is gone and its word is drawn in black.
    bool Revealed(int i) const {
        return !m.wordDictationRow.WriteWordLine[i].Visible() &&
               m.wordDictationRow.WriteWordLabel[i].ForeColor() == ui::color::Black;
    }
    std::string Record(int i) const { return m.lessonRecords.BasicLabel[i].Caption(); }
    std::string LessonFile() const { return w.fx.ReadDocument(kLessonPath).value_or("<none>"); }
    std::string ResultsFile() const { return w.fx.ReadDocument(kResultsPath).value_or("<none>"); }

    // Must stay declared before m, which is bound to a member of it during construction.
    testing_support::StudyWindow w{2};
    app::MainForm& m = w.m;
};

}  // namespace dictation::testing
