// The handlers of the reading modes' menus and of the full-text page.
#include <memory>

#include "app/controls/course.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/ab_repeat_controls.h"
#include "content/catalogue.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "fillin/word_study_button_controls.h"
#include "layout/button_row.h"
#include "menus/form2.h"
#include "menus/menu_ticks.h"
#include "reading/change_engine_tip_controls.h"
#include "reading/full_text_chinese_check_controls.h"
#include "reading/full_text_key_sink_controls.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/mini_player_menu.h"
#include "reading/reading.h"
#include "reading/sentence_chinese_check_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "reading/sentence_record_controls.h"
#include "reading/sentence_row_controls.h"
#include "reading/sentence_start_controls.h"
#include "reading/sentence_step_controls.h"
#include "reading/sentence_study_menu.h"

namespace reading {

namespace {

using layout::RowButton;

// Sentence study's row: narrower buttons, so that the lesson title keeps the rest of the strip.
constexpr double kSentenceButtonWidth = 1050, kTitleLeft = 6450, kTitleTop = 90, kTitleWidth = 1850, kTitleHeight = 300;
// The numbers step by 1065, the 1050 button width plus 15, so the last button ends at 5340 + 1050
// = 6390, just before the title at 6450. A change of width means new numbers here and perhaps a
// new title place. Two buttons with one number, such as RecordCommand and RecordStopCommand at
// 4275, share a place in the row. The lambdas capture nothing and get the form only when the row
// is built, so the table needs no form of its own.
const RowButton kSentenceRow[] = {
    {[](app::MainForm& m) -> ui::Button& { return m.sentenceSteps.SenBackCommand; }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return m.sentenceRow.Command2; }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return m.sentenceSteps.SenNextCommand; }, "下一句", 1080, true},
    {[](app::MainForm& m) -> ui::Button& { return m.sentenceStart.SenBegainCommand; }, nullptr, 1080},
    {[](app::MainForm& m) -> ui::Button& { return m.wordStudyButtons.VoiceModeCommand.LoadIfMissing(3); }, "标准读音",
     2145, true},
    {[](app::MainForm& m) -> ui::Button& { return m.abRepeat.ABReadCommand; }, "A-B", 3210, true},
    {[](app::MainForm& m) -> ui::Button& { return m.sentenceRecord.RecordCommand; }, "录音", 4275, true},
    {[](app::MainForm& m) -> ui::Button& { return m.sentenceRecord.RecordStopCommand; }, "停止", 4275},
    {[](app::MainForm& m) -> ui::Button& { return m.sentenceRow.UserVoiceCommand; }, "您的读音", 5340, true},
};

}  // namespace

// The new object keeps a reference to the form, so the form must outlive it. No handler is bound
// yet: that waits for BindHandlers. InsideOf casts without a check and relies on the object built
// here being an Inside.
std::unique_ptr<Reading> MakeReading(app::MainForm& form) { return std::make_unique<Inside>(form); }

