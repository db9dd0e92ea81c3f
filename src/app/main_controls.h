#pragma once
// Every control of the main window, declared in this one place so that no two
// subsystems ever create the same control twice. Controls are grouped by the
// subsystem whose behaviour first needs them; names and indices are the
// program's own. Element 0 of each array is its template (see ui/control_array.h).
//
// Add a control with a one-line member, e.g.
//   ui::ControlArray<ui::Label> BasicLabel{*this, "BasicLabel"};
//   ui::Label& SenCountLabel = Add<ui::Label>("SenCountLabel");
#include <array>

#include "ui/containers.h"
#include "ui/button.h"
#include "ui/choice.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/lists.h"
#include "ui/menu.h"
#include "ui/text_box.h"
#include "ui/rich_text_box.h"
#include "ui/shapes.h"
#include "ui/timer.h"
#include "ui/tree_view.h"

namespace app {

class MainControls : public ui::Form {
public:
    explicit MainControls(ui::Environment& env) : ui::Form(env, "MainForm") {}

    // --- Arrays shared by several subsystems; each loads the elements it owns ---
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
    ui::ControlArray<ui::PictureBox> Picture7{*this, "Picture7"};

    // --- Course content ---
    // The in-memory lesson: element i of each sentence array is sentence i.
    ui::ControlArray<ui::Label> BasicLabel{*this, "BasicLabel"};  // record i (hidden store)
    ui::ControlArray<ui::Label> Label2{*this, "Label2"};          // every record while the key filter is on
    ui::ControlArray<ui::Label> EnglishTextLabel{*this, "EnglishTextLabel"};
    ui::ControlArray<ui::TextBox> Text2{*this, "Text2"};
    ui::ControlArray<ui::Label> ChineseTextLabel{*this, "ChineseTextLabel"};
    ui::ControlArray<ui::Label> ChinesePointLabel{*this, "ChinesePointLabel"};
    ui::ControlArray<ui::Line> SenLine{*this, "SenLine"};
    ui::ControlArray<ui::Image> HornImage{*this, "HornImage"};
    ui::ControlArray<ui::Image> NoteImage{*this, "NoteImage"};
    ui::ControlArray<ui::Label> SenNumLabel{*this, "SenNumLabel"};
    ui::ControlArray<ui::Image> AllVoiceImage{*this, "AllVoiceImage"};
    ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // video sentence strip
    ui::ControlArray<ui::Label> AllChineseLabel{*this, "AllChineseLabel"};
    // Full-text word labels, one per token and one closing label per sentence;
    // element 0 carries the full-text font.
    ui::ControlArray<ui::Label> AllWordTextLabel{*this, "AllWordTextLabel"};
    ui::ControlArray<ui::Line> AllWordLine{*this, "AllWordLine"};
    // Word labels of the sentence panels, grown to the longest sentence by the loader.
    ui::ControlArray<ui::Label> SenWordLabel{*this, "SenWordLabel"};
    ui::ControlArray<ui::Label> RecordWordLabel{*this, "RecordWordLabel"};
    ui::ControlArray<ui::Label> ClickWordLabel{*this, "ClickWordLabel"};
    ui::ControlArray<ui::Line> ClickWordLine{*this, "ClickWordLine"};
    ui::ControlArray<ui::Label> WriteWordLabel{*this, "WriteWordLabel"};
    ui::ControlArray<ui::Line> WriteWordLine{*this, "WriteWordLine"};
    ui::ControlArray<ui::Label> CurrentWordSenLabel{*this, "CurrentWordSenLabel"};
    ui::ControlArray<ui::Line> CurrentWordSenLine{*this, "CurrentWordSenLine"};
    ui::ControlArray<ui::Label> OrderLabel{*this, "OrderLabel"};
    ui::ControlArray<ui::Line> OrderLine{*this, "OrderLine"};
    ui::ControlArray<ui::Label> BackLabel{*this, "BackLabel"};
    ui::ControlArray<ui::Line> BackLine{*this, "BackLine"};
    ui::ControlArray<ui::Label> ShowClickLabel{*this, "ShowClickLabel"};
    // Counters held as hidden captions.
    ui::Label& SenCountLabel = Add<ui::Label>("SenCountLabel");
    ui::Label& WordCountLabel = Add<ui::Label>("WordCountLabel");
    ui::Label& WriteCountLabel = Add<ui::Label>("WriteCountLabel");
    // Lesson titles of the panels.
    ui::Label& TextLessonTitleLabel = Add<ui::Label>("TextLessonTitleLabel");
    ui::Label& SenLessonTitleLabel = Add<ui::Label>("SenLessonTitleLabel");
    ui::Label& AllLessonTitleLabel = Add<ui::Label>("AllLessonTitleLabel");
    ui::Label& VideoLessonTitleLabel = Add<ui::Label>("VideoLessonTitleLabel");
    // The course tree and the course's dictation results.
    ui::TreeView& TreeView1 = Add<ui::TreeView>("TreeView1");
    ui::ListBox& List3 = Add<ui::ListBox>("List3");
    // Scrolled pages: translation-practice rows and the full text.
    ui::PictureBox& TextPicture = Add<ui::PictureBox>("TextPicture");
    ui::PictureBox& MainPicture = Add<ui::PictureBox>("MainPicture");
    ui::Image& MoveImage = Add<ui::Image>("MoveImage");
    ui::PictureBox& AllWordTextPicture = Add<ui::PictureBox>("AllWordTextPicture");
    ui::PictureBox& AllWordMainPicture = Add<ui::PictureBox>("AllWordMainPicture");
    ui::Image& AllWordMoveImage = Add<ui::Image>("AllWordMoveImage");
    // Sentence and lesson buttons of the panels.
    ui::Button& SenNextCommand = Add<ui::Button>("SenNextCommand");
    ui::Button& SenBackCommand = Add<ui::Button>("SenBackCommand");
    ui::Button& WordNextCommand = Add<ui::Button>("WordNextCommand");
    ui::Button& WordBackCommand = Add<ui::Button>("WordBackCommand");
    ui::Button& WriteSenNextCommand = Add<ui::Button>("WriteSenNextCommand");
    ui::Button& WriteSenBackCommand = Add<ui::Button>("WriteSenBackCommand");
    ui::ControlArray<ui::Button> WriteCommand{*this, "WriteCommand"};  // 0 first, 1 back, 2 next
    ui::Button& SenBegainCommand = Add<ui::Button>("SenBegainCommand");
    ui::ControlArray<ui::Button> WriteModeCommand{*this, "WriteModeCommand"};
    ui::ControlArray<ui::Button> BackModeCommand{*this, "BackModeCommand"};
    ui::ControlArray<ui::Button> OrderModeCommand{*this, "OrderModeCommand"};
    ui::ControlArray<ui::Button> VoiceModeCommand{*this, "VoiceModeCommand"};
    ui::Button& WordBegainCommand = Add<ui::Button>("WordBegainCommand");
    ui::Button& NextLessonCommand = Add<ui::Button>("NextLessonCommand");
    ui::Button& BackLessonCommand = Add<ui::Button>("BackLessonCommand");
    // Video panel parts the loader touches.
    ui::PictureBox& VideoModePicture = Add<ui::PictureBox>("VideoModePicture");
    ui::PictureBox& Picture4 = Add<ui::PictureBox>("Picture4");  // video tool bar
    ui::Button& VideoBegainCommand = Add<ui::Button>("VideoBegainCommand");
    ui::Button& VideoReadCommand = Add<ui::Button>("VideoReadCommand");
    ui::Button& VideoPauseCommand = Add<ui::Button>("VideoPauseCommand");
    ui::PictureBox& Picture13 = Add<ui::PictureBox>("Picture13");  // floating backup-engine video
    // Test progress row.
    static constexpr int kWriteProgressLabel = 27;  // Label1
    static constexpr int kResultsIcon = 26;         // IconImage
    ui::Label& WriteProgressLabel() const { return Label1[kWriteProgressLabel]; }
    ui::PictureBox& ProgressPicture = Add<ui::PictureBox>("ProgressPicture");
    ui::PictureBox& WidthPicture = Add<ui::PictureBox>("WidthPicture");
    ui::Image& ResultsIcon() const { return IconImage[kResultsIcon]; }
    // Free spelling's input and panel.
    ui::PictureBox& WriteModePicture = Add<ui::PictureBox>("WriteModePicture");
    ui::TextBox& WriteText = Add<ui::TextBox>("WriteText");
    // Timers the loader and the tree start.
    ui::Timer& SetFocusTimer = Add<ui::Timer>("SetFocusTimer");  // 500 ms
    ui::Timer& Timer11 = Add<ui::Timer>("Timer11");              // 1000 ms, pause after opening in fill-in
    ui::Timer& Timer18 = Add<ui::Timer>("Timer18");              // 100 ms, focus to word dictation
    ui::Timer& Timer19 = Add<ui::Timer>("Timer19");              // 50 ms, cue without playing on
    ui::ControlArray<ui::Timer> Timer25{*this, "Timer25"};       // the delay timers (study modes)
    // Elements of the shared arrays that belong to course content.
    static constexpr int kNextLessonTipLabel = 131;                            // Label1
    static constexpr int kCurrentWordWaitPicture = 14, kNextLessonTip = 15;    // Picture7
    static constexpr int kAllRightClickTip = 16, kBackToFirstTip = 17;         // Picture7
    static constexpr int kRecordCopyText = 3;                                  // Text1
    ui::Label& NextLessonTipLabel() const { return Label1[kNextLessonTipLabel]; }
    ui::PictureBox& CurrentWordWaitPicture() const { return Picture7[kCurrentWordWaitPicture]; }
    ui::PictureBox& NextLessonTip() const { return Picture7[kNextLessonTip]; }
    ui::PictureBox& AllRightClickTip() const { return Picture7[kAllRightClickTip]; }
    ui::PictureBox& BackToFirstTip() const { return Picture7[kBackToFirstTip]; }
    ui::TextBox& RecordCopyText() const { return Text1[kRecordCopyText]; }
    // The open notebook's text, to which the import command appends.
    ui::RichTextBox& RichTextBox1 = Add<ui::RichTextBox>("RichTextBox1");
    // The note pop-up "注释" and the notebook import notice.
    static constexpr int kNotePicture = 22, kNoteImportTip = 23;  // Picture7
    ui::PictureBox& NotePicture() const { return Picture7[kNotePicture]; }
    ui::PictureBox& NoteImportTip() const { return Picture7[kNoteImportTip]; }
    // The authoring box that marks a key word by its headword, and its scratch box.
    ui::TextBox& Text4 = Add<ui::TextBox>("Text4");
    ui::TextBox& Text3 = Add<ui::TextBox>("Text3");

