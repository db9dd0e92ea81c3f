#pragma once
// The reading subsystem: full-text browse, single-sentence study and the mini player.
namespace app {
class MainForm;
}

namespace reading {

class Reading {
public:
    explicit Reading(app::MainForm& form) : m(form) {}
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    void BindHandlers();

    void SetEnglishMode();  // PENDING: least full-text layout, the words in rows on the page
    void bmq() {}  // PENDING: switches the key-sentence filter and reloads the lesson
    void PointSen_Click() { bmq(); }

    // Commands of the reading modes' menus.
    void MiniBack_Click() {}  // PENDING: mini player: previous sentence
    void MiniNext_Click() {}  // PENDING: mini player: next sentence, next lesson or first sentence, as the caption says
    void MiniPlay_Click() {}  // PENDING: mini player: reads the sentence
    void MiniPause_Click() {}  // PENDING: mini player: pauses or continues, caption "暂停"/"继续"
    void MiniChinese_Click() {}  // PENDING: mini player: Chinese line shown or hidden, caption switched
    void MiniClose() {}  // PENDING: leaves the mini player
    void SenModeChinese_Click() {}  // PENDING: sentence study: Chinese line shown or hidden, caption switched
    void CopySen_Click() {}  // PENDING: copies the sentence to the clipboard
    void bms_Click(int index) {}  // PENDING: index 0 copies the full text to the clipboard
    void ShowIndex_Click() {}  // PENDING: sentence numbers of the full text on or off, caption switched
    void SetSenColor_Click() {}  // PENDING: key-sentence colour from the colour dialog
    void KeyWordColor_Click() {}  // PENDING: key-word colour from the colour dialog

    void SenPlayCommand_Click();  // replays the current sentence from its start
    void SenFrist() {}  // PENDING: goes to sentence 1, shows it and plays it by the read count
    void SenAutoRead() {}  // PENDING: sentence study's advance rule
    void MiniNextSen() {}  // PENDING: the mini player's advance rule
private:
    app::MainForm& m;
};

}  // namespace reading