// Fills the event slots of the menus and the full-text page with lambdas, then leaves the sentence
// panel, the mini player and the page's templates to their own methods. Each lambda captures this
// object by pointer, so it must live as long as the controls can raise events. Most lambdas only
// drop the arguments their handler has no use for.
void Inside::BindHandlers() {
    // The engine tip goes once the learner turns to a menu: it is about the click just made.
    m.PopupMenuOpening = [this] {
        // While the speaker's speed menu is open beside the tip, the flag is set and the tip
        // stays, since the same click brought up both.
        if (!engineTipWithMenu_) m.changeEngineTip.ChangeEngineTip.SetVisible(false);
    };
    // After the designed layout, which places only the panels.
    layout::BuildButtonRow(m, kSentenceRow, m.modePanels.SenModePicture, kSentenceButtonWidth);
    // The title is no button, so the row builder does not place it; it takes the space to the
    // right of the last button.
    m.course.SenLessonTitleLabel.Move(kTitleLeft, kTitleTop, kTitleWidth, kTitleHeight);
    // MiniBack_Click and MiniPlay_Click pass straight on to the sentence panel's own button
    // handlers, so a change to those buttons changes the mini player too.
    MiniPlayerMenuOf(m.form2).MiniBack.Click = [this] { MiniBack_Click(); };
    MiniPlayerMenuOf(m.form2).MiniNext.Click = [this] { MiniNext_Click(); };
    MiniPlayerMenuOf(m.form2).MiniPlay.Click = [this] { MiniPlay_Click(); };
    MiniPlayerMenuOf(m.form2).MiniPause.Click = [this] { MiniPause_Click(); };
    MiniPlayerMenuOf(m.form2).MiniChinese.Click = [this] { MiniChinese_Click(); };
    MiniPlayerMenuOf(m.form2).MiniExit.Click = [this](int i) { MiniExit_Click(i); };
    SentenceStudyMenuOf(m.form2).SenModeChinese.Click = [this] { SenModeChinese_Click(); };
    // A choice only stores its index: the reading set goes to PlayMode, the lesson-return set to
    // the form's MiniNextLesson. Nothing is played or moved at this point.
    menus::BindChoice({&SentenceStudyMenuOf(m.form2).SenReadSet}, [this](int i) { PlayMode = i; });
    menus::BindChoice({&MiniPlayerMenuOf(m.form2).LessonReturnSet}, [this](int i) { m.MiniNextLesson = i; });
    SentenceStudyMenuOf(m.form2).CopySen.Click = [this] { CopySen_Click(); };
    FullTextMenuOf(m.form2).bms.Click = [this](int i) { bms_Click(i); };
    FullTextMenuOf(m.form2).PointSen.Click = [this] { PointSen_Click(); };
    FullTextMenuOf(m.form2).ShowIndex.Click = [this] { ShowIndex_Click(); };
    FullTextMenuOf(m.form2).SetSenColor.Click = [this] { SetSenColor_Click(); };
    FullTextMenuOf(m.form2).KeyWordColor.Click = [this] { KeyWordColor_Click(); };

    // These three must run as well before the modes are used: the panel's and the mini player's
    // controls get their handlers there, and the page its template elements.
    BindSentencePanel();
    BindMiniPlayer();
    DesignFullTextTemplates();
    // Events of a control array bring the element's index first, then button, shift and the mouse
    // position. The press passes on only the index; the button goes along with the release, so
    // left and right clicks can be told apart only there.
    m.fullTextWords.AllWordTextLabel.MouseDown = [this](int n, int, int, double, double) {
        AllWordTextLabel_MouseDown(n);
    };
    m.fullTextWords.AllWordTextLabel.MouseUp = [this](int n, int button, int, double, double) {
        AllWordTextLabel_MouseUp(n, button);
    };
    m.lessonTexts.AllVoiceImage.MouseDown = [this](int i, int, int, double, double) { AllVoiceImage_MouseDown(i); };
    m.lessonTexts.AllVoiceImage.MouseUp = [this](int i, int button, int, double, double) {
        AllVoiceImage_MouseUp(i, button);
    };
    m.lessonTexts.AllVoiceImage.MouseMove = [this](int i, int, int, double, double) { AllVoiceImage_MouseMove(i); };
    m.fullTextView.AllWordTextPicture.MouseMove = [this](int, int, double, double) { AllWordTextPicture_MouseMove(); };
    m.fullTextWords.AllWordTextLabel.DblClick = [this](int n) { AllWordTextLabel_DblClick(n); };
    m.fullTextChineseCheck.AllChineseCheckLabel.Click = [this] { AllChineseCheckLabel_Click(); };
    // The check's picture answers a click as its caption does.
    m.fullTextChineseCheck.AllChineseCheckImage.Click = [this] { AllChineseCheckLabel_Click(); };
    // The index is dropped: a click does the same whichever Chinese line it hits.
    m.lessonTexts.AllChineseLabel.Click = [this](int) { AllChineseLabel_Click(); };
    m.lessonTexts.AllChineseLabel.MouseDown = [this](int, int button, int, double, double) {
        AllChineseLabel_MouseDown(button);
    };
    m.lessonTexts.NoteImage.Click = [this](int i) { NoteImage_Click(i); };
    m.fullTextPage.AllWordUpCommand.Click = [this] { AllWordUpCommand_Click(); };
    m.fullTextPage.AllWordDownCommand.Click = [this] { AllWordDownCommand_Click(); };
    // The key code arrives by reference but is handed on by value, so Combo2_KeyDown cannot change
    // the key that the control goes on to see.
    m.fullTextKeySink.Combo2.KeyDown = [this](int& keyCode, int) { Combo2_KeyDown(keyCode); };
    // The press gives both coordinates within the thumb. The moves need only y, as the thumb
    // travels up and down, and the button, which tells a drag from plain hovering.
    m.fullTextView.AllWordMoveImage.MouseDown = [this](int, int, double x, double y) {
        AllWordMoveImage_MouseDown(x, y);
    };
    m.fullTextView.AllWordMoveImage.MouseMove = [this](int button, int, double, double y) {
        AllWordMoveImage_MouseMove(button, y);
    };
    m.fullTextView.AllWordMainPicture.Click = [this] { AllWordMainPicture_Click(); };
    m.fullTextView.AllWordTextPicture.Click = [this] { AllWordTextPicture_Click(); };
    m.tabs.AllWordModePicture.Click = [this] { AllWordModePicture_Click(); };
    m.fullTextView.AllWordMainPicture.MouseDown = [this](int button, int, double, double) {
        AllWordMainPicture_MouseDown(button);
    };
    // The text picture shares the main picture's press handler, so a button pressed on either does
    // the same. Their Click and MouseMove handlers are separate.
    m.fullTextView.AllWordTextPicture.MouseDown = [this](int button, int, double, double) {
        AllWordMainPicture_MouseDown(button);
    };
    m.fullTextView.AllWordMainPicture.MouseMove = [this](int, int, double, double) { AllWordMainPicture_MouseMove(); };
    m.tabs.AllWordModePicture.MouseMove = [this](int, int, double, double) { AllWordModePicture_MouseMove(); };
}