    // --- Word dictionary ---
    // The word panel: headword, phonetic between "[" and "]", meaning one character
    // per Label5 element (element 0 is the hidden template whose width is the unit
    // of the panel's width).
    ui::PictureBox& WordPicture = Add<ui::PictureBox>("WordPicture");
    ui::Label& WordEnglishTextLabel = Add<ui::Label>("WordEnglishTextLabel");
    ui::Image& WordMoreImage = Add<ui::Image>("WordMoreImage");
    ui::Label& WordPronTextLabel = Add<ui::Label>("WordPronTextLabel");
    ui::Label& WordChineseTextLabel = Add<ui::Label>("WordChineseTextLabel");
    ui::ControlArray<ui::Label> Label5{*this, "Label5"};
    // Elements of the shared arrays that belong to the word panel.
    static constexpr int kPronOpenLabel = 89, kPronCloseLabel = 90;  // Label1: "[" and "]"
    static constexpr int kPhraseWordLabels[3] = {153, 158, 161};     // Label1
    static constexpr int kPhrasePronLabels[3] = {156, 159, 162};     // Label1
    static constexpr int kPhraseChineseLabels[3] = {157, 160, 163};  // Label1
    static constexpr int kWordMoreIcon = 25;                         // IconImage
    static constexpr int kWordSoundIcons[3] = {34, 35, 36};          // IconImage
    static constexpr int kWordPronEditText = 4, kWordEditText = 5, kWordChineseEditText = 6;  // Text1
    static constexpr int kPronKeypadPicture = 48;                    // Picture7
    static constexpr int kWordFormLinkPicture = 47;                  // Picture7: the inflection line
    static constexpr int kWordFormClose = 170;                       // Label1: its "）"
    static constexpr int kWordPictureShape = 2;                      // ModeShape: the panel's frame
    ui::Label& PronOpenLabel() const { return Label1[kPronOpenLabel]; }
    ui::Label& PronCloseLabel() const { return Label1[kPronCloseLabel]; }
    ui::Image& WordMoreIcon() const { return IconImage[kWordMoreIcon]; }
    ui::TextBox& WordPronEditText() const { return Text1[kWordPronEditText]; }
    ui::TextBox& WordEditText() const { return Text1[kWordEditText]; }
    ui::TextBox& WordChineseEditText() const { return Text1[kWordChineseEditText]; }
    ui::PictureBox& PronKeypadPicture() const { return Picture7[kPronKeypadPicture]; }

