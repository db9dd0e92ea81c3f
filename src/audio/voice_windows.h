#pragma once
// The two electronic-voice windows as far as the players use them: the English voice
// (Form7) reads sentences without a recording and words without a word recording, the
// Chinese voice (Form16) reads the Chinese after the repeats.
#include <memory>

#include "platform/voice.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace app {
class MainForm;
}

namespace audio {

class EnglishVoiceForm : public ui::Form {
public:
    EnglishVoiceForm(ui::Environment& env, app::MainForm& main);

    void Command1_Click();  // reads the word panel's word
    void Command2_Click();  // reads the current sentence
    void TsPause();

    std::unique_ptr<platform::Voice> voice;
    ui::Timer& Timer1 = Add<ui::Timer>("Timer1");  // watches a word reading
    ui::Timer& Timer3 = Add<ui::Timer>("Timer3");  // watches a sentence reading

private:
    app::MainForm& m;
};

class ChineseVoiceForm : public ui::Form {
public:
    ChineseVoiceForm(ui::Environment& env, app::MainForm& main);

    void Command1_Click() {}  // PENDING: reads the current sentence's Chinese TM13 times, then hands back

    ui::Timer& Timer1 = Add<ui::Timer>("Timer1");  // hands back to the mode after the readings
    ui::Timer& Timer4 = Add<ui::Timer>("Timer4");

private:
    app::MainForm& m;
};

}  // namespace audio