// Binds the controls of sentence study's panel; BindHandlers calls it. Several controls share one
// handler here, so a change to that handler reaches each of them.
void Inside::BindSentencePanel() {
    m.sentenceSteps.SenNextCommand.Click = [this] { SenNextCommand_Click(); };
    m.sentenceSteps.SenBackCommand.Click = [this] { SenBackCommand_Click(); };
    m.sentenceStart.SenBegainCommand.Click = [this] { SenBegainCommand_Click(); };
    m.sentenceStart.SenBegainCommand.MouseMove = [this](int, int, double, double) { SenBegainCommand_MouseMove(); };
    m.sentenceNoteRow.SenPlayCommand.Click = [this] { SenPlayCommand_Click(); };
    m.sentenceNoteRow.SenPlayCommand.MouseDown = [this](int button, int, double, double) {
        SenPlayCommand_MouseDown(button);
    };
    // Command2 has the same place in the row as SenBackCommand, but its click is answered by the
    // fill-in subsystem, not by this class.
    m.sentenceRow.Command2.Click = [this] { m.fillin.SetFristCue(); };
    m.wordRows.SenWordLabel.MouseUp = [this](int i, int button, int, double, double) {
        SenWordLabel_MouseUp(i, button);
    };
    // The words take their own mouse moves, so the tip has to be hidden from here as well as from
    // the panel around them.
    m.wordRows.SenWordLabel.MouseMove = [this](int, int, int, double, double) { HideBackToFirstTip(); };
    m.modePanels.SenModePicture.MouseMove = [this](int, int, double, double) { SenModePicture_MouseMove(); };
    m.modePanels.SenModePicture.MouseDown = [this](int button, int, double, double) {
        SenModePicture_MouseDown(button);
    };
    // A click on the panel's bare surface puts the dictionary's word panel away; a click in the
    // note box below does the same.
    m.modePanels.SenModePicture.Click = [this] { dictionary::HideWordPanel(m); };
    m.sentenceChinese.SenChineseLabel.Click = [this] { SenChineseLabel_Click(); };
    // The check's picture, its caption and the menu item in BindHandlers all end in
    // SenModeChinese_Click, so the Chinese is switched in one place whichever is used.
    m.sentenceChineseCheck.SenChineseCheckImage.Click = [this] { SenModeChinese_Click(); };
    m.windowLayout.SenShowChineseLabel.Click = [this] { SenModeChinese_Click(); };
    m.sentenceNoteRow.NoneNotePicture.Click = [this] { NoneNotePicture_Click(); };
    m.sentenceNoteRow.NoneNoteLabel.Click = [this] { NoneNotePicture_Click(); };
    m.sentenceNote.SenNoteText.KeyUp = [this](int&, int) { SenNoteText_KeyUp(); };
    // A mouse press in the note box runs the key-up handler too. That handler takes no arguments,
    // so it cannot tell a key from a click.
    m.sentenceNote.SenNoteText.MouseDown = [this](int, int, double, double) { SenNoteText_KeyUp(); };
    m.sentenceNote.SenNoteText.GotFocus = [this] { SenNoteText_GotFocus(); };
    m.sentenceNote.SenNoteText.Click = [this] { dictionary::HideWordPanel(m); };
}