    // --- Audio engines ---
    // The end watcher (10 ms) and the one-shot repeat timers of the modes.
    ui::Timer& ReadTimer = Add<ui::Timer>("ReadTimer");
    ui::Timer& Timer3 = Add<ui::Timer>("Timer3");    // sentence study
    ui::Timer& Timer4 = Add<ui::Timer>("Timer4");    // word dictation
    ui::Timer& Timer5 = Add<ui::Timer>("Timer5");    // full text
    ui::Timer& Timer6 = Add<ui::Timer>("Timer6");    // sentence recall
    ui::Timer& Timer7 = Add<ui::Timer>("Timer7");    // free spelling
    ui::Timer& Timer9 = Add<ui::Timer>("Timer9");    // word ordering
    ui::Timer& Timer10 = Add<ui::Timer>("Timer10");  // reverse dictation
    ui::Timer& Timer12 = Add<ui::Timer>("Timer12");  // mini player
    // The A-B button: its caption and text colour are playback state.
    ui::Button& ABReadCommand = Add<ui::Button>("ABReadCommand");
    ui::Label& ABTipLabel = Add<ui::Label>("ABTipLabel");  // the text of ABTip
    // The engine chooser "选择发音引擎" with its frame "发音引擎".
    ui::PictureBox& EnginePicture = Add<ui::PictureBox>("EnginePicture");
    ui::Frame& EngineFrame = Add<ui::Frame>("EngineFrame");
    ui::OptionButton& Option4 = Add<ui::OptionButton>("Option4");  // "默认引擎"
    ui::OptionButton& Option3 = Add<ui::OptionButton>("Option3");  // "备用引擎"
    // Video outputs: the video area of video mode, the floating backup-engine window's inside.
    ui::PictureBox& Picture8 = Add<ui::PictureBox>("Picture8");
    ui::PictureBox& Picture9 = Add<ui::PictureBox>("Picture9");
    ui::PictureBox& Picture12 = Add<ui::PictureBox>("Picture12");
    // The current sentence's plain English, which the English voice reads (set by the presenter).
    ui::Label& SenEnglishTextLabel = Add<ui::Label>("SenEnglishTextLabel");
    // The picture buttons of the small pop-ups, one click handler for the whole array:
    // elements 15 to 23 serve the voice-timing panel, the others close pop-ups or act in them.
    ui::ControlArray<ui::Button> Command12{*this, "Command12"};
    // The faces of the caption-less closing and minimising buttons, as text.
    static constexpr const char* kCloseButtonFace = "×";
    static constexpr const char* kMinimiseButtonFace = "—";
    static constexpr int kVideoWindowCloseCommand = 1, kMiniCloseCommand = 2, kMiniMinCommand = 3,
                         kEngineCloseCommand = 4, kNoteImportCloseCommands[2] = {9, 10},
                         kNoteImportOpenCommand = 11, kNoteCloseCommand = 12, kVoiceAdjustBatchCommand = 15,
                         kStartMinusCommand = 16, kStartPlusCommand = 17, kEndMinusCommand = 18,
                         kEndPlusCommand = 19, kVoiceAdjustApplyCommand = 20, kVoiceAdjustSaveCommand = 21,
                         kVoiceAdjustCloseCommand = 22, kEndHereCommand = 23, kBackLessonCommand = 24,
                         kNextLessonCommand = 25, kStatCloseCommands[2] = {26, 27}, kScoreRuleCommand = 28;
    // The voice-timing panel's labels (Label1) and its shift box (Text1).
    static constexpr int kEndPointLabel = 123, kStartPointLabel = 124, kVoiceAdjustTitleLabel = 125,
                         kBatchRowLabel = 232, kBatchUnitLabel = 233;
    static constexpr int kBatchShiftText = 7;
    ui::Label& StartPointLabel() const { return Label1[kStartPointLabel]; }
    ui::Label& EndPointLabel() const { return Label1[kEndPointLabel]; }
    ui::TextBox& BatchShiftText() const { return Text1[kBatchShiftText]; }
    // The statistics page, whose buttons are among them (Picture7).
    static constexpr int kStatPicture = 46;
    ui::PictureBox& StatPicture() const { return Picture7[kStatPicture]; }

    // --- Sentence presenter ---
    // The current sentence's Chinese in the panels that show it as one label.
    ui::Label& SenChineseLabel = Add<ui::Label>("SenChineseLabel");
    ui::Label& VoiceChineseTextLabel = Add<ui::Label>("VoiceChineseTextLabel");
    ui::Label& MiniChineseTextLabel = Add<ui::Label>("MiniChineseTextLabel");
    ui::Label& WriteWordChineseLabel = Add<ui::Label>("WriteWordChineseLabel");
    ui::Label& ClickWordChineseLabel = Add<ui::Label>("ClickWordChineseLabel");
    // Hidden labels in the sentence fonts: their Height is one line of English or Chinese.
    static constexpr int kSenEnglishMeasureLabel = 57, kSenChineseMeasureLabel = 53;  // Label1
    ui::Label& SenEnglishMeasureLabel = Label1.LoadIfMissing(kSenEnglishMeasureLabel);
    ui::Label& SenChineseMeasureLabel = Label1.LoadIfMissing(kSenChineseMeasureLabel);
    // The mode panels whose word rows the presenter builds.
    ui::PictureBox& SenModePicture = Add<ui::PictureBox>("SenModePicture");
    ui::PictureBox& VoiceModePicture = Add<ui::PictureBox>("VoiceModePicture");
    ui::PictureBox& ClickWordModePicture = Add<ui::PictureBox>("ClickWordModePicture");
    ui::PictureBox& WriteWordModePicture = Add<ui::PictureBox>("WriteWordModePicture");
    ui::PictureBox& CurrentWordModePicture = Add<ui::PictureBox>("CurrentWordModePicture");
    ui::PictureBox& OrderModePicture = Add<ui::PictureBox>("OrderModePicture");
    ui::PictureBox& BackModePicture = Add<ui::PictureBox>("BackModePicture");
    // Sentence study's note box.
    ui::TextBox& SenNoteText = Add<ui::TextBox>("SenNoteText");
    ui::TextBox& AllNoteText = Add<ui::TextBox>("AllNoteText");
    ui::PictureBox& NoneNotePicture = Add<ui::PictureBox>("NoneNotePicture");  // "[点此添加注释]"
    ui::Label& NoneNoteLabel = Add<ui::Label>("NoneNoteLabel");                // its caption
    ui::Button& SenPlayCommand = Add<ui::Button>("SenPlayCommand");          // sentence study's replay
    ui::Label& SenNoteHead = Add<ui::Label>("SenNoteHead");
    ui::Image& SenNoteCheckImage = Add<ui::Image>("SenNoteCheckImage");
    // Word-in-sentence study's copy-typing area.
    ui::PictureBox& RecordCopyPicture = Add<ui::PictureBox>("RecordCopyPicture");
    // Free spelling's sentence, Chinese line and typing row.
    ui::Label& WriteSenEnglishLabel = Add<ui::Label>("WriteSenEnglishLabel");
    ui::RichTextBox& RichTextBox2 = Add<ui::RichTextBox>("RichTextBox2");
    ui::Label& WriteSenChineseLabel = Add<ui::Label>("WriteSenChineseLabel");
    ui::Image& ChineseCheckImage = Add<ui::Image>("ChineseCheckImage");
    ui::Label& PenInputHead = Add<ui::Label>("PenInputHead");
    ui::Label& PenInputMark = Add<ui::Label>("PenInputMark");  // "A:"
    // Sentence position captions of six panels.
    ui::Label& SenPosLabel = Add<ui::Label>("SenPosLabel");
    ui::Label& BackSenPosLabel = Add<ui::Label>("BackSenPosLabel");
    ui::Label& PenSenPosLabel = Add<ui::Label>("PenSenPosLabel");
    ui::Label& ClickSenPosLabel = Add<ui::Label>("ClickSenPosLabel");
    ui::Label& WriteSenPosLabel = Add<ui::Label>("WriteSenPosLabel");
    ui::Label& OrderSenPosLabel = Add<ui::Label>("OrderSenPosLabel");
    // Word dictation's per-sentence counters (hidden captions), input and hint box.
    ui::Label& WrongCountLabel = Add<ui::Label>("WrongCountLabel");
    ui::Label& NextCueCountLabel = Add<ui::Label>("NextCueCountLabel");
    ui::Label& WordCueCountLabel = Add<ui::Label>("WordCueCountLabel");
    ui::Label& SenFractionLabel = Add<ui::Label>("SenFractionLabel");
    ui::TextBox& WriteWordText = Add<ui::TextBox>("WriteWordText");
    ui::PictureBox& WordCuePicture = Add<ui::PictureBox>("WordCuePicture");
    // Word fill-in's typing box and its buttons (element 2 is the hint button).
    ui::TextBox& CurrentWordWriteText = Add<ui::TextBox>("CurrentWordWriteText");
    ui::ControlArray<ui::Button> Command7{*this, "Command7"};
    // Navigation buttons the presenter sets besides the lesson's.
    ui::Button& VideoBackCommand = Add<ui::Button>("VideoBackCommand");
    ui::Button& UserVoiceCommand = Add<ui::Button>("UserVoiceCommand");  // "您的读音"
    ui::Button& Command2 = Add<ui::Button>("Command2");  // sentence study's twin of "上一句" at sentence 1
    ui::ControlArray<ui::Button> ClickWordModeCommand{*this, "ClickWordModeCommand"};
    ui::Button& RecordCommand = Add<ui::Button>("RecordCommand");          // "录音"
    ui::Button& RecordStopCommand = Add<ui::Button>("RecordStopCommand");  // "停止"
    // Voice-timing boxes.
    ui::TextBox& StartTimeText = Add<ui::TextBox>("StartTimeText");
    ui::TextBox& EndTimeText = Add<ui::TextBox>("EndTimeText");
    // Word ordering's result banner and reverse dictation's sentence-complete text.
    ui::PictureBox& OrderRightTip = Add<ui::PictureBox>("OrderRightTip");
    ui::Label& BackSenDoneLabel = Add<ui::Label>("BackSenDoneLabel");
    // Elements of the shared arrays that belong to the presenter.
    static constexpr int kWriteSenDonePicture = 35, kBackSenDonePicture = 42;  // Picture7
    static constexpr int kKeySenIcon = 28;                                     // IconImage
    static constexpr int kEnglishCoverColorLabel = 220;                        // Label1
    ui::PictureBox& WriteSenDonePicture() const { return Picture7[kWriteSenDonePicture]; }
    ui::PictureBox& BackSenDonePicture() const { return Picture7[kBackSenDonePicture]; }
    ui::Image& KeySenIcon() const { return IconImage[kKeySenIcon]; }
    ui::Label& EnglishCoverColorLabel() const { return Label1[kEnglishCoverColorLabel]; }

