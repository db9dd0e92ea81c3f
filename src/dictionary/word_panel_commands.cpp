// The word panel's commands: dragging it, the phonetic chart, the edit menu and the
// "more" command that prepares and pops up the word menu.
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/settings_elements.h"
#include "audio/face.h"
#include "content/menu_entries.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_panel_controls.h"
#include "editing/face.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "layout/face.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_word_controls.h"
#include "tutorials/face.h"
#include "tutorials/phonetic_chart.h"
#include "ui/guarded.h"
#include "video/face.h"
#include "video/menu_entries.h"

namespace dictionary {

namespace {

using M = app::MainControls;

constexpr std::string_view kHeadWordNotice =
    "注意：此处修改的是查词窗口中的单词，并非句子中的单词，如需修改句子中的单词，请在“全文浏览”模式点击“设置”-“辅助工具”-“句子修改”";

// A hyphen or a space anywhere is enough: "look up" and "well-known" count as phrases, an empty
// text does not.
bool IsPhrase(std::string_view s) {
    return s.find('-') != std::string_view::npos || s.find(' ') != std::string_view::npos;
}

// Whether a label shows its array's normal colour (element 0's), that is no key word.
bool InPlainColour(const ui::ControlArray<ui::Label>& labels, int i) {
    // A label that does not exist counts as plain, so WordMoreSet then offers to set a key word
    // and not to cancel one.
    return !labels.Exists(i) || labels[i].ForeColor() == labels[0].ForeColor();
}

}  // namespace

// The handlers keep a pointer to this object, so it must outlive the controls they are attached
// to.
void Inside::BindWordPanel() {
    m.wordPanel.WordPicture.MouseDown = [this](int, int, double x, double y) {
        m.layout.StoreOrigin(&m.wordPanel.WordPicture, x, y);
    };
    // Works with the press handled above: StoreOrigin and MovePanelBy are given the same panel
    // pointer, and the button state is passed on for MovePanelBy to judge.
    m.wordPanel.WordPicture.MouseMove = [this](int button, int, double x, double y) {
        m.layout.MovePanelBy(m.wordPanel.WordPicture, &m.wordPanel.WordPicture, button, x, y);
    };
    m.wordPanel.WordPronTextLabel.Click = [this] { m.tutorials.Form19.Show(false, &m); };
    m.wordPanel.WordChineseTextLabel.Click = [this] { EditWordChinese(); };
    // The visible meaning consists of one label per character, so a click on any element opens the
    // editor for the whole meaning.
    m.wordPanel.Label5.Click = [this](int) { EditWordChinese(); };
    m.wordPanel.WordMoreImage.Click = [this] { WordMoreSet(); };
    for (int id : {dictionary::DictionaryElements::kWordPronEditText, dictionary::DictionaryElements::kWordEditText,
                   dictionary::DictionaryElements::kWordChineseEditText}) {
        // The id is captured by value because the loop variable is gone when a key arrives. On
        // Enter, Text1_KeyDown only moves the focus to the panel; the storing is done by the
        // LostFocus handlers below, so both ways of ending an editor share one path.
        m.Text1[id].KeyDown = [this, id](int& keyCode, int) { Text1_KeyDown(id, keyCode); };
    }
    m.dictionaryElements.WordPronEditText().LostFocus = [this] { WordPronEditText_LostFocus(); };
    m.dictionaryElements.WordEditText().LostFocus = [this] { WordEditText_LostFocus(); };
    m.dictionaryElements.WordChineseEditText().LostFocus = [this] { WordChineseEditText_LostFocus(); };
}

// Runs the edit menu's command for the given index, first leaving video or mini mode if one is
// active. An index without a case, such as 4, still causes that mode change but opens nothing.
void Inside::EditSet_Click(int index) {
    // Both answers are taken before anything changes, since ModeIndex is overwritten below and the
    // later tests still need the mode the command came from.
    const bool video = m.ModeIndex == modes::ModeVideo, mini = m.ModeIndex == modes::ModeMini;
    // Full screen is recognised by the menu's caption, so this text must stay equal to the one the
    // video menu shows while full screen is on.
    if (video && video::VideoMenusOf(m.form2).AllScreen.Caption() == "退出全屏")
        ui::Guarded([&] { m.video.ToggleFullScreen(); });
    if (mini) ui::Guarded([&] { m.reading.MiniClose(); });
    if (video || mini) {
        // The editors work on the full-text page, with the panel in the middle of the window.
        m.ModeIndex = modes::ModeAll;
        ui::Guarded([&] { m.modes.ModeSelect(); });
        ui::PictureBox& panel = m.wordPanel.WordPicture;
        // For a window 12000 wide and a panel 5600 wide the left edge is 3200. It is shown only
        // after ModeSelect, since the study modes hide the panel.
        panel.Move(m.Width() / 2 - panel.Width() / 2, m.Height() / 2 - panel.Height() / 2);
        panel.SetVisible(true);
        ui::Guarded([&] { m.settingsElements.TabMarkerIcon().SetLeft(m.tabs.TabImage[m.ModeIndex].Left()); });
        m.modes.MoveTabMarker();
    }
    switch (index) {
        case 0: EditWordChinese(); break;
        case 1: EditWordPron(); break;
        case 2:
            // The notice comes before the editor opens, because an editor ends as soon as it loses
            // the focus, which a box shown afterwards could cause.
            m.env.Desktop().MsgBox(kHeadWordNotice, ui::mb::Information, app::kTipTitle);
            EditWordEnglish();
            break;
        case 3:
            // The file name is built from the panel's headword, which can differ from the form
            // standing in the sentence.
            m.env.Desktop().MsgBox("请将自定义的语音文件“" + m.wordPanel.WordEnglishTextLabel.Caption() + ".wav" +
                                       "”拷贝到弹出的安装目录中（如果该文件已经存在请将其替换）。",
                                   ui::mb::Information, app::kTipTitle);
            ui::Guarded([&] { m.audio.WordSoundDir(); });
            break;
        case 5: m.editing.ShowAddPhrase(); break;
        default: break;
    }
}

// The menu entries keep their captions and visibility between calls, so each one that depends on
// the current word or sentence is set anew before the menu pops up.
void Inside::WordMoreSet() {
    content::ContentMenus& contentMenus = content::ContentMenusOf(m.form2);
    DictionaryMenus& dictionaryMenus = DictionaryMenusOf(m.form2);
    // Voice mode has its own menu and returns early. Its two phrase entries depend on the word
    // being recorded, not on the word in the panel.
    if (m.ModeIndex == modes::ModeVoice) {
        const bool phrase = IsPhrase(m.fillInElements.RecordCurrentWordLabel().Caption());
        dictionaryMenus.LookWordFind.SetVisible(phrase);
        dictionaryMenus.CutListWord.SetVisible(phrase);
        ui::Guarded([&] { m.PopupMenu(dictionaryMenus.WordListSet); });
        return;
    }
    // The current sentence's words start one after AllSenOffset: an offset of 40 gives label 41. A
    // background that is not transparent on that first word marks a key sentence, and the caption
    // then offers to cancel it.
    const int first = m.presenter.AllSenOffset + 1;
    const bool keySentence = m.fullTextWords.AllWordTextLabel.Exists(first) &&
                             m.fullTextWords.AllWordTextLabel[first].BackStyle() != ui::Transparent;
    contentMenus.WordSetSen.SetCaption(keySentence ? "取消当前句为重点句" : "将当前句设为重点句");

    const int written = m.fillin.CurrentWriteIndex;
    // The full-text page colours its own word labels, so there the word is found by
    // AllCurrentWord; the other modes use the sentence row and the index of the word being
    // written.
    const bool plain = m.ModeIndex == modes::ModeAll
                           ? InPlainColour(m.fullTextWords.AllWordTextLabel, m.reading.AllCurrentWord)
                           : InPlainColour(m.wordRows.SenWordLabel, written);
    dictionaryMenus.AddKeyWord.SetCaption(plain ? "将该单词设为重点词" : "取消该单词为重点词");

    // The same guarded reading as in WordPictureSet: without a current word the form is empty and
    // so is not a phrase.
    const std::string sentenceForm =
        written >= 1 && m.wordRows.SenWordLabel.Exists(written) ? m.wordRows.SenWordLabel[written].Caption() : "";
    const bool phrase = IsPhrase(sentenceForm);
    dictionaryMenus.CutThisWord.SetVisible(phrase);

    const auto ask = [](const std::string& t) { return "查询“" + t + "”"; };
    // Entry 0 asks for the headword, entry 1 for the form in the sentence and entries 2 to 4 for
    // the phrase's parts, taken from the labels LookUpPart filled.
    dictionaryMenus.WebFindWord[0].SetCaption(ask(m.wordPanel.WordEnglishTextLabel.Caption()));
    dictionaryMenus.WebFindWord[1].SetCaption(ask(sentenceForm));
    for (int k = 0; k < 3; ++k)
        dictionaryMenus.WebFindWord[2 + k].SetCaption(
            ask(m.Label1[dictionary::DictionaryElements::kPhraseWordLabels[k]].Caption()));
    // Entries 1 to 4 start hidden so that none stays from the word before; entry 0 is left as it
    // is.
    for (int i = 1; i <= 4; ++i) dictionaryMenus.WebFindWord[i].SetVisible(false);
    if (phrase) {
        dictionaryMenus.WebFindWord[2].SetVisible(true);
        dictionaryMenus.WebFindWord[3].SetVisible(true);
        // PhrasePos2 is the value WordPictureSet stored for the last phrase it split; zero means
        // there is no third part to ask for.
        if (PhrasePos2 != 0) dictionaryMenus.WebFindWord[4].SetVisible(true);
    }
    // The inflection line is visible only when WordPictureSet found a form worth naming beside the
    // headword, so its visibility decides whether searching for that form is offered.
    if (m.Picture7[dictionary::DictionaryElements::kWordFormLinkPicture].Visible())
        dictionaryMenus.WebFindWord[1].SetVisible(true);
    ui::Guarded([&] { m.PopupMenu(dictionaryMenus.WordMenu); });
}

}  // namespace dictionary