// The templates the full-text page's labels and icons are loaded from: the anchor label
// of the first line measures "r"; numbers and speakers stand in the left margin.
void Inside::DesignFullTextTemplates() {
    m.fullTextPage.AllTextStyleBooksLabel.SetCaption(content::AllTextStyleBooks());
    ui::PictureBox& page = m.fullTextView.AllWordMainPicture;
    // Element 0 of each array goes into the page picture, so its position counts from the page's
    // corner and it moves with the page. The casts are needed because a braced list must hold one
    // pointer type, and these are labels, a line and images.
    for (ui::Control* c : {static_cast<ui::Control*>(&m.fullTextWords.AllWordTextLabel[0]),
                           static_cast<ui::Control*>(&m.fullTextWords.AllWordLine[0]),
                           static_cast<ui::Control*>(&m.lessonTexts.AllVoiceImage[0]),
                           static_cast<ui::Control*>(&m.lessonTexts.SenNumLabel[0]),
                           static_cast<ui::Control*>(&m.lessonTexts.AllChineseLabel[0]),
                           static_cast<ui::Control*>(&m.lessonTexts.NoteImage[0])})
        c->SetContainer(&page);
    ui::Label& anchor = m.fullTextWords.AllWordTextLabel[0];
    // Autosize fits the label to its caption, so its size is that of one "r" in the label's font.
    // It can be hidden, as only its measure is wanted.
    anchor.SetAutoSize(true);
    anchor.SetCaption("r");
    anchor.SetVisible(false);
    m.fullTextPage.AllChineseTip.SetContainer(&page);
    // Its text keeps a 30-twip margin inside it: a border would take that room.
    m.fullTextPage.AllChineseTip.SetBorderStyle(0);
    m.fullTextPage.AllChineseTip.SetVisible(false);
    // Inside the tip's box the label moves, shows and hides together with it.
    m.fullTextPage.AllChineseTipLabel.SetContainer(&m.fullTextPage.AllChineseTip);
    // Autosize lets a label hold "12." as well as "1." without being cut.
    m.lessonTexts.SenNumLabel[0].SetAutoSize(true);
    m.lessonTexts.SenNumLabel[0].SetCaption("1.");
    m.lessonTexts.SenNumLabel[0].SetLeft(275);
    // The icon spans 165 to 420 and so covers the number's left edge at 275. The two share the
    // margin, which is why TheSenIndex shows one in place of the other.
    m.lessonTexts.AllVoiceImage[0].Move(165, 0, 255, 270);
}

}  // namespace reading