    // --- Start-up, window and statistics ---
    // The deferred start-up step, 10 ms after the window is up.
    ui::Timer& WinTimer = Add<ui::Timer>("WinTimer");
    // Shows or hides the floating player once more after a resize (100 ms, one-shot).
    ui::Timer& Timer8 = Add<ui::Timer>("Timer8");
    // The caption buttons of the borderless window, anchored to its right edge, and the
    // skin images beside them.
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");
    ui::Button& MaxCommand = Add<ui::Button>("MaxCommand");
    ui::Button& NormalCommand = Add<ui::Button>("NormalCommand");
    ui::Button& MiniCommand = Add<ui::Button>("MiniCommand");
    ui::ControlArray<ui::Image> Image14{*this, "Image14"};
    ui::ControlArray<ui::Image> Image9{*this, "Image9"};
    ui::Label& VersionLabel = Add<ui::Label>("VersionLabel");
    ui::Label& mailLabel = Add<ui::Label>("mailLabel");  // the support address
    // The word list of the full text: its frame and the settings icon of its template row.
    ui::PictureBox& WordListPicture = Add<ui::PictureBox>("WordListPicture");
    ui::ControlArray<ui::Image> WordAddImage{*this, "WordAddImage"};
    // Statistics page: counters as captions of whole numbers.
    ui::Label& StatNewSenTotal = Add<ui::Label>("StatNewSenTotal");      // distinct sentences studied
    ui::Label& StatNewWordsTotal = Add<ui::Label>("StatNewWordsTotal");  // distinct words studied
    ui::Label& StatWordReadsTotal = Add<ui::Label>("StatWordReadsTotal");
    ui::Label& StatSenReadsTotal = Add<ui::Label>("StatSenReadsTotal");  // sentence plays in all
    ui::Label& StatDateLabel = Add<ui::Label>("StatDateLabel");          // the day the today-values belong to
    ui::Label& StatNewSenToday = Add<ui::Label>("StatNewSenToday");
    ui::Label& StatSenReadsToday = Add<ui::Label>("StatSenReadsToday");
    ui::Label& StatNewWordsToday = Add<ui::Label>("StatNewWordsToday");
    ui::Label& StatWordReadsToday = Add<ui::Label>("StatWordReadsToday");
    ui::Label& StatSpokenTimeToday = Add<ui::Label>("StatSpokenTimeToday");  // today's reading time shown

