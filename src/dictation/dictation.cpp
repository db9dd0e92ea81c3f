// The subsystem's own elements of the shared arrays, and the binding of its handlers.
#include "dictation/dictation.h"
#include "app/notice_title.h"
#include "dictation/menu_entries.h"

#include <initializer_list>
#include <memory>

#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "content/content_elements.h"
#include "dictation/dictation_bar_controls.h"
#include "dictation/dictation_elements.h"
#include "dictation/hold_timer_controls.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/results_page_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/reverse_row_controls.h"
#include "dictation/spelling_check_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/spelling_row_controls.h"
#include "dictation/spelling_step_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/word_study_copy_controls.h"
#include "modes/modes_elements.h"

namespace dictation {

using M = app::MainControls;

namespace {

using Controls = std::initializer_list<ui::Control*>;

// Used as both left and top of a text inside its tip. CueButtonUp makes its tip 180 wider than the
// text, so at DpiRatio 1 the same 90 remains on the right.
constexpr double kTipTextInset = 90;

// A control into its panel, unless a part that owns it more has placed it already.
void PutInto(ui::Control& control, ui::Control& container, bool shown) {
    // A control that already has a container keeps it. Passing false for shown does not hide
    // anything: it leaves the visibility as it was, so a control that must start hidden has to be
    // hidden elsewhere.
    if (control.Container() == nullptr) control.SetContainer(&container);
    if (shown) control.SetVisible(true);
}

}  // namespace

// Callers get the Dictation interface and never see Inside. The object comes back with its
// controls loaded and placed but without handlers; those wait for BindHandlers.
std::unique_ptr<Dictation> MakeDictation(app::MainForm& form) { return std::make_unique<Inside>(form); }

// Only a reference to the form is kept, so the form must outlive this object. The elements have to
// be loaded first, because PlaceOwnControls picks them out of the arrays by index. Binding is left
// out because it needs the designed layout to be finished.
Inside::Inside(app::MainForm& form) : m(form) {
    LoadOwnElements();
    BuildResultsPage();
    PlaceOwnControls();
}

// Label1, Picture7, IconImage, ModeShape and Text1 are shared with other parts of the program, so
// each index is loaded only if it is missing, and an element another part has loaded already is
// kept. An index used in PlaceOwnControls or BindHandlers must be loaded by then, so a new element
// belongs in one of these lists.
void Inside::LoadOwnElements() {
    for (int k :
         {dictation::DictationElements::kWriteWordRightTipText, dictation::DictationElements::kWriteWrongTipText,
          dictation::DictationElements::kWriteWordClickTipText, dictation::DictationElements::kWriteCueOrderTipText,
          dictation::DictationElements::kWriteSenDoneText, dictation::DictationElements::kBackSenDoneText,
          dictation::DictationElements::kWriteProgressLabel, app::SettingsElements::kInputMeasureLabel,
          app::SettingsElements::kMinInputWidthLabel, dictation::DictationElements::kWriteChineseCoverLabel})
        m.Label1.LoadIfMissing(k);
    // Some of these pictures are named by the fill-in and content parts, but the button bar works
    // with them too: WriteCommand_MouseUp hides the two cue tips, and WriteCommand_MouseMove shows
    // the back-to-first tip.
    for (int k : {dictation::DictationElements::kWriteSenDoneTip, dictation::DictationElements::kBackSenDoneTip,
                  dictation::DictationElements::kWriteCueOrderTip, dictation::DictationElements::kWriteWordClickTip,
                  dictation::DictationElements::kWriteWrongTip, dictation::DictationElements::kWriteWordRightTip,
                  dictation::DictationElements::kWriteWordTickPicture, fillin::FillInElements::kCueAutoFillTip,
                  fillin::FillInElements::kPhraseCueTip, dictation::DictationElements::kWriteSenDonePicture,
                  dictation::DictationElements::kBackSenDonePicture, content::ContentElements::kBackToFirstTip})
        m.Picture7.LoadIfMissing(k);
    for (int k : {dictation::DictationElements::kWriteSenDoneBorder,
                  dictation::DictationElements::kWriteWordRightBorder, fillin::FillInElements::kCueBoxBorder})
        m.tabs.ModeShape.LoadIfMissing(k);
    // The results icon and the two sentence-done icons get their MouseUp handlers in BindHandlers,
    // and the tick icon gets one there too, so all four must exist before that call.
    for (int k : {dictation::DictationElements::kWriteWordTickIcon, dictation::DictationElements::kResultsIcon,
                  dictation::DictationElements::kWriteSenDoneIcon, dictation::DictationElements::kBackSenDoneIcon})
        m.IconImage.LoadIfMissing(k);
    m.Text1.LoadIfMissing(dictation::DictationElements::kWriteWholeWordText);
    // The range 0 to 9 covers the indexes in kBar. A further button there needs this bound raised,
    // and the one in PlaceOwnControls as well.
    for (int i = 0; i <= 9; ++i) m.wordDictationButtons.WriteCommand.LoadIfMissing(i);
    for (int k :
         {dictation::DictationElements::kBackInputTipLabel, dictation::DictationElements::kBackTipLabel,
          dictation::DictationElements::kBackWordRightLabel, dictation::DictationElements::kBackInputMeasureLabel,
          modes::ModesElements::kMoreHelpLabels[2], dictation::DictationElements::kBackChineseLabel,
          dictation::DictationElements::kBackChineseCoverLabel})
        m.Label1.LoadIfMissing(k);
    for (int k : {dictation::DictationElements::kBackInputPicture, dictation::DictationElements::kBackInputLine,
                  dictation::DictationElements::kBackWordRightTip, dictation::DictationElements::kBackTargetMarker})
        m.Picture7.LoadIfMissing(k);
    for (int k : {dictation::DictationElements::kBackWordRightBorder, dictation::DictationElements::kBackSenDoneBorder})
        m.tabs.ModeShape.LoadIfMissing(k);
    m.IconImage.LoadIfMissing(dictation::DictationElements::kBackClearIcon);
    // The next two ranges match the button rows of button_bar.cpp: reverse dictation uses elements
    // 0 to 6, free spelling 0 to 5. Its other four buttons are separate controls and not part of
    // the array.
    for (int i = 0; i <= 6; ++i) m.reverseRow.BackModeCommand.LoadIfMissing(i);
    for (int i = 0; i <= 5; ++i) m.spellingRow.WriteModeCommand.LoadIfMissing(i);
    for (int i = 0; i <= 4; ++i) m.resultsPage.ResultsSetCommand.LoadIfMissing(i);
    m.Picture7.LoadIfMissing(dictation::DictationElements::kBookResultsPicture);
    for (int k :
         {dictation::DictationElements::kResultsTitle, dictation::DictationElements::kBookResultsLabel,
          dictation::DictationElements::kUndoneSentencesCaption, dictation::DictationElements::kResultsHint,
          dictation::DictationElements::kDoneSentencesCaption, dictation::DictationElements::kDoneLessonsCaption,
          dictation::DictationElements::kUndoneLessonsCaption})
        m.Label1.LoadIfMissing(k);
    // Labels 3 to 6 have no names and are used by bare number: the caption loop below and the end
    // of PlaceOwnControls both count on exactly these four.
    for (int k :
         {dictation::DictationElements::kPenSenRightText, dictation::DictationElements::kPenKeyLine, 3, 4, 5, 6})
        m.Label1.LoadIfMissing(k);
    m.Picture7.LoadIfMissing(dictation::DictationElements::kPenSenRightTip);
    m.tabs.ModeShape.LoadIfMissing(dictation::DictationElements::kPenSenRightBorder);
    m.dictationElements.PenSenRightText().SetAutoSize(true);
    // Plain text that names four keys and what they do. Nothing ties it to the key handling, so a
    // changed key must be changed here by hand.
    m.Label1[dictation::DictationElements::kPenKeyLine].SetCaption("F9复读，F10英文提示，F11中文提示，回车检查");
    static constexpr const char* kPenCaptions[] = {"英文：", "中文：", "拼写：", "A:"};
    for (int k = 3; k <= 6; ++k) {
        // Fixed captions on the panel's page, as large as their text.
        m.Label1[k].SetAutoSize(true);
        m.Label1[k].SetBackStyle(ui::Transparent);
        // The captions go by k - 3, so label 3 takes the first and label 6 the last, \"A:\". Only
        // an empty caption is filled in; one that was set earlier stays.
        if (m.Label1[k].Caption().empty()) m.Label1[k].SetCaption(kPenCaptions[k - 3]);
    }
    for (ui::Label* text : {&m.dictationElements.BackWordRightLabel(), &m.dictationElements.BackTipLabel(),
                            &m.dictationElements.BackInputMeasureLabel(), &m.dictationElements.BackInputTipLabel()})
        text->SetAutoSize(true);
    // The prompt stands on the input area's page colour.
    m.dictationElements.BackInputTipLabel().SetBackStyle(ui::Transparent);
    // The tip and banner texts size themselves to what they say.
    for (ui::Label* text : {&m.dictationElements.WriteWordRightTipText(), &m.dictationElements.WriteWrongTipText(),
                            &m.dictationElements.WriteSenDoneText(), &m.dictationElements.BackSenDoneText(),
                            &m.dictationElements.WriteCueOrderTipText(), &m.settingsElements.InputMeasureLabel(),
                            &m.settingsElements.MinInputWidthLabel()})
        text->SetAutoSize(true);
    // These three texts are fixed, so they are set once. The cue-order tip gets none here, because
    // CueButtonUp picks its wording from WriteTestMode each time it shows the tip.
    m.dictationElements.WriteWrongTipText().SetCaption("拼写错误，按F2可以查看输错字母（可连按），F5显示单词");
    m.dictationElements.WriteWordClickTipText().SetCaption("点击当前单词可提示，连续点击顺序提示");
    m.dictationElements.WriteWordRightTipText().SetCaption("拼写正确，请按空格键继续，或按删除键重写");
    // Only the interval is set here; the Tick handler is attached in BindHandlers.
    m.loaderTimers.Timer18.SetInterval(100);
}

// Sorts the controls into the three mode panels: word dictation, reverse dictation and free
// spelling. A control inside a panel is hidden and shown with it, so the flag passed to PutInto
// matters only while that panel is open. Tips go into panels and texts into tips, which makes the
// positions of each relative to what holds it.
void Inside::PlaceOwnControls() {
    ui::PictureBox& words = m.modePanels.WriteWordModePicture;
    // The condition shows buttons 2, 3, 5, 6, 7 and 8. Buttons 0 and 9 share places with 2 and 1,
    // and whether 4 is seen is decided by SetModeCommand, so showing them here could cover the
    // wrong neighbour.
    for (int i = 0; i <= 9; ++i)
        PutInto(m.wordDictationButtons.WriteCommand[i], words, i == 2 || (i >= 3 && i <= 8 && i != 4));
    for (ui::Control* c : Controls{&m.dictationBar.WriteSetLabel, &m.dictationElements.WriteWholeWordText()})
        PutInto(*c, words, false);
    // The tips and pictures are placed without being shown; each appears when its moment comes, as
    // the cue-order tip does in CueButtonUp.
    for (int k :
         {dictation::DictationElements::kWriteSenDoneTip, dictation::DictationElements::kWriteCueOrderTip,
          dictation::DictationElements::kWriteWordClickTip, dictation::DictationElements::kWriteWrongTip,
          dictation::DictationElements::kWriteSenDonePicture, dictation::DictationElements::kWriteWordTickPicture,
          dictation::DictationElements::kWriteWordRightTip})
        PutInto(m.Picture7[k], words, false);
    // Each pair names a label and the picture that holds it. The label is made visible for good
    // and is seen only when its picture is, so other code shows or hides the picture alone. A new
    // tip needs its pair here, or its text stays outside the picture.
    const std::pair<int, int> tipTexts[] = {
        {dictation::DictationElements::kWriteSenDoneText, dictation::DictationElements::kWriteSenDoneTip},
        {dictation::DictationElements::kWriteWordRightTipText, dictation::DictationElements::kWriteWordRightTip},
        {dictation::DictationElements::kWriteWrongTipText, dictation::DictationElements::kWriteWrongTip},
        {dictation::DictationElements::kWriteWordClickTipText, dictation::DictationElements::kWriteWordClickTip},
        {dictation::DictationElements::kWriteCueOrderTipText, dictation::DictationElements::kWriteCueOrderTip},
        {dictation::DictationElements::kBackSenDoneText, dictation::DictationElements::kBackSenDoneTip},
        {dictation::DictationElements::kBackWordRightLabel, dictation::DictationElements::kBackWordRightTip},
        {dictation::DictationElements::kPenSenRightText, dictation::DictationElements::kPenSenRightTip}};
    for (auto [text, tip] : tipTexts) {
        PutInto(m.Label1[text], m.Picture7[tip], true);
        // Inset from the tip's edges, where its border runs.
        m.Label1[text].SetLeft(kTipTextInset);
        m.Label1[text].SetTop(kTipTextInset);
    }
    // The icon too is always visible within its picture, so hiding the picture, as the icon's own
    // MouseUp does, takes both away.
    PutInto(m.dictationElements.WriteWordTickIcon(), m.dictationElements.WriteWordTickPicture(), true);

    ui::PictureBox& back = m.modePanels.BackModePicture;
    // Shows elements 2 to 5. Element 0 shares the place of 2, and elements 1 and 6 share the first
    // place, so these three are left for later code to choose between.
    for (int i = 0; i <= 6; ++i) PutInto(m.reverseRow.BackModeCommand[i], back, i >= 2 && i <= 5);
    // The comparison makes the input area the only one of the four shown from the start; the
    // right-word tip, the target marker and the done picture wait.
    for (int k : {dictation::DictationElements::kBackInputPicture, dictation::DictationElements::kBackWordRightTip,
                  dictation::DictationElements::kBackTargetMarker, dictation::DictationElements::kBackSenDonePicture})
        PutInto(m.Picture7[k], back, k == dictation::DictationElements::kBackInputPicture);
    // The sentence-complete banner stands over the prompt and the box, inside their area
    // (reverse_input_area.cpp); the prompt has its row in the window's design.
    PutInto(m.dictationElements.BackSenDoneTip(), m.dictationElements.BackInputPicture(), false);
    PutInto(m.dictationElements.BackTipLabel(), back, true);

    ui::PictureBox& pen = m.spelling.WriteModePicture;
    // Shows elements 0, 1, 4 and 5. Elements 2 and 3 are left out because the two sentence-step
    // commands, shown just below, stand in the same places.
    for (int i = 0; i <= 5; ++i) PutInto(m.spellingRow.WriteModeCommand[i], pen, i <= 1 || i >= 4);
    for (ui::Control* c : Controls{&m.spellingLines.RichTextBox2, &m.spellingLines.WriteSenEnglishLabel,
                                   &m.spellingLines.WriteSenChineseLabel, &m.spellingCheck.EnglishCheckImage,
                                   &m.spellingLines.ChineseCheckImage, &m.dictationBar.CueEnglishCommand,
                                   &m.dictationBar.CueChineseCommand, &m.spellingSteps.WriteSenBackCommand,
                                   &m.spellingSteps.WriteSenNextCommand})
        PutInto(*c, pen, true);
    // Its text was put inside it by the pairs above, so showing this picture is enough to show the
    // message.
    PutInto(m.dictationElements.PenSenRightTip(), pen, false);
    for (int k : {3, 4, 5, 6, dictation::DictationElements::kPenKeyLine}) PutInto(m.Label1[k], pen, true);
}

// Connects the events of the controls to the methods of this class. Each handler captures this, so
// the object must live for as long as the controls can raise events. The elements must be loaded
// before, since several handlers are attached to single elements by index.
void Inside::BindHandlers() {
    // After the designed layout, which places only the rows' templates.
    BuildButtonBar();
    // Several menu items share one action: two open the tip, and the two results items, from
    // different menus, both open the same results page. A change to LookTip_Click or ShowResults
    // therefore reaches all of them.
    DictationMenusOf(m.form2).LookTip.Click = [this] { LookTip_Click(); };
    DictationMenusOf(m.form2).WriteSet6.Click = [this] { LookTip_Click(); };
    DictationMenusOf(m.form2).LookBackResults.Click = [this] { ShowResults(); };
    DictationMenusOf(m.form2).LookResults.Click = [this] { ShowResults(); };
    DictationMenusOf(m.form2).SenSetChinese.Click = [this] { SenSetChinese_Click(); };
    DictationMenusOf(m.form2).BackSetChinese.Click = [this] { BackSetChinese_Click(); };
    DictationMenusOf(m.form2).SetChineseText.Click = [this] { SetChineseText_Click(); };
    DictationMenusOf(m.form2).SetEnglishText.Click = [this] { SetEnglishText_Click(); };
    BindSettingsMenus();

    // The key is passed by reference, so the handler can change it before the box takes it. The
    // same holds for the reverse dictation and free spelling boxes below.
    m.wordDictation.WriteWordText.KeyPress = [this](int& key) { WriteWordText_KeyPress(key); };
    m.wordDictation.WriteWordText.Change = [this] { WriteWordText_Change(); };
    m.wordDictation.WriteWordText.MouseUp = [this](int button, int, double, double) { WriteWordText_MouseUp(button); };
    // One handler serves the whole row of word labels; the first argument is the index of the
    // label and is what tells the words apart.
    m.wordDictationRow.WriteWordLabel.MouseUp = [this](int i, int button, int, double, double) {
        WriteWordLabel_MouseUp(i, button);
    };
    m.wordDictationRow.WriteWordLabel.MouseMove = [this](int, int, int, double, double) { WriteWordLabel_MouseMove(); };
    m.modePanels.WriteWordModePicture.Click = [this] { WriteWordModePicture_Click(); };
    m.modePanels.WriteWordModePicture.MouseDown = [this](int button, int, double, double) {
        WriteWordModePicture_MouseDown(button);
    };
    m.modePanels.WriteWordModePicture.MouseMove = [this](int, int, double, double) {
        WriteWordModePicture_MouseMove();
    };
    m.wordDictationChinese.WriteWordChineseLabel.Click = [this] { WriteWordChineseLabel_Click(); };
    m.loaderTimers.Timer18.Tick = [this] { Timer18_Timer(); };
    // The tick beside a right word: the word is written again.
    m.dictationElements.WriteWordTickIcon().MouseUp = [this](int, int, double, double) {
        // Text, count and tick are reset together. Leaving one out would put a tick beside an
        // empty box or keep the count of a word that is no longer there.
        m.wordDictation.WriteWordText.SetText("");
        WordRightCount = 0;
        m.dictationElements.WriteWordTickPicture().SetVisible(false);
    };

    m.resultsAndReverseInput.BackText.Change = [this] { BackText_Change(); };
    m.resultsAndReverseInput.BackText.KeyPress = [this](int& key) { BackText_KeyPress(key); };
    m.resultsAndReverseInput.BackText.MouseUp = [this](int button, int, double, double) { BackText_MouseUp(button); };
    m.reverseDictationRow.BackLabel.MouseUp = [this](int i, int button, int, double, double) {
        BackLabel_MouseUp(i, button);
    };
    m.reverseDictationRow.BackLabel.MouseMove = [this](int, int, int, double, double) { BackLabel_MouseMove(); };
    m.modePanels.BackModePicture.MouseDown = [this](int button, int, double, double) {
        BackModePicture_MouseDown(button);
    };
    // The counterpart of showing the tip from a button: moving onto the bare panel takes it away.
    // The free spelling panel does the same.
    m.modePanels.BackModePicture.MouseMove = [this](int, int, double, double) { HideBackToFirstTip(); };
    m.modePanels.BackModePicture.MouseUp = [this](int button, int, double, double) { BackModePicture_MouseUp(button); };
    m.reverseRow.BackModeCommand.MouseDown = [this](int i, int button, int, double, double) {
        BackModeCommand_MouseDown(i, button);
    };
    m.reverseRow.BackModeCommand.MouseMove = [this](int i, int, int, double, double) { BackModeCommand_MouseMove(i); };
    m.reverseRow.BackModeCommand.MouseUp = [this](int i, int button, int, double, double) {
        BackModeCommand_MouseUp(i, button);
    };
    // The clear icon at the box's end: a solved word is typed again, still covered.
    m.dictationElements.BackClearIcon().MouseUp = [this](int, int, double, double) {
        // The right-word tip serves as the sign that the word is solved. Without it the click does
        // nothing, so a half-typed word is not lost.
        if (!m.dictationElements.BackWordRightTip().Visible()) return;
        m.resultsAndReverseInput.BackText.SetText("");
        m.dictationElements.BackTargetMarker().SetVisible(false);
    };

    m.spelling.WriteText.KeyPress = [this](int& key) { WriteText_KeyPress(key); };
    m.spelling.WriteText.MouseDown = [this](int button, int, double, double) { WriteText_MouseDown(button); };
    m.spellingLines.RichTextBox2.MouseMove = [this](int, int, double x, double y) { RichTextBox2_MouseMove(x, y); };
    m.spellingLines.RichTextBox2.MouseUp = [this](int button, int, double, double) { RichTextBox2_MouseUp(button); };
    // The sentence box never keeps the focus, nor shows a caret while it passes it on. It
    // is sized to its text exactly, so it draws it bare, without a frame or scroll bars.
    m.spellingLines.RichTextBox2.SetCaretHidden(true);
    m.spellingLines.RichTextBox2.SetBorderStyle(0);
    // The label under the box holds the same text in the rows the layout measured.
    m.spellingLines.WriteSenEnglishLabel.SetWordWrap(true);
    // The input box: the typed sentence wraps from its top, with no frame of its own.
    m.spelling.WriteText.SetMultiLine(true);
    m.spelling.WriteText.SetBorderStyle(0);
    // A click on the sentence still reaches the MouseUp handler above, while typing goes on in
    // WriteText.
    m.spellingLines.RichTextBox2.GotFocus = [this] { FocusWriteText(); };
    m.spelling.WriteModePicture.MouseDown = [this](int button, int, double, double) {
        WriteModePicture_MouseDown(button);
    };
    m.spelling.WriteModePicture.MouseMove = [this](int, int, double, double) { HideBackToFirstTip(); };
    m.spelling.WriteModePicture.MouseUp = [this](int button, int, double, double) { WriteModePicture_MouseUp(button); };
    m.spellingSteps.WriteSenBackCommand.Click = [this] { WriteSenBackCommand_Click(); };
    m.spellingSteps.WriteSenNextCommand.Click = [this] { WriteSenNextCommand_Click(); };
    m.spellingLines.WriteSenChineseLabel.Click = [this] { WriteSenChineseLabel_Click(); };
    m.spellingCheck.EnglishCheckImage.Click = [this] { SwitchEnglish(true); };
    m.spellingLines.ChineseCheckImage.Click = [this] { SwitchChinese(true); };
    m.dictationBar.CueEnglishCommand.Click = [this] { WriteEnglishCue(); };
    m.dictationBar.CueChineseCommand.Click = [this] { WriteChineseCue(); };
    // This row has a Click handler besides press and release, unlike the word dictation bar
    // further down. Work added to more than one of them would run more than once for a single
    // press.
    m.spellingRow.WriteModeCommand.Click = [this](int i) { WriteModeCommand_Click(i); };
    m.spellingRow.WriteModeCommand.MouseDown = [this](int i, int button, int, double, double) {
        WriteModeCommand_MouseDown(i, button);
    };
    m.spellingRow.WriteModeCommand.MouseMove = [this](int i, int, int, double, double) {
        WriteModeCommand_MouseMove(i);
    };
    m.spellingRow.WriteModeCommand.MouseUp = [this](int i, int, int, double, double) { WriteModeCommand_MouseUp(i); };
    // Picture7 is shared, so this one handler is called for a click on any of its pictures,
    // including those named by other parts. Picture7_Click has to choose by index and leave alone
    // the ones it does not know.
    m.Picture7.Click = [this](int i) { Picture7_Click(i); };
    m.wordStudyCopy.RecordCopyPicture.Click = [this] { RecordCopyPicture_Click(); };
    m.dictationBar.WriteSetLabel.Click = [this] { m.PopupMenu(DictationMenusOf(m.form2).WriteSet); };

    m.resultsPage.List1.MouseUp = [this](int, int, double, double) { List1_MouseUp(); };
    m.resultsPage.List2.MouseUp = [this](int, int, double, double) { List2_MouseUp(); };
    m.resultsPage.Option1.Click = [this] { Option1_Click(); };
    m.resultsPage.Option2.Click = [this] { Option2_Click(); };
    m.resultsPage.ResultsSetCommand.Click = [this](int i) { ResultsSetCommand_Click(i); };
    // The press passes on where it fell, and the move passes the button as well as the point,
    // which lets the handler tell a drag from a pointer merely passing over.
    m.resultsAndReverseInput.ResultsPicture.MouseDown = [this](int, int, double x, double y) {
        ResultsPicture_MouseDown(x, y);
    };
    m.resultsAndReverseInput.ResultsPicture.MouseMove = [this](int button, int, double x, double y) {
        ResultsPicture_MouseMove(button, x, y);
    };
    m.dictationElements.ResultsIcon().MouseUp = [this](int, int, double, double) { ShowResults(); };
    // Both done icons, of word dictation and of reverse dictation, act alike: the message comes
    // first and the results page opens after it is closed. The handler captures only this and not
    // k, so it does not depend on the loop variable.
    for (int k : {dictation::DictationElements::kWriteSenDoneIcon, dictation::DictationElements::kBackSenDoneIcon}) {
        m.IconImage[k].MouseUp = [this](int, int, double, double) {
            m.env.Desktop().MsgBox("该句已拼写完成", ui::mb::Information, app::kTipTitle);
            ShowResults();
        };
    }

    // The bar has no Click handler. A hold must be told from a short press, so the press starts
    // the timers and the release does the work and stops them; binding Click as well would carry
    // out the action twice.
    m.wordDictationButtons.WriteCommand.MouseDown = [this](int i, int button, int, double, double) {
        WriteCommand_MouseDown(i, button);
    };
    m.wordDictationButtons.WriteCommand.MouseMove = [this](int i, int, int, double, double) {
        WriteCommand_MouseMove(i);
    };
    m.wordDictationButtons.WriteCommand.MouseUp = [this](int i, int button, int, double, double) {
        WriteCommand_MouseUp(i, button);
    };
    // Timers 14 and 15 serve the held fill, 16 and 17 the held delete; the first of each pair
    // starts the second. BuildButtonBar, called at the top of this method, has left all four
    // disabled, so none ticks before its handler is in place.
    m.holdTimers.Timer14.Tick = [this] { Timer14_Timer(); };
    m.holdTimers.Timer15.Tick = [this] { Timer15_Timer(); };
    m.holdTimers.Timer16.Tick = [this] { Timer16_Timer(); };
    m.holdTimers.Timer17.Tick = [this] { Timer17_Timer(); };
}

}  // namespace dictation
