#pragma once
// The two electronic-voice windows, each the settings dialog of its voice as well: the
// English voice (Form7) reads sentences without a recording and words without a word
// recording, the Chinese voice (Form16) reads the Chinese after the repeats, counted, then
// hands back to the mode. Both are built on one dialog: voice list, rate slider, test
// reading, download link, two hiding buttons and dragging by the background.
#include <functional>
#include <memory>
#include <string>

#include "app/dialog_frame.h"
#include "platform/voice.h"
#include "ui/button.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/lists.h"
#include "ui/range_controls.h"
#include "ui/text_box.h"
#include "ui/timer.h"

namespace app {
class MainForm;
}

namespace audio {

// The page the download links open.
inline constexpr const char* kVoiceDownloadPage = "https://github.com/espeak-ng/espeak-ng/releases";

class VoiceDialog : public ui::Form {
public:
    struct Design {
        const char* name;
        const char* title;
        const char* testText;
        const char* testFont;
        double testFontSize;
        const char* listCaption;
        const char* linkCaption;
        int indexSlot, rateSlot;  // the settings slots of the voice index and the rate
        double rateWidth;         // of the rate slider
    };
    VoiceDialog(ui::Environment& env, app::MainForm& main, const Design& design,
                std::function<std::unique_ptr<platform::Voice>()> makeVoice);

    void VoiceCB_Click();
    void RateSldr_Scroll();
    void Command3_Click();  // the test reading
    void Label3_Click();    // the download page
    // The settings dialog shown modeless over `owner`, centred on the screen.
    void ShowCentred(ui::Form* owner);

    std::unique_ptr<platform::Voice> voice;
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::ControlArray<ui::Label> Label2{*this, "Label2"};
    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::TextBox& Text1 = Add<ui::TextBox>("Text1");
    ui::ComboBox& VoiceCB = Add<ui::ComboBox>("VoiceCB");
    ui::Slider& RateSldr = Add<ui::Slider>("RateSldr");
    ui::Label& Label3 = Add<ui::Label>("Label3");
    ui::Button& Command3 = Add<ui::Button>("Command3");
    ui::Button& Command4 = Add<ui::Button>("Command4");
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");

protected:
    // A fresh voice with volume 100, the installed voices listed, the stored voice and
    // rate chosen where they are in range. The window stays hidden.
    void LoadVoice();
    void Speak(const std::string& text);
    // The voice's running state; a voice that cannot be asked counts as done.
    bool VoiceDone() const;
    std::string& IndexSlot();
    std::string& RateSlot();

    app::MainForm& m;

private:
    Design design_;
    std::function<std::unique_ptr<platform::Voice>()> makeVoice_;
    app::DialogFrame frame_;
};

class EnglishVoiceForm : public VoiceDialog {
public:
    EnglishVoiceForm(ui::Environment& env, app::MainForm& main);

    void Command1_Click();  // reads the word panel's word
    void Command2_Click();  // reads the current sentence
    void TsPause();
    void Timer1_Timer();  // a word reading ended: the word's follow-up
    void Timer2_Timer();  // TsRead kept
    void Timer3_Timer();  // a sentence reading ended: counted, the mode's repeat

    ui::Timer& Timer1 = Add<ui::Timer>("Timer1");
    ui::Timer& Timer2 = Add<ui::Timer>("Timer2");
    ui::Timer& Timer3 = Add<ui::Timer>("Timer3");
    ui::Button& Command1 = Add<ui::Button>("Command1");
    ui::Button& Command2 = Add<ui::Button>("Command2");
};

class ChineseVoiceForm : public VoiceDialog {
public:
    ChineseVoiceForm(ui::Environment& env, app::MainForm& main);

    // Reads the current sentence's Chinese TM13 times, a second apart, then hands back.
    void Command1_Click();
    void Combo1_Click();
    void Timer1_Timer();
    void Timer4_Timer();
    // The number of readings TM13 asks for: its number, at least 1.
    double ReadingsWanted() const;

    ui::ComboBox& Combo1 = Add<ui::ComboBox>("Combo1");
    ui::Timer& Timer1 = Add<ui::Timer>("Timer1");  // watches a reading
    ui::Timer& Timer4 = Add<ui::Timer>("Timer4");  // the pause after a reading
    ui::Button& Command1 = Add<ui::Button>("Command1");
    int ChineseReadNum = 0;

private:
    void HandBack();
};

}  // namespace audio