    // --- Study modes ---
    // The mode panels the other groups do not declare; each mode's row (modes/mode_table.h)
    // names its panel.
    ui::PictureBox& AllWordModePicture = Add<ui::PictureBox>("AllWordModePicture");
    ui::PictureBox& TextModePicture = Add<ui::PictureBox>("TextModePicture");
    ui::PictureBox& MiniModePicture = Add<ui::PictureBox>("MiniModePicture");
    // The tab strip: click areas by the mode they select (the dictation modes' three lie
    // on one another), captions by their place from the left, the highlight's two shapes
    // (element 18 outer, 27 inner) and the picture that fills the video tab's place.
    ui::ControlArray<ui::Image> TabImage{*this, "TabImage"};
    ui::ControlArray<ui::Label> TabCaptionLabel{*this, "TabCaptionLabel"};
    ui::Label& VideoTabCaption = Add<ui::Label>("VideoTabCaption");
    ui::ControlArray<ui::Shape> ModeShape{*this, "ModeShape"};
    static constexpr int kOuterTabMark = 18, kInnerTabMark = 27;  // ModeShape
    static constexpr int kTitleIcon = 20;                         // IconImage
    ui::Image& TitleIcon() const { return IconImage[kTitleIcon]; }
    // Keyboard sinks of the full-text page and of translation practice.
    ui::ComboBox& Combo1 = Add<ui::ComboBox>("Combo1");
    ui::ComboBox& Combo2 = Add<ui::ComboBox>("Combo2");
    // Controls of the panels that the mode switch, the keys and the timers show or read.
    ui::Label& AllChineseCheckLabel = Add<ui::Label>("AllChineseCheckLabel");
    ui::Image& AllChineseCheckImage = Add<ui::Image>("AllChineseCheckImage");
    ui::Button& ResetCommand = Add<ui::Button>("ResetCommand");
    ui::PictureBox& ABTip = Add<ui::PictureBox>("ABTip");
    ui::PictureBox& CurrentWordFirstNotice = Add<ui::PictureBox>("CurrentWordFirstNotice");
    ui::PictureBox& ChangeEngineTip = Add<ui::PictureBox>("ChangeEngineTip");
    ui::PictureBox& ResultsPicture = Add<ui::PictureBox>("ResultsPicture");
    ui::TextBox& BackText = Add<ui::TextBox>("BackText");
    ui::Button& Command1 = Add<ui::Button>("Command1");  // word fill-in: next key word
    ui::Button& Command5 = Add<ui::Button>("Command5");  // previous key word
    ui::Button& Command6 = Add<ui::Button>("Command6");  // after the last key word
    ui::Timer& Timer20 = Add<ui::Timer>("Timer20");      // 10 ms, the automatic hint of word dictation
    // The hint box: its outline and border, its rows and the five value labels.
    ui::Shape& Shape1 = Add<ui::Shape>("Shape1");
    ui::ControlArray<ui::PictureBox> CueOrderPicture{*this, "CueOrderPicture"};
    ui::Label& CueChineseLabel = Add<ui::Label>("CueChineseLabel");    // F1
    ui::Label& CueFristLabel = Add<ui::Label>("CueFristLabel");        // F2
    ui::Label& WordReadLabel = Add<ui::Label>("WordReadLabel");        // F3
    ui::Label& CuePronLabel = Add<ui::Label>("CuePronLabel");          // F4
    ui::Label& CueWordTextLabel = Add<ui::Label>("CueWordTextLabel");  // F5
    // Word fill-in's hint row: (0) word, (1) meaning, (2) phonetic, (3) letters, (4) read.
    ui::ControlArray<ui::Label> CurrentWordTextLabel{*this, "CurrentWordTextLabel"};
    // The speaker icons of the word list's rows.
    ui::ControlArray<ui::Image> WordReadImage{*this, "WordReadImage"};
    // Banners, notices and tips of the panels (elements of Picture7).
    static constexpr int kCurrentWordRightTip = 0, kBackSenDoneTip = 2, kBackInputPicture = 3,
                         kWriteSenDoneTip = 5, kBackWordRightTip = 6, kRecordWordRightTip = 10,
                         kRecordFirstWordNotice = 19, kVoiceAdjustPicture = 20, kBackTargetMarker = 24,
                         kCueAutoFillTip = 26, kTestProgressPicture = 27, kFirstSenNotice = 29,
                         kPenSenRightTip = 31, kWriteWordRightTip = 38, kPhraseCueTip = 43,
                         kSenTipPicture = 49;
    ui::PictureBox& CurrentWordRightTip() const { return Picture7[kCurrentWordRightTip]; }
    ui::PictureBox& BackSenDoneTip() const { return Picture7[kBackSenDoneTip]; }
    ui::PictureBox& BackInputPicture() const { return Picture7[kBackInputPicture]; }
    ui::PictureBox& WriteSenDoneTip() const { return Picture7[kWriteSenDoneTip]; }
    ui::PictureBox& BackWordRightTip() const { return Picture7[kBackWordRightTip]; }
    ui::PictureBox& RecordWordRightTip() const { return Picture7[kRecordWordRightTip]; }
    ui::PictureBox& RecordFirstWordNotice() const { return Picture7[kRecordFirstWordNotice]; }
    ui::PictureBox& VoiceAdjustPicture() const { return Picture7[kVoiceAdjustPicture]; }
    ui::PictureBox& BackTargetMarker() const { return Picture7[kBackTargetMarker]; }
    ui::PictureBox& CueAutoFillTip() const { return Picture7[kCueAutoFillTip]; }
    ui::PictureBox& TestProgressPicture() const { return Picture7[kTestProgressPicture]; }
    ui::PictureBox& FirstSenNotice() const { return Picture7[kFirstSenNotice]; }
    ui::PictureBox& PenSenRightTip() const { return Picture7[kPenSenRightTip]; }
    ui::PictureBox& WriteWordRightTip() const { return Picture7[kWriteWordRightTip]; }
    ui::PictureBox& PhraseCueTip() const { return Picture7[kPhraseCueTip]; }
    ui::PictureBox& SenTipPicture() const { return Picture7[kSenTipPicture]; }
    // The sentence tip's words, one per token, made from the template for each tip.
    ui::ControlArray<ui::Label> SenTipLabel{*this, "SenTipLabel"};
    ui::Label& SenTipChineseLabel() const { return Label1[kSenTipChinese]; }
    // Word dictation's whole-word box.
    static constexpr int kWriteWholeWordText = 2;  // Text1
    ui::TextBox& WriteWholeWordText() const { return Text1[kWriteWholeWordText]; }
    // The clickable labels (elements of Label1): help links, Chinese lines and their covers,
    // links of tips, the word panel's and word list's labels, the phonetic keypad.
    static constexpr int kMoreHelpLabels[4] = {74, 85, 109, 155};  // word dictation, fill-in, reverse, free spelling
    static constexpr int kChangeEngineText = 93, kChangeEngineLink = 94;
    static constexpr int kSenChineseCoverLabel = 114, kWriteChineseCoverLabel = 115, kBackChineseLabel = 116,
                         kBackChineseCoverLabel = 117, kCurrentWordChineseLabel = 118,
                         kCurrentWordChineseCoverLabel = 119, kOrderChineseLabel = 120,
                         kOrderChineseCoverLabel = 121, kClickChineseCoverLabel = 122;
    static constexpr int kBackToFirstText = 127, kBackToFirstLink = 128;
    static constexpr int kWordListHeadLabel = 134, kRecordWordPronLabel = 143, kRecordWordChineseLabel = 144,
                         kRecordWordSourceLabel = 150, kRecordChineseCoverLabel = 151;
    static constexpr int kWordListResetLink = 166, kWordFormName = 168, kWordFormWord = 169;
    static constexpr int kPronKeyFirst = 209, kPronKeyLast = 218;  // "1" to "9", then "0"
    static constexpr int kChineseCoverColorLabel = 221, kSenTipChinese = 227, kVoiceAdjustBatchLink = 234;
    ui::Label& SenChineseCoverLabel() const { return Label1[kSenChineseCoverLabel]; }
    ui::Label& WriteChineseCoverLabel() const { return Label1[kWriteChineseCoverLabel]; }
    ui::Label& BackChineseLabel() const { return Label1[kBackChineseLabel]; }
    ui::Label& BackChineseCoverLabel() const { return Label1[kBackChineseCoverLabel]; }
    ui::Label& CurrentWordChineseLabel() const { return Label1[kCurrentWordChineseLabel]; }
    ui::Label& CurrentWordChineseCoverLabel() const { return Label1[kCurrentWordChineseCoverLabel]; }
    ui::Label& OrderChineseLabel() const { return Label1[kOrderChineseLabel]; }
    ui::Label& OrderChineseCoverLabel() const { return Label1[kOrderChineseCoverLabel]; }
    ui::Label& ClickChineseCoverLabel() const { return Label1[kClickChineseCoverLabel]; }
    ui::Label& RecordWordChineseLabel() const { return Label1[kRecordWordChineseLabel]; }
    ui::Label& RecordChineseCoverLabel() const { return Label1[kRecordChineseCoverLabel]; }
    ui::Label& ChineseCoverColorLabel() const { return Label1[kChineseCoverColorLabel]; }
    // The delay timers, one fixed role each (the roles and intervals: modes/delay_timers.h).
    static constexpr int kWriteCueTimer = 0, kClickRestTimer = 1, kBackResetTimer = 2, kBackShowTimer = 3,
                         kFirstNoticeTimer = 4, kVideoPlaceTimer = 5, kWordSoundTimer = 6, kTipHideTimer = 7,
                         kWriteNextSenTimer = 8, kWriteWordResetTimer = 9, kReadWordTimer = 10,
                         kRecordWordTimer = 11, kRecordSenTimer = 12, kWordReadIconTimer = 13,
                         kWordHoverReadTimer = 14, kPenNextRepeatTimer = 15, kPenBackRepeatTimer = 16,
                         kPenNextHoldTimer = 17, kPenBackHoldTimer = 18, kStudyClockTimer = 20,
                         kSpokenClockTimer = 21, kVideoSetupTimer = 22, kFullScreenTimer = 23,
                         kDelayTimerCount = 26;
    ui::Timer& WriteCueTimer() const { return Timer25[kWriteCueTimer]; }
    ui::Timer& ClickRestTimer() const { return Timer25[kClickRestTimer]; }
    ui::Timer& BackResetTimer() const { return Timer25[kBackResetTimer]; }
    ui::Timer& BackShowTimer() const { return Timer25[kBackShowTimer]; }
    ui::Timer& FirstNoticeTimer() const { return Timer25[kFirstNoticeTimer]; }
    ui::Timer& VideoPlaceTimer() const { return Timer25[kVideoPlaceTimer]; }
    ui::Timer& WordSoundTimer() const { return Timer25[kWordSoundTimer]; }
    ui::Timer& TipHideTimer() const { return Timer25[kTipHideTimer]; }
    ui::Timer& WriteNextSenTimer() const { return Timer25[kWriteNextSenTimer]; }
    ui::Timer& WriteWordResetTimer() const { return Timer25[kWriteWordResetTimer]; }
    ui::Timer& ReadWordTimer() const { return Timer25[kReadWordTimer]; }
    ui::Timer& RecordWordTimer() const { return Timer25[kRecordWordTimer]; }
    ui::Timer& RecordSenTimer() const { return Timer25[kRecordSenTimer]; }
    ui::Timer& WordReadIconTimer() const { return Timer25[kWordReadIconTimer]; }
    ui::Timer& WordHoverReadTimer() const { return Timer25[kWordHoverReadTimer]; }
    ui::Timer& PenNextRepeatTimer() const { return Timer25[kPenNextRepeatTimer]; }
    ui::Timer& PenBackRepeatTimer() const { return Timer25[kPenBackRepeatTimer]; }
    ui::Timer& PenNextHoldTimer() const { return Timer25[kPenNextHoldTimer]; }
    ui::Timer& PenBackHoldTimer() const { return Timer25[kPenBackHoldTimer]; }
    ui::Timer& StudyClockTimer() const { return Timer25[kStudyClockTimer]; }
    ui::Timer& SpokenClockTimer() const { return Timer25[kSpokenClockTimer]; }
    ui::Timer& VideoSetupTimer() const { return Timer25[kVideoSetupTimer]; }
    ui::Timer& FullScreenTimer() const { return Timer25[kFullScreenTimer]; }

