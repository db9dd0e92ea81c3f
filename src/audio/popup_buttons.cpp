// The picture buttons of the pop-up panels (Command12), one click handler by element, and
// the presses on the labels of Label1 that this subsystem serves.
#include "app/controls/popup_buttons.h"
#include "app/controls/audio_timers.h"
#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/panel_design.h"
#include "audio/audio.h"
#include "audio/audio_elements.h"
#include "audio/engine_controls.h"
#include "audio/voice_timing_box_controls.h"
#include "base/number.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "content/note_caption_controls.h"
#include "dictionary/face.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_panel_shown.h"
#include "dictionary/word_tip_form.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/menu_entries.h"
#include "layout/face.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "modes/modes_elements.h"
#include "platform/media_player.h"
#include "platform/multimedia_control.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_menu.h"
#include "scores/scores_elements.h"
#include "ui/guarded.h"
#include "video/floating_video_controls.h"
#include "video/subtitle_window.h"
#include "video/video_form.h"

namespace audio {
namespace {

using M = app::MainControls;
constexpr std::string_view kScoreRuleTitle = "计分标准";
// Display text only: the weights are spelled out here and no score is computed from them in these
// handlers. By this text 3 new sentences, 10 sentence readings, 4 new words, 6 word readings and
// 20 minutes make 30 + 50 + 8 + 6 + 100 = 194 points. A change of the weights where scores are
// counted has to be repeated here.
constexpr std::string_view kScoreRule =
    "学习积分=新学句子数×10+句子总学习次数×5+新学单词数×2+单词总学习次数×1+学习时间（分钟）×5\r\n"
    "注意：句子和单词至少需要朗读一次才可计分";
// The button values RecordCurrentWordPress tells apart; a press with any other value prepares the
// menu entries but opens nothing.
constexpr int kLeftButton = 1, kRightButton = 2;
constexpr int kWordSentenceItem = 2;  // WebListWord "查看并朗读单词所在句"

// One button of the control array Command12: its element number and the caption it gets when it is
// loaded.
struct PanelCaption {
    int element;
    const char* text;
};
constexpr const char* kClose = audio::AudioElements::kCloseButtonFace;
// The rows decide which elements BuildPopupButtons loads, and the placing code then indexes
// Command12 by element. A new button therefore needs a row here, a container, and a case in
// Command12_Click, as a click without a case goes to VoiceTimingCommand. The import notice and the
// statistics panel have two close buttons each, one worded and one with the close face.
constexpr PanelCaption kPanelButtons[] = {
    {audio::AudioElements::kVideoWindowCloseCommand, kClose},
    {audio::AudioElements::kMiniCloseCommand, kClose},
    {audio::AudioElements::kMiniMinCommand, audio::AudioElements::kMinimiseButtonFace},
    {audio::AudioElements::kEngineCloseCommand, kClose},
    {audio::AudioElements::kNoteImportCloseCommands[0], "关闭"},
    {audio::AudioElements::kNoteImportCloseCommands[1], kClose},
    {audio::AudioElements::kNoteImportOpenCommand, "打开笔记本"},
    {audio::AudioElements::kNoteCloseCommand, kClose},
    {audio::AudioElements::kBackLessonCommand, "上一课"},
    {audio::AudioElements::kNextLessonCommand, "下一课"},
    {audio::AudioElements::kStatCloseCommands[0], "关闭"},
    {audio::AudioElements::kStatCloseCommands[1], kClose},
    {audio::AudioElements::kScoreRuleCommand, "计分标准"},
};

// Whether the chosen engine is playing the lesson recording now.
bool LessonPlaying(const Audio& audio) {
    // The backup engine plays through MMControl2, which may be null; a control that is not there
    // counts as not playing.
    if (audio.BackupEngine()) return audio.MMControl2 && audio.MMControl2->Mode() == platform::MultimediaMode::Playing;
    // The other engine's player may be null as well, with the same answer: not playing.
    const platform::MediaPlayer* p = audio.LessonMediaPlayer();
    return p && p->GetPlayState() == platform::PlayState::Playing;
}

}  // namespace

// Runs in a fixed order: load the buttons, load the panels, put each button into its panel, then
// lay out the import notice, which positions buttons loaded at the start.
void Inside::BuildPopupButtons() {
    for (const PanelCaption& c : kPanelButtons) m.popupButtons.Command12.LoadIfMissing(c.element).SetCaption(c.text);
    // Loaded ahead of the placing below, which needs the note, import notice and statistics panels
    // as containers.
    for (int p : {content::ContentElements::kNotePicture, content::ContentElements::kNoteImportTip,
                  scores::ScoresElements::kStatPicture})
        m.Picture7.LoadIfMissing(p);
    // Indexes Command12 directly instead of loading on demand, so it may only be called for
    // elements that have a row in kPanelButtons.
    auto place = [this](int element, ui::Control& panel) { m.popupButtons.Command12[element].SetContainer(&panel); };
    place(audio::AudioElements::kVideoWindowCloseCommand, m.floatingVideo.Picture13);
    place(audio::AudioElements::kMiniCloseCommand, m.tabs.MiniModePicture);
    place(audio::AudioElements::kMiniMinCommand, m.tabs.MiniModePicture);
    place(audio::AudioElements::kEngineCloseCommand, m.engine.EnginePicture);
    place(audio::AudioElements::kNoteCloseCommand, m.contentElements.NotePicture());
    place(audio::AudioElements::kBackLessonCommand, m.tabs.AllWordModePicture);
    place(audio::AudioElements::kNextLessonCommand, m.tabs.AllWordModePicture);
    for (int e : {audio::AudioElements::kStatCloseCommands[0], audio::AudioElements::kStatCloseCommands[1],
                  audio::AudioElements::kScoreRuleCommand})
        place(e, m.scoresElements.StatPicture());
    // The import notice's three buttons are missing from the placing above because this call gives
    // them container, position and size together.
    DesignNoteImportTip();
    // The note pop-up's title, left of its close button above the note box.
    ui::Font bold;
    bold.Bold = true;
    app::PlaceCaption(m.noteCaptions.NoteTitleLabel, m.contentElements.NotePicture(), 120, 75, "注释", bold);
}

// The notice after an import: the title strip, its one line of text, and under it
// "打开笔记本" beside "关闭" at the right; the picture close button ends the strip.
void Inside::DesignNoteImportTip() {
    // The numbers fit together: "打开笔记本" runs from 2820 to 4260, a gap of 120 follows, and "关闭"
    // runs from 4380 to 5460, which leaves 240 to the right edge at 5700. Below the buttons 1185 +
    // 360 = 1545 also leaves 240 of the height 1785. Changing one width means moving its
    // neighbours.
    constexpr double kWidth = 5700, kHeight = 1785, kTextTop = 705, kButtonTop = 1185, kButtonHeight = 360;
    ui::PictureBox& tip = m.contentElements.NoteImportTip();
    tip.SetVisible(false);
    tip.SetWidth(kWidth);
    tip.SetHeight(kHeight);
    app::PlaceTitleStrip(tip,
                         m.popupButtons.PanelTitleBand.LoadIfMissing(app::PopupButtonControls::kNoteImportTitleBand),
                         m.noteCaptions.NoteImportTitleLabel, "提示");
    app::PlaceCloseButton(tip, m.popupButtons.Command12[audio::AudioElements::kNoteImportCloseCommands[1]]);
    app::PlaceCaption(m.noteCaptions.NoteImportTextLabel, tip, 300, kTextTop,
                      "已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）");
    app::PlaceIn(m.popupButtons.Command12[audio::AudioElements::kNoteImportOpenCommand], tip, 2820, kButtonTop, 1440,
                 kButtonHeight);
    app::PlaceIn(m.popupButtons.Command12[audio::AudioElements::kNoteImportCloseCommands[0]], tip, 4380, kButtonTop,
                 1080, kButtonHeight);
}

// Panels are closed by hiding them, not by unloading, so their contents stay for the next opening.
// Most closing cases then hand the focus back through SetModeFocus; in video mode the engine and
// note panels also bring the video window back, unless the backup engine is chosen.
void Inside::Command12_Click(int element) {
    const double r = m.DpiRatio;
    const bool videoMode = m.ModeIndex == modes::ModeVideo;
    switch (element) {
        case audio::AudioElements::kVideoWindowCloseCommand:
            // With a width of 4000 and a DpiRatio of 1 the left edge goes to -4060, so the right
            // edge ends 60 units outside the window.
            m.floatingVideo.Picture13.SetLeft(-m.floatingVideo.Picture13.Width() -
                                              60 * r);  // slides out of sight, still shown
            m.modes.SetModeFocus();
            break;
        case audio::AudioElements::kMiniCloseCommand: m.reading.MiniExit_Click(1); break;
        case audio::AudioElements::kMiniMinCommand:
            // The word tip goes down with the strip, first: a window manager shows a minimised
            // window again for a window of its own still up over it (openbox and xfwm4 undid
            // every "—" while the tip of a right-clicked word stood).
            if (m.dictionary.Form3.IsLoaded()) m.dictionary.Form3.Hide();
            m.SetWindowState(ui::WindowState::Minimized);
            // The end watcher and the repeat timer stop before the pause, so that neither counts a
            // play nor starts another one while the window is down.
            m.audioTimers.ReadTimer.SetEnabled(false);
            m.audioTimers.Timer12.SetEnabled(false);
            VoicePause();
            break;
        case audio::AudioElements::kEngineCloseCommand:
            m.engine.EnginePicture.SetVisible(false);
            m.modes.SetModeFocus();
            // Asked after the panel is closed, so the answer is that of the engine now chosen
            // there.
            if (!BackupEngine() && videoMode) videoForm.Show(false, &m);
            break;
        case audio::AudioElements::kNoteImportCloseCommands[0]:
        case audio::AudioElements::kNoteImportCloseCommands[1]:
            m.contentElements.NoteImportTip().SetVisible(false);
            m.modes.SetModeFocus();
            break;
        case audio::AudioElements::kNoteImportOpenCommand: OpenNotebookAtImportedSentence(); break;
        case audio::AudioElements::kNoteCloseCommand:
            m.contentElements.NotePicture().SetVisible(false);
            // Here video mode does not take the mode focus: it shows the video window, or does
            // nothing more with the backup engine.
            if (!videoMode) m.modes.SetModeFocus();
            else if (!BackupEngine()) videoForm.Show(false, &m);
            break;
        case audio::AudioElements::kBackLessonCommand: m.content.IntoBackLesson(); break;
        case audio::AudioElements::kNextLessonCommand: m.content.IntoNextLesson(); break;
        case audio::AudioElements::kStatCloseCommands[0]:
        case audio::AudioElements::kStatCloseCommands[1]:
            m.scoresElements.StatPicture().SetVisible(false);
            // The study clock restarts whether or not anything plays; the clock below is switched
            // on or off by what LessonPlaying finds.
            m.loaderTimers.StudyClockTimer().SetEnabled(true);
            // Opening paused the playback: the reading clock runs again only for a sound.
            m.loaderTimers.SpokenClockTimer().SetEnabled(LessonPlaying(*this));
            break;
        case audio::AudioElements::kScoreRuleCommand:
            m.env.Desktop().MsgBox(kScoreRule, ui::mb::Information, kScoreRuleTitle);
            break;
        // Elements not named above belong to the voice timing box, which gets the element number
        // to sort out itself.
        default: VoiceTimingCommand(element); break;
    }
}

// Leaves the present lesson for the notebook the sentence was imported into, shows all of its
// sentences in ModeAll and plays the last one. The steps build on each other: node, lesson, data,
// sentence number, display, sound, layout.
void Inside::OpenNotebookAtImportedSentence() {
    const double r = m.DpiRatio;
    m.content.StorePendingNote();  // before the filter and the tree leave the lesson shown
    m.NoteReadSen = true;
    ui::Guarded([&] {
        reading::FullTextMenuOf(m.form2).PointSen.SetCaption("只显示重点句");
        content::ContentMenusOf(m.form2).SetKeySen.SetVisible(true);
        reading::FullTextMenuOf(m.form2).SetSenColor.SetVisible(true);
        content::ContentMenusOf(m.form2).WordSetSen.SetEnabled(true);
    });
    // Belongs to the caption set above: the menu offers "只显示重点句" while the filter is off. The two
    // have to change together.
    m.content.KeySenOnly = 0;
    m.contentElements.NoteImportTip().SetVisible(false);
    // Silences the old lesson before its data is replaced.
    VoicePause();
    m.content.LoadNoteNode();
    // A notebook's node is counted from NoteNode: with NoteNode 40 and notebook 2 it is node 42.
    // GetNodeLesson and the tree selection below both rely on NodeIndex being set by now.
    m.NodeIndex = m.content.NoteNode + m.content.NoteBookImportedInto;
    m.content.GetNodeLesson();
    // The mode is set directly, so the mark on the mode tabs has to be moved by hand at the end of
    // this method.
    m.ModeIndex = modes::ModeAll;
    ui::Guarded([&] {
        // Folding comes before selecting, so that it cannot close the branch of the node just
        // chosen.
        for (const auto& node : m.course.TreeView1.Nodes()) node->SetExpanded(false);
        m.course.TreeView1.SetSelectedItem(&m.course.TreeView1.NodeAt(m.NodeIndex));
    });
    m.content.LoadDataAt(1);
    m.modes.SetModeFocus();
    m.SetDat();
    // The sentence count serves as the number of the last sentence: a caption of 12 makes sentence
    // 12 current. It is read after LoadDataAt so that it belongs to the notebook and not to the
    // lesson left behind.
    m.CurrentSentence = static_cast<int>(base::Val(m.course.SenCountLabel.Caption()));
    m.presenter.ShowCurrentSen();
    m.reading.SenPlayCommand_Click();
    m.layout.MainSen();
    m.layout.AllSen();
    ui::Guarded([&] {
        ui::Shape& outer = m.tabs.ModeShape[modes::ModesElements::kOuterTabMark];
        // With the tab image at 600 and a DpiRatio of 2 the outer mark goes to 540 and the inner
        // one to 555.
        outer.SetLeft(m.tabs.TabImage[modes::ModeAll].Left() - 30 * r);
        m.tabs.ModeShape[modes::ModesElements::kInnerTabMark].SetLeft(outer.Left() + 15);
    });
}

// The two time labels react to any mouse button and copy the player's position into their text
// box; only the word label needs the button and the point. Other labels are ignored here.
void Inside::Label1_MouseDown(int index, int button, int, double x, double y) {
    switch (index) {
        case audio::AudioElements::kStartPointLabel: TakePlayerPositionInto(m.voiceTimingBoxes.StartTimeText); break;
        case audio::AudioElements::kEndPointLabel: TakePlayerPositionInto(m.voiceTimingBoxes.EndTimeText); break;
        case fillin::FillInElements::kRecordCurrentWordLabel: RecordCurrentWordPress(button, x, y); break;
        default: break;
    }
}

// The menu entries are set on each press, before the button is looked at. The left button then
// opens the word menu, while the right one looks the word up, speaks it and shows the word panel.
void Inside::RecordCurrentWordPress(int button, double x, double y) {
    fillin::FillInMenus& fillinMenus = fillin::FillInMenusOf(m.form2);
    dictionary::DictionaryMenus& dictionaryMenus = dictionary::DictionaryMenusOf(m.form2);
    ui::Guarded([&] {
        const ui::Label& word = m.wordRows.SenWordLabel[m.fillin.CurrentWriteIndex];
        // Label 0 supplies the plain colour: a word in any other colour counts as a key word, and
        // the entry then offers to take the mark away.
        const bool keyWord = word.ForeColor() != m.wordRows.SenWordLabel[0].ForeColor();
        dictionaryMenus.ListDelWord.SetCaption(keyWord ? "取消该单词为重点词" : "将该单词设为重点词");
    });
    // These entries do not apply to this label. Nothing here shows them again, so another user of
    // the same menus has to set them for itself.
    dictionaryMenus.ListAddWord.SetVisible(false);
    ui::Guarded([&] { dictionaryMenus.WebListWord[kWordSentenceItem].SetVisible(false); });
    fillinMenus.ToRecordMode.SetVisible(false);
    if (button == kLeftButton) {
        dictionary::HideWordPanel(m);
        const std::string& caption = m.fillInElements.RecordCurrentWordLabel().Caption();
        // One hyphen or space is enough: "look up" and "well-known" get the two phrase entries,
        // "apple" does not.
        const bool phrase = caption.find_first_of("- ") != std::string::npos;
        dictionaryMenus.CutListWord.SetVisible(phrase);
        dictionaryMenus.LookWordFind.SetVisible(phrase);
        ui::Guarded([&] {
            // The mouse point is relative to the label, so the label's own position is added: a
            // label at 1200 pressed at x 300 opens the menu at 1500.
            m.PopupMenu(dictionaryMenus.WordListSet, 0, m.fillInElements.RecordCurrentWordLabel().Left() + x,
                        m.fillInElements.RecordCurrentWordLabel().Top() + y);
        });
    } else if (button == kRightButton) {
        // The word is handed over before the search, which takes no argument; the panel is
        // prepared from the result before it is shown.
        m.dictionary.CurrentWord = m.content.TokenWord;
        m.dictionary.FindCurrentWord();
        ReadWord();
        m.dictionary.WordPictureSet();
        dictionary::ShowWordPanel(m);
        m.fillin.EnableWordCommand();
    }
}

}  // namespace audio