    // The two groups of sentence buttons whose Enabled states change together: whether
    // a previous and a next sentence exist.
    std::array<ui::Button*, 4> PreviousSentenceButtons() const {
        return {&SenBackCommand, &WriteSenBackCommand, &WordBackCommand, &WriteCommand[1]};
    }
    std::array<ui::Button*, 4> NextSentenceButtons() const {
        return {&SenNextCommand, &WriteSenNextCommand, &WordNextCommand, &WriteCommand[2]};
    }

    // --- Reading modes ---
    // The full-text page's scroll bar: its two buttons and its background (the thumb is
    // AllWordMoveImage), and the tips of the page.
    ui::Button& AllWordUpCommand = Add<ui::Button>("AllWordUpCommand");
    ui::Button& AllWordDownCommand = Add<ui::Button>("AllWordDownCommand");
    ui::Image& AllWordVScrollImage = Add<ui::Image>("AllWordVScrollImage");
    ui::PictureBox& AllDblClickTip = Add<ui::PictureBox>("AllDblClickTip");  // "双击英语句子查看译文"
    ui::PictureBox& AllChineseTip = Add<ui::PictureBox>("AllChineseTip");    // a sentence's Chinese pop-up
    ui::Label& AllChineseTipLabel = Add<ui::Label>("AllChineseTipLabel");
    // The courses laid out as running text, each title between "$" signs (hidden).
    ui::Label& AllTextStyleBooksLabel = Add<ui::Label>("AllTextStyleBooksLabel");
    // The mini player's strip: the grip along its top and the program's name on it.
    ui::Image& Image15 = Add<ui::Image>("Image15");
    static constexpr int kMiniTitleLabel = 77;  // Label1
    ui::Label& MiniTitleLabel() const { return Label1[kMiniTitleLabel]; }

    // --- What the saved settings reach besides the above: fonts, colours, show states ---
    // The mini player's words (element 0 carries its English font); element 0 of Label4
    // measures the sentence font ("w"); the word-list rows under the full text.
    ui::ControlArray<ui::Label> MiniEnglishTextLabel{*this, "MiniEnglishTextLabel"};
    ui::ControlArray<ui::Label> Label4{*this, "Label4"};
    ui::ControlArray<ui::Label> WordEnglishLabel{*this, "WordEnglishLabel"};
    ui::ControlArray<ui::Label> WordPronLabel{*this, "WordPronLabel"};
    ui::ControlArray<ui::Label> WordChineseLabel{*this, "WordChineseLabel"};
    ui::ControlArray<ui::Label> WordLineLabel{*this, "WordLineLabel"};          // line under a row
    ui::ControlArray<ui::Label> EnglishClickLabel{*this, "EnglishClickLabel"};  // hit area: word, phonetic
    ui::ControlArray<ui::Label> ChineseClickLabel{*this, "ChineseClickLabel"};  // hit area: meaning
    // The word list's header: column heads, the line under it, the column lines (140 the
    // right edge).
    static constexpr int kWordListWordHead = 130, kWordListPronHead = 132, kWordListChineseHead = 133,
                         kWordListSetHead = 141, kWordListHeadLine = 135, kWordListFirstColumnLine = 136,
                         kWordListRightLine = 140;  // Label1
    // Hidden labels that size themselves to their caption in the font of what they measure,
    // word-in-sentence study's current word and phonetic, and the fixed-face video tip.
    static constexpr int kSubtitleMeasureLabel = 55, kVideoSenTipLabel = 56, kInputMeasureLabel = 59,
                         kMinInputWidthLabel = 60, kBackInputMeasureLabel = 67, kMiniEnglishMeasureLabel = 75,
                         kMiniChineseMeasureLabel = 76, kRecordCurrentWordLabel = 142,
                         kWordListMeasureLabel = 152;  // Label1
    ui::Label& SubtitleMeasureLabel() const { return Label1[kSubtitleMeasureLabel]; }
    ui::Label& VideoSenTipLabel() const { return Label1[kVideoSenTipLabel]; }
    ui::Label& InputMeasureLabel() const { return Label1[kInputMeasureLabel]; }
    ui::Label& MinInputWidthLabel() const { return Label1[kMinInputWidthLabel]; }  // "A": the narrowest box
    ui::Label& BackInputMeasureLabel() const { return Label1[kBackInputMeasureLabel]; }
    ui::Label& MiniEnglishMeasureLabel() const { return Label1[kMiniEnglishMeasureLabel]; }
    ui::Label& MiniChineseMeasureLabel() const { return Label1[kMiniChineseMeasureLabel]; }
    ui::Label& RecordCurrentWordLabel() const { return Label1[kRecordCurrentWordLabel]; }
    ui::Label& RecordWordPronLabel() const { return Label1[kRecordWordPronLabel]; }
    ui::Label& WordListMeasureLabel() const { return Label1[kWordListMeasureLabel]; }
    // The word list's header bar and its reset button, word dictation's tick beside its box.
    ui::Label& WordListHeadLabel() const { return Label1[kWordListHeadLabel]; }
    static constexpr int kWriteWordTickPicture = 37, kWordListResetPicture = 45;  // Picture7
    ui::PictureBox& WriteWordTickPicture() const { return Picture7[kWriteWordTickPicture]; }
    ui::PictureBox& WordListResetPicture() const { return Picture7[kWordListResetPicture]; }
    // The bordered backgrounds of the mode panels, which take the page colour.
    static constexpr int kModePanelShapes[8] = {3, 4, 5, 7, 13, 0, 10, 8};  // ModeShape
    // The icon over the current tab.
    static constexpr int kTabMarkerIcon = 16;  // IconImage
    ui::Image& TabMarkerIcon() const { return IconImage[kTabMarkerIcon]; }
    // Check pictures: sentence study's Chinese, free spelling's English (its Chinese one is
    // the presenter's), the video toolbar's English and Chinese subtitles.
    ui::Image& SenChineseCheckImage = Add<ui::Image>("SenChineseCheckImage");
    ui::Image& EnglishCheckImage = Add<ui::Image>("EnglishCheckImage");
    ui::Image& Image12 = Add<ui::Image>("Image12");
    ui::Image& Image13 = Add<ui::Image>("Image13");
    // The number of lessons of the current course, counted from its results file.
    ui::Label& BookLessonCountLabel = Add<ui::Label>("BookLessonCountLabel");
    // The seven covers, whose "■" blocks are drawn in the Chinese cover colour.
    std::array<ui::Label*, 7> ChineseCoverLabels() const {
        return {&SenChineseCoverLabel(),         &RecordChineseCoverLabel(), &WriteChineseCoverLabel(),
                &BackChineseCoverLabel(),        &CurrentWordChineseCoverLabel(), &OrderChineseCoverLabel(),
                &ClickChineseCoverLabel()};
    }

    // --- Dictation ---
    // Word dictation's tips and banner texts, the hold timers of its bar.
    static constexpr int kWriteWordRightTipText = 82, kWriteWrongTipText = 87, kWriteWordClickTipText = 88,
                         kWriteCueOrderTipText = 91, kWriteSenDoneText = 72, kBackSenDoneText = 64;  // Label1
    static constexpr int kWriteCueOrderTip = 32, kWriteWordClickTip = 33, kWriteWrongTip = 34;       // Picture7
    static constexpr int kWriteSenDoneBorder = 15, kWriteWordRightBorder = 23, kCueBoxBorder = 17;  // ModeShape
    static constexpr int kWriteWordTickIcon = 23, kWriteSenDoneIcon = 55, kBackSenDoneIcon = 56;   // IconImage
    ui::Label& WriteWordRightTipText() const { return Label1[kWriteWordRightTipText]; }
    ui::Label& WriteWrongTipText() const { return Label1[kWriteWrongTipText]; }
    ui::Label& WriteWordClickTipText() const { return Label1[kWriteWordClickTipText]; }
    ui::Label& WriteCueOrderTipText() const { return Label1[kWriteCueOrderTipText]; }
    ui::Label& WriteSenDoneText() const { return Label1[kWriteSenDoneText]; }
    ui::Label& BackSenDoneText() const { return Label1[kBackSenDoneText]; }
    ui::PictureBox& WriteCueOrderTip() const { return Picture7[kWriteCueOrderTip]; }
    ui::PictureBox& WriteWordClickTip() const { return Picture7[kWriteWordClickTip]; }
    ui::PictureBox& WriteWrongTip() const { return Picture7[kWriteWrongTip]; }
    ui::Shape& WriteSenDoneBorder() const { return ModeShape[kWriteSenDoneBorder]; }
    ui::Shape& WriteWordRightBorder() const { return ModeShape[kWriteWordRightBorder]; }
    ui::Shape& CueBoxShape() const { return ModeShape[kCueBoxBorder]; }  // the hint box's border
    ui::Image& WriteWordTickIcon() const { return IconImage[kWriteWordTickIcon]; }
    // Reverse dictation's prompts, its word-correct banner and the input box's line and clear icon.
    static constexpr int kBackInputTipLabel = 62, kBackTipLabel = 70, kBackWordRightLabel = 73;  // Label1
    static constexpr int kBackInputLine = 44;                                                   // Picture7
    static constexpr int kBackWordRightBorder = 22, kBackSenDoneBorder = 14;                    // ModeShape
    static constexpr int kBackClearIcon = 13;                                                   // IconImage
    ui::Label& BackInputTipLabel() const { return Label1[kBackInputTipLabel]; }
    ui::Label& BackTipLabel() const { return Label1[kBackTipLabel]; }
    ui::Label& BackWordRightLabel() const { return Label1[kBackWordRightLabel]; }
    ui::PictureBox& BackInputLine() const { return Picture7[kBackInputLine]; }
    ui::Shape& BackWordRightBorder() const { return ModeShape[kBackWordRightBorder]; }
    ui::Shape& BackSenDoneBorder() const { return ModeShape[kBackSenDoneBorder]; }
    ui::Image& BackClearIcon() const { return IconImage[kBackClearIcon]; }
    // Free spelling's result banner, its key line, captions and hint buttons.
    static constexpr int kPenSenRightText = 92, kPenKeyLine = 14;  // Label1
    static constexpr int kPenSenRightBorder = 25;                  // ModeShape
    ui::Label& PenSenRightText() const { return Label1[kPenSenRightText]; }
    ui::Shape& PenSenRightBorder() const { return ModeShape[kPenSenRightBorder]; }
    ui::Button& CueEnglishCommand = Add<ui::Button>("CueEnglishCommand");
    ui::Button& CueChineseCommand = Add<ui::Button>("CueChineseCommand");
    ui::Label& WriteSetLabel = Add<ui::Label>("WriteSetLabel");  // "设置" of word dictation
    // The results page: the lesson view (List2 passed, List1 not yet), the book view over it
    // (List3 finished lessons, List4 the others) with the course's bar, and its buttons.
    ui::OptionButton& Option1 = Add<ui::OptionButton>("Option1");  // "本册成绩"
    ui::OptionButton& Option2 = Add<ui::OptionButton>("Option2");  // "本课成绩"
    ui::ListBox& List1 = Add<ui::ListBox>("List1");
    ui::ListBox& List2 = Add<ui::ListBox>("List2");
    ui::ListBox& List4 = Add<ui::ListBox>("List4");
    ui::ControlArray<ui::Button> ResultsSetCommand{*this, "ResultsSetCommand"};
    ui::PictureBox& BookProgressPicture = Add<ui::PictureBox>("BookProgressPicture");
    ui::PictureBox& BookWidthPicture = Add<ui::PictureBox>("BookWidthPicture");
    ui::Label& WriteLessonCountLabel = Add<ui::Label>("WriteLessonCountLabel");  // lessons finished
    static constexpr int kBookResultsPicture = 9;  // Picture7
    static constexpr int kResultsTitle = 33, kBookResultsLabel = 34, kUndoneSentencesCaption = 30,
                         kResultsHint = 31, kDoneSentencesCaption = 32, kDoneLessonsCaption = 36,
                         kUndoneLessonsCaption = 37;  // Label1
    ui::PictureBox& BookResultsPicture() const { return Picture7[kBookResultsPicture]; }
    ui::Label& BookResultsLabel() const { return Label1[kBookResultsLabel]; }
    ui::Timer& Timer14 = Add<ui::Timer>("Timer14");  // 300 ms, hold of "填写"
    ui::Timer& Timer15 = Add<ui::Timer>("Timer15");  // 50 ms, its repeat
    ui::Timer& Timer16 = Add<ui::Timer>("Timer16");  // 300 ms, hold of "删除"
    ui::Timer& Timer17 = Add<ui::Timer>("Timer17");  // 50 ms, its repeat

    // --- Window layout ---
    // The skin of the borderless frame, each array tiled from its element 0 (Image14 and
    // Image9 are with the caption buttons).
    ui::ControlArray<ui::Image> FaceImage{*this, "FaceImage"};  // the title band, to the right
    ui::ControlArray<ui::Image> Image5{*this, "Image5"};        // the bottom strip, to the right
    ui::ControlArray<ui::Image> Image6{*this, "Image6"};        // right of the course column, downwards
    ui::ControlArray<ui::Image> Image8{*this, "Image8"};        // the left edge line, downwards
    // The settings icon of each mode panel, by the menu it pops up (menus/settings_icons.h).
    ui::ControlArray<ui::Image> Image10{*this, "Image10"};
    // The video preview pane at the top of the left column.
    ui::PictureBox& Picture6 = Add<ui::PictureBox>("Picture6");
    // The translation rows' scroll bar (its thumb is MoveImage) and the button of their menu.
    ui::Button& UpCommand = Add<ui::Button>("UpCommand");
    ui::Button& DownCommand = Add<ui::Button>("DownCommand");
    ui::Image& VScrollImage = Add<ui::Image>("VScrollImage");
    ui::Button& OptionCommand = Add<ui::Button>("OptionCommand");
    // The option strip's two links, the progress bar's frame, word-in-sentence study's
    // English line.
    ui::Label& RegLabel = Add<ui::Label>("RegLabel");
    ui::Label& MiniLabel = Add<ui::Label>("MiniLabel");
    ui::Image& ProgressImage = Add<ui::Image>("ProgressImage");
    ui::Label& VoiceEnglishTextLabel = Add<ui::Label>("VoiceEnglishTextLabel");
    ui::Label& SenShowChineseLabel = Add<ui::Label>("SenShowChineseLabel");  // "中文" beside its check
    static constexpr int kOptionPicture = 7, kFreeSpellingEdge = 13, kSubtitleTip = 18, kVideoSenTipPicture = 36;  // Picture7
    static constexpr int kWordHelpIcon = 2, kAllWordIdleBarIcon = 9, kAllWordIdleDownIcon = 10,
                         kIdleDownIcon = 11, kIdleBarIcon = 12, kMiniMenuIcon = 17, kVolumeIcon = 18,
                         kRecordReadIcon = 33;  // IconImage
    static constexpr int kEnglishHead = 3, kChineseHead = 4, kTextModeTipLabel = 8, kRecordWordHead = 11,
                         kCurrentWordPosLabel = 49, kVideoAreaLine = 50, kVideoPaneFrameLabel = 51, kOrderSlotMarker = 68,
                         kVideoPaneEdgeLabel = 112, kWordListEdgeLabel = 140,
                         kRecordWordPosLabel = 147;  // Label1
    // The one-line key help at the foot of each exercise panel and its icon, panel by panel:
    // sentence study, recall, free spelling, word dictation, fill-in, ordering, reverse
    // dictation (the icons end with translation practice's).
    static constexpr int kHelpRowLabels[7] = {38, 41, 14, 42, 48, 65, 70};  // Label1
    static constexpr int kHelpRowIcons[8] = {1, 0, 5, 3, 6, 8, 15, 4};      // IconImage
    ui::PictureBox& OptionPicture() const { return Picture7[kOptionPicture]; }
    ui::PictureBox& SubtitleTip() const { return Picture7[kSubtitleTip]; }
    ui::PictureBox& VideoSenTipPicture() const { return Picture7[kVideoSenTipPicture]; }
    ui::Label& VideoPaneFrameLabel() const { return Label1[kVideoPaneFrameLabel]; }
    ui::Label& VideoPaneEdgeLabel() const { return Label1[kVideoPaneEdgeLabel]; }
    ui::Label& TextModeTipLabel() const { return Label1[kTextModeTipLabel]; }
    ui::Label& CurrentWordPosLabel() const { return Label1[kCurrentWordPosLabel]; }
    ui::Label& RecordWordPosLabel() const { return Label1[kRecordWordPosLabel]; }
    ui::Label& OrderSlotMarker() const { return Label1[kOrderSlotMarker]; }

    // --- Translation, recall and ordering practice ---
    // Sentence recall's reset button; word ordering's banner text and border.
    ui::Button& WordRestCommand = Add<ui::Button>("WordRestCommand");
    ui::Label& OrderRightTipLabel = Add<ui::Label>("OrderRightTipLabel");
    ui::Shape& OrderRightTipBorder = Add<ui::Shape>("OrderRightTipBorder");

    // --- Exercises, video, scores (later) ---
    // Word fill-in: position of the current key word among the lesson's ("0" before the first).
    ui::Label& CurrentWordIndex = Add<ui::Label>("CurrentWordIndex");
    // Video lessons: the 10 ms follower of continuous video playback.
    ui::Timer& VideoTimer = Add<ui::Timer>("VideoTimer");

    // The video toolbar's next-sentence and replay buttons (the others are with the loader's).
    ui::Button& VideoNextCommand = Add<ui::Button>("VideoNextCommand");
    ui::Button& VideoPlayCommand = Add<ui::Button>("VideoPlayCommand");

    // --- Scores and statistics ---
    // The statistics page's cells besides the counters above: the clock texts, the per-day
    // column (by row, 1 new sentences to 6 study time) under its head, and the points.
    ui::Label& StatStudyTimeTotal = Add<ui::Label>("StatStudyTimeTotal");
    ui::Label& StatStudyTimeToday = Add<ui::Label>("StatStudyTimeToday");
    ui::Label& StatSpokenTimeTotal = Add<ui::Label>("StatSpokenTimeTotal");
    ui::Label& StatDailyHead = Add<ui::Label>("StatDailyHead");  // "平均每天", or "<n>天平均"
    ui::ControlArray<ui::Label> StatDailyLabels{*this, "StatDailyLabels"};
    ui::Label& StatPointsToday = Add<ui::Label>("StatPointsToday");
    ui::Label& StatPointsDaily = Add<ui::Label>("StatPointsDaily");
    ui::Label& StatPointsTotal = Add<ui::Label>("StatPointsTotal");
    // Its two frames ("学习概况" 1, "积分评级" 2), its fixed texts, and the star tip.
    ui::ControlArray<ui::Frame> Frame1{*this, "Frame1"};
    ui::ControlArray<ui::Label> StatTextLabel{*this, "StatTextLabel"};
    static constexpr int kStarTip = 21;          // Picture7
    static constexpr int kStarTipLabel = 225;    // Label1
    static constexpr int kFirstStarIcon = 39, kLastStarIcon = 53;  // IconImage
    ui::PictureBox& StarTip() const { return Picture7[kStarTip]; }
    ui::Label& StarTipLabel() const { return Label1[kStarTipLabel]; }

    // --- Word fill-in and hints ---
    // Word fill-in's "读句" and its answer button "填写"; the substitutes of a disabled
    // "上一词" in fill-in (3) and word-in-sentence study (4).
    ui::Button& Command8 = Add<ui::Button>("Command8");
    ui::Button& Command9 = Add<ui::Button>("Command9");
    static constexpr int kFillInFirstWordSubstitute = 3, kRecordFirstWordSubstitute = 4;  // Command7
    // The hint box's rows: the click image (1..5) and the caption (0..4) of each.
    ui::ControlArray<ui::Image> WordCueImage{*this, "WordCueImage"};
    ui::ControlArray<ui::Label> CueWordLabel{*this, "CueWordLabel"};
    // Word fill-in's result banner: its text and its border.
    static constexpr int kCurrentWordRightText = 46;    // Label1
    static constexpr int kCurrentWordRightBorder = 11;  // ModeShape
    ui::Label& CurrentWordRightText() const { return Label1[kCurrentWordRightText]; }
    ui::Shape& CurrentWordRightBorder() const { return ModeShape[kCurrentWordRightBorder]; }
    // Word-in-sentence study: the word's source, its speaker and help icons, the copy box's
    // underline and end mark, the word-correct banner's text.
    static constexpr int kRecordCopyLine = 40;                                            // Picture7
    static constexpr int kRecordCopyEndIcon = 32;                                         // IconImage
    static constexpr int kRecordWordRightText = 148;                                      // Label1
    ui::Label& RecordWordSourceLabel() const { return Label1[kRecordWordSourceLabel]; }
    ui::Label& RecordWordRightText() const { return Label1[kRecordWordRightText]; }
    ui::Image& RecordReadIcon() const { return IconImage[kRecordReadIcon]; }
    ui::Image& WordHelpIcon() const { return IconImage[kWordHelpIcon]; }
    ui::Image& RecordCopyEndIcon() const { return IconImage[kRecordCopyEndIcon]; }
    ui::PictureBox& RecordCopyLine() const { return Picture7[kRecordCopyLine]; }
    static constexpr int kRecordWordRightBorder = 26;                                     // ModeShape
    ui::Shape& RecordWordRightBorder() const { return ModeShape[kRecordWordRightBorder]; }
};

}  // namespace app
