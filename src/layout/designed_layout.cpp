// The main window as designed: each control's container, place and size in twips at
// 96 dpi, applied once when the window is built, so that start-up's DPI scaling
// multiplies it and a start in the normal window shows it. The window states later move
// what their Parts name; everything else keeps these places. Places the window states do
// not set are ours: inside the control's panel, clear of its neighbours.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "app/controls/popup_buttons.h"
#include "app/controls/tabs.h"
#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "audio/audio_elements.h"
#include "content/content_elements.h"
#include "content/note_popup_controls.h"
#include "dictation/dictation_bar_controls.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/reverse_position_controls.h"
#include "dictation/reverse_row_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/spelling_position_controls.h"
#include "dictation/spelling_row_controls.h"
#include "dictation/test_progress_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_position_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/word_list_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/word_study_button_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_copy_controls.h"
#include "fillin/word_study_row_controls.h"
#include "layout/designed.h"
#include "layout/geometry.h"
#include "layout/layout.h"
#include "layout/layout_elements.h"
#include "modes/mode_table.h"
#include "modes/modes_elements.h"
#include "modes/tab_strip.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_position_controls.h"
#include "practice/ordering_row_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/practice_elements.h"
#include "practice/practice_panel_controls.h"
#include "practice/recall_button_controls.h"
#include "practice/recall_chinese_controls.h"
#include "practice/recall_position_controls.h"
#include "practice/recall_row_controls.h"
#include "practice/translation_key_sink_controls.h"
#include "practice/translation_page_controls.h"
#include "practice/translation_reset_controls.h"
#include "reading/full_text_chinese_check_controls.h"
#include "reading/full_text_key_sink_controls.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/lesson_step_controls.h"
#include "reading/mini_chinese_controls.h"
#include "reading/mini_strip_controls.h"
#include "reading/sentence_chinese_check_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_position_controls.h"
#include "video/floating_video_controls.h"
#include "video/video_bar_controls.h"
#include "video/video_elements.h"

namespace layout {

namespace {

// The window's own back, dark under the tab strip's white captions.
constexpr long kWindowBack = ui::RGB(40, 62, 96);

// clang-format off
// The window's frame, its left column and the mode panels themselves.
constexpr Designed kWindowAndPanels[] = {
    // The caption buttons, the option strip and the window's foot.
    {"ExitCommand", -1, nullptr, -1, 11610, 0, 645, 360, Show},
    {"MaxCommand", -1, nullptr, -1, 11145, 0, 465, 360, Show},
    {"NormalCommand", -1, nullptr, -1, 11145, 0, 465, 360, Hide},
    {"MiniCommand", -1, nullptr, -1, 10680, 0, 465, 360, Show},
    {"Picture7", layout::LayoutElements::kOptionPicture, nullptr, -1, 9255, 0, 1170, 360, Show},
    {"MiniLabel", -1, "Picture7", layout::LayoutElements::kOptionPicture, 90, 60, 450, 240, Show},
    {"RegLabel", -1, "Picture7", layout::LayoutElements::kOptionPicture, 630, 60, 450, 240, Show},
    {"VersionLabel", -1, nullptr, -1, 3125, 8850, 2400, 240, Show},
    {"mailLabel", -1, nullptr, -1, 6000, 8280, 2400, 240, Hide},
    // The skin: element 0 of each tiled array, and the corners.
    {"FaceImage", 0, nullptr, -1, 10950, 0, 1305, 1665, Show},
    {"Image5", 0, nullptr, -1, 30, 10830, 3150, 405, Show},
    {"Image6", 0, nullptr, -1, 2835, 7650, 330, 1035, Show},
    {"Image8", 0, nullptr, -1, 0, 405, 15, 1065, Show},
    {"Image14", 0, nullptr, -1, 13665, 0, 15, 1065, Show},
    {"Image9", 0, nullptr, -1, 0, 9780, 240, 495, Show},
    {"Image9", 1, nullptr, -1, 12570, 7455, 375, 465, Show},
    {"Image9", 2, nullptr, -1, 13320, 0, 15, 405, Show},
    // The left column: the video pane, its frame and edge line, the course tree.
    {"Picture6", -1, nullptr, -1, 105, 1665, 2955, 2310, Hide},
    {"Label1", video::VideoElements::kVideoPaneFrameLabel, nullptr, -1, 105, 1665, 2975, 2325, Hide},
    {"Label1", video::VideoElements::kVideoPaneEdgeLabel, nullptr, -1, 3065, 1665, 15, 7095, Show},
    {"TreeView1", -1, nullptr, -1, 105, 1665, 2955, 7050, Show},
    // The mode panels.
    {"BackModePicture", -1, nullptr, -1, 3125, 1665, 8985, 7065, Keep},
    {"SenModePicture", -1, nullptr, -1, 3125, 1665, 8985, 7065, Keep},
    {"OrderModePicture", -1, nullptr, -1, 3125, 1665, 8985, 7065, Keep},
    {"VoiceModePicture", -1, nullptr, -1, 3125, 1665, 8985, 7065, Keep},
    {"WriteModePicture", -1, nullptr, -1, 3125, 1665, 8985, 6990, Keep},
    {"ClickWordModePicture", -1, nullptr, -1, 3125, 1665, 8985, 7065, Keep},
    {"WriteWordModePicture", -1, nullptr, -1, 3125, 1665, 8985, 7065, Keep},
    {"CurrentWordModePicture", -1, nullptr, -1, 3125, 1665, 8985, 7065, Keep},
    {"TextModePicture", -1, nullptr, -1, 3110, 1665, 9045, 7065, Keep},
    {"AllWordModePicture", -1, nullptr, -1, 3110, 1665, 9045, 7065, Keep},
    {"VideoModePicture", -1, nullptr, -1, 3080, 1665, 9075, 7065, Keep},
    {"MiniModePicture", -1, nullptr, -1, 3125, 1665, 3030, 1320, Keep},
};

// What stands inside the panels before the two scrolled pages (translation's view and page
// follow, practice/translation_page_controls.h).
constexpr Designed kPanelsToPages[] = {
    // The panels' frames.
    {"ModeShape", app::SettingsElements::kModePanelShapes[0], "SenModePicture", -1, 15, 435, 8925, 6165, Show},
    {"ModeShape", app::SettingsElements::kModePanelShapes[1], "VoiceModePicture", -1, 15, 435, 8925, 6165, Show},
    {"ModeShape", app::SettingsElements::kModePanelShapes[2], "WriteWordModePicture", -1, 15, 435, 8925, 6165, Show},
    {"ModeShape", app::SettingsElements::kModePanelShapes[3], "WriteModePicture", -1, 15, 435, 8925, 6165, Show},
    {"ModeShape", app::SettingsElements::kModePanelShapes[7], "ClickWordModePicture", -1, 15, 435, 8925, 6165, Show},
    {"ModeShape", app::SettingsElements::kModePanelShapes[6], "OrderModePicture", -1, 15, 435, 8925, 6165, Show},
    {"ModeShape", app::SettingsElements::kModePanelShapes[4], "BackModePicture", -1, 15, 435, 8925, 6165, Show},
    {"ModeShape", app::SettingsElements::kModePanelShapes[5], "CurrentWordModePicture", -1, 15, 435, 8925, 6165, Show},
    {"ModeShape", 9, "TextModePicture", -1, 45, 345, 8895, 6240, Show},
    {"ModeShape", 6, "AllWordModePicture", -1, 45, 345, 8895, 6240, Show},
    {"Picture7", dictation::DictationElements::kFreeSpellingEdge, "WriteModePicture", -1, 8925, 435, 45, 6165, Show},
    // The settings icons at the top right of their panels.
    {"Image10", 0, "OrderModePicture", -1, 8355, 90, 240, 240, Show},
    {"Image10", 1, "ClickWordModePicture", -1, 8355, 90, 240, 240, Show},
    {"Image10", 2, "SenModePicture", -1, 8355, 90, 240, 240, Show},
    {"Image10", 3, "WriteWordModePicture", -1, 8475, 90, 240, 240, Show},
    {"Image10", 4, "AllWordModePicture", -1, 8255, 60, 240, 240, Show},
    {"Image10", 5, "WriteModePicture", -1, 8355, 90, 240, 240, Show},
    {"Image10", 6, "BackModePicture", -1, 8355, 90, 240, 240, Show},
    {"Image10", 7, "CurrentWordModePicture", -1, 8475, 90, 240, 240, Show},
    {"Image10", 8, "VideoModePicture", -1, 8493, 60, 240, 240, Show},
    {"Image10", 9, "VoiceModePicture", -1, 8355, 90, 240, 240, Show},
    // The lesson titles.
    {"SenLessonTitleLabel", -1, "SenModePicture", -1, 120, 90, 7000, 300, Show},
    {"TextLessonTitleLabel", -1, "TextModePicture", -1, 120, 30, 7000, 300, Show},
    {"AllLessonTitleLabel", -1, "AllWordModePicture", -1, 120, 30, 7000, 300, Show},
    {"VideoLessonTitleLabel", -1, "VideoModePicture", -1, 120, 30, 7000, 300, Show},
};

// Translation's scroll bar after its view and page (practice/translation_page_controls.h),
// before its thumb.
constexpr Designed kTranslationBar[] = {
    {"VScrollImage", -1, "TextPicture", -1, 8565, 0, 270, 21000, Hide},
    {"UpCommand", -1, "TextPicture", -1, 8580, 0, 240, 255, Hide},
    {"DownCommand", -1, "TextPicture", -1, 8580, 5925, 240, 255, Hide},
};

// Translation's scroll bar's idle faces, after its thumb (the full text's view and page
// follow, reading/full_text_view_controls.h).
constexpr Designed kTranslationBarRest[] = {
    {"IconImage", layout::LayoutElements::kIdleBarIcon, "TextPicture", -1, 8565, 0, 255, 21000, Show},
    {"IconImage", layout::LayoutElements::kIdleDownIcon, "TextPicture", -1, 8565, 5430, 255, 765, Show},
};

// After the full-text page's scroll bar (reading/full_text_page_controls.h) and its thumb
// (reading/full_text_view_controls.h): the bar's idle faces.
constexpr Designed kFullTextBarRest[] = {
    {"IconImage", layout::LayoutElements::kAllWordIdleBarIcon, "AllWordTextPicture", -1, 8565, 0, 255, 21000, Show},
    {"IconImage", layout::LayoutElements::kAllWordIdleDownIcon, "AllWordTextPicture", -1, 8565, 5430, 255, 765, Show},
};

// The rest of the translation and full-text panels' foot (the full text's lesson buttons
// come before it, reading/lesson_step_controls.h; translation's reset button and the full
// text's check follow, practice/translation_reset_controls.h and
// reading/full_text_chinese_check_controls.h).
constexpr Designed kPageFeet[] = {
    {"OptionCommand", -1, "TextModePicture", -1, 6250, 6660, 1200, 330, Show},
};

// After the full-text page's double-click tip: translation's help line and the exercise
// panels' foot up to the sentence positions (each panel's is beside its group).
constexpr Designed kHelpLinesAndFeet[] = {
    {"IconImage", layout::LayoutElements::kHelpRowIcons[7], "TextModePicture", -1, 150, 6735, 240, 240, Show},
    {"Label1", layout::LayoutElements::kTextModeTipLabel, "TextModePicture", -1, 420, 6780, 5600, 195, Show},
    // The foot of the exercise panels: help line and icon, "更多" (the position labels follow).
    {"IconImage", layout::LayoutElements::kHelpRowIcons[0], "SenModePicture", -1, 150, 6735, 240, 240, Show},
    {"Label1", layout::LayoutElements::kHelpRowLabels[0], "SenModePicture", -1, 420, 6780, 5600, 195, Show},
    {"Label1", layout::LayoutElements::kHelpRowLabels[1], "ClickWordModePicture", -1, 420, 6780, 5600, 195, Show},
    {"IconImage", layout::LayoutElements::kHelpRowIcons[2], "WriteModePicture", -1, 150, 6735, 240, 240, Show},
    {"Label1", layout::LayoutElements::kHelpRowLabels[2], "WriteModePicture", -1, 420, 6780, 5600, 195, Show},
    {"IconImage", layout::LayoutElements::kHelpRowIcons[3], "WriteWordModePicture", -1, 150, 6735, 240, 240, Show},
    {"Label1", layout::LayoutElements::kHelpRowLabels[3], "WriteWordModePicture", -1, 420, 6780, 5600, 195, Show},
    {"IconImage", layout::LayoutElements::kHelpRowIcons[4], "CurrentWordModePicture", -1, 150, 6735, 240, 240, Show},
    {"Label1", layout::LayoutElements::kHelpRowLabels[4], "CurrentWordModePicture", -1, 420, 6780, 5600, 195, Show},
    {"IconImage", layout::LayoutElements::kHelpRowIcons[5], "OrderModePicture", -1, 150, 6735, 240, 240, Show},
    {"Label1", layout::LayoutElements::kHelpRowLabels[5], "OrderModePicture", -1, 420, 6780, 5600, 195, Show},
    {"IconImage", layout::LayoutElements::kHelpRowIcons[6], "BackModePicture", -1, 150, 6735, 240, 240, Show},
    {"Label1", layout::LayoutElements::kHelpRowLabels[6], "BackModePicture", -1, 420, 6780, 5600, 195, Show},
    {"Label1", modes::ModesElements::kMoreHelpLabels[3], "WriteModePicture", -1, 6100, 6780, 600, 195, Show},
    {"Label1", modes::ModesElements::kMoreHelpLabels[0], "WriteWordModePicture", -1, 6100, 6780, 600, 195, Show},
    {"Label1", modes::ModesElements::kMoreHelpLabels[1], "CurrentWordModePicture", -1, 6100, 6780, 600, 195, Show},
    {"Label1", modes::ModesElements::kMoreHelpLabels[2], "BackModePicture", -1, 6100, 6780, 600, 195, Show},
};

// The foot after the sentence positions: word fill-in's and word-in-sentence study's.
constexpr Designed kFeetAfterPositions[] = {
    {"Label1", fillin::FillInElements::kCurrentWordPosLabel, "CurrentWordModePicture", -1, 8115, 6780, 600, 240, Show},
    {"Label1", fillin::FillInElements::kRecordWordPosLabel, "VoiceModePicture", -1, 8115, 6765, 600, 240, Show},
    {"IconImage", fillin::FillInElements::kWordHelpIcon, "VoiceModePicture", -1, 150, 6735, 240, 240, Show},
    {"Label1", fillin::FillInElements::kRecordWordHead, "VoiceModePicture", -1, 420, 6780, 900, 240, Show},
    {"Label1", fillin::FillInElements::kRecordWordSourceLabel, "VoiceModePicture", -1, 1320, 6780, 3000, 240, Show},
};

// Sentence study's words (its Chinese line and note follow, reading/sentence_chinese_controls.h
// and sentence_note_controls.h).
constexpr Designed kSentenceWords[] = {
    {"SenWordLabel", 0, "SenModePicture", -1, 300, 700, K, K, Hide},
};

// Word-in-sentence study's English line and studied word, after its word row (fillin/word_study_row_controls.h;
// its Chinese line and copy area follow).
constexpr Designed kWordStudyEnglish[] = {
    {"VoiceEnglishTextLabel", -1, "VoiceModePicture", -1, 315, 700, 6000, 360, Hide},
    // The studied word, its phonetic and its meaning, sized by their text; the font layout
    // stacks them under the word (fonts/sentence_metrics.cpp).
    {"Label1", fillin::FillInElements::kRecordCurrentWordLabel, "VoiceModePicture", -1, 390, 540, K, K, Show},
    {"Label1", fillin::FillInElements::kRecordWordPronLabel, "VoiceModePicture", -1, 390, K, K, K, Show},
    {"Label1", fillin::FillInElements::kRecordWordChineseLabel, "VoiceModePicture", -1, 390, K, K, K, Show},
};

// Word-in-sentence study's read icon, after its copy area (fillin/word_study_copy_controls.h).
constexpr Designed kWordStudyReadIcon[] = {
    {"IconImage", fillin::FillInElements::kRecordReadIcon, "VoiceModePicture", -1, 8000, 6100, 330, 330, Show},
};

// Reverse dictation's contents after its word row (dictation/reverse_dictation_row_controls.h).
constexpr Designed kReverseDictation[] = {
    {"Label1", dictation::DictationElements::kBackChineseLabel, "BackModePicture", -1, 390, 1400, 6000, 360, Keep},
    {"Label1", dictation::DictationElements::kBackChineseCoverLabel, "BackModePicture", -1, 390, 1400, 6000, 360, Keep},
    {"Picture7", dictation::DictationElements::kBackInputPicture, "BackModePicture", -1, 300, 1900, 8300, 630, Show},
    // The input's prompt at the area's left, on the box's line (dictation/reverse_input_area.cpp).
    {"Label1", dictation::DictationElements::kBackInputTipLabel,
     "Picture7", dictation::DictationElements::kBackInputPicture, 120, 195, K, K, Show},
};

// Reverse dictation's done banner and target marker, after its input box
// (dictation/results_and_reverse_input_controls.h).
constexpr Designed kReverseDictationMarks[] = {
    {"Picture7", dictation::DictationElements::kBackSenDonePicture, "BackModePicture", -1, 6000, 700, 1800, 300, Hide},
    {"Picture7", dictation::DictationElements::kBackTargetMarker, "BackModePicture", -1, 300, 1100, 60, 60, Hide},
};

// The translation rows' templates (the exercises' button rows follow, each beside its group).
constexpr Designed kTranslationRowTemplates[] = {
    // The rows' templates: the English at 515, its speaker left of it.
    {"EnglishTextLabel", 0, "MainPicture", -1, 515, K, K, K, Keep},
    {"Text2", 0, "MainPicture", -1, 515, K, K, K, Keep},
    {"ChineseTextLabel", 0, "MainPicture", -1, 515, K, K, K, Keep},
    {"ChinesePointLabel", 0, "MainPicture", -1, 515, K, K, K, Keep},
    {"SenLine", 0, "MainPicture", -1, K, K, K, K, Keep},
    {"HornImage", 0, "MainPicture", -1, 150, K, K, K, Keep},
};

// The tips against the window, after the test progress row (the note pop-up follows,
// content/note_popup_controls.h).
constexpr Designed kTipsAgainstWindow[] = {
    {"Picture7", content::ContentElements::kNextLessonTip, nullptr, -1, 3125, 8565, 3600, 400, Hide},
    {"Picture7", video::VideoElements::kSubtitleTip, nullptr, -1, 3125, 8550, 3600, 400, Hide},
    {"Picture7", content::ContentElements::kBackToFirstTip, nullptr, -1, 3125, 7000, 3600, 400, Hide},
    {"Picture7", modes::ModesElements::kFirstSenNotice, nullptr, -1, 3125, 7680, 3600, 400, Hide},
};
// clang-format on

// The tables in the order they are applied: where two rows reach the same control or
// container, the later one wins.
constexpr std::span<const Designed> kDesigned[] = {
    kWindowAndPanels,
    reading::MiniStripControls::kDesigned,
    reading::MiniChineseControls::kDesigned,
    kPanelsToPages,
    practice::TranslationPageControls::kDesigned,
    kTranslationBar,
    practice::TranslationPageControls::kThumbDesigned,
    kTranslationBarRest,
    reading::FullTextViewControls::kDesigned,
    reading::FullTextPageControls::kScrollBarDesigned,
    reading::FullTextViewControls::kThumbDesigned,
    kFullTextBarRest,
    dictionary::WordListControls::kDesigned,
    practice::TranslationKeySinkControls::kDesigned,
    reading::FullTextKeySinkControls::kDesigned,
    reading::LessonStepControls::kDesigned,
    kPageFeet,
    practice::TranslationResetControls::kDesigned,
    reading::FullTextChineseCheckControls::kDesigned,
    reading::FullTextPageControls::kTipDesigned,
    kHelpLinesAndFeet,
    reading::SentencePositionControls::kDesigned,
    practice::RecallPositionControls::kDesigned,
    dictation::SpellingPositionControls::kDesigned,
    dictation::WordDictationPositionControls::kDesigned,
    practice::OrderingPositionControls::kDesigned,
    dictation::ReversePositionControls::kDesigned,
    kFeetAfterPositions,
    reading::SentenceChineseCheckControls::kDesigned,
    dictation::DictationBarControls::kDesigned,
    kSentenceWords,
    reading::SentenceChineseControls::kDesigned,
    reading::SentenceNoteControls::kDesigned,
    fillin::WordStudyRowControls::kDesigned,
    kWordStudyEnglish,
    fillin::WordStudyChineseControls::kDesigned,
    fillin::WordStudyCopyControls::kDesigned,
    kWordStudyReadIcon,
    practice::RecallRowControls::kDesigned,
    practice::RecallChineseControls::kDesigned,
    dictation::WordDictationRowControls::kDesigned,
    dictation::WordDictationControls::kDesigned,
    dictation::WordDictationChineseControls::kDesigned,
    dictation::WordDictationControls::kTipsDesigned,
    fillin::FillInRowControls::kDesigned,
    fillin::FillInEntryControls::kDesigned,
    practice::OrderingSlotControls::kDesigned,
    practice::OrderingChoiceControls::kDesigned,
    practice::PracticePanelControls::kOrderingDesigned,
    dictation::ReverseDictationRowControls::kDesigned,
    kReverseDictation,
    dictation::ResultsAndReverseInputControls::kDesigned,
    kReverseDictationMarks,
    dictation::SpellingControls::kDesigned,
    dictation::SpellingLineControls::kDesigned,
    dictation::SpellingControls::kInputDesigned,
    kTranslationRowTemplates,
    dictation::WordDictationButtonControls::kDesigned,
    dictation::SpellingRowControls::kDesigned,
    dictation::ReverseRowControls::kDesigned,
    practice::OrderingRowControls::kDesigned,
    practice::RecallButtonControls::kDesigned,
    fillin::WordStudyButtonControls::kDesigned,
    video::VideoBarControls::kDesigned,
    dictation::TestProgressControls::kDesigned,
    kTipsAgainstWindow,
    content::NotePopupControls::kDesigned,
    video::FloatingVideoControls::kDesigned,
    fillin::HintBoxFrameControls::kDesigned,
};

// The arrays whose elements are controls of their own, not rows loaded from a template:
// each element the design names is loaded as the tables reach it.
constexpr std::string_view kSharedArrays[] = {"Label1",    "IconImage", "Picture7", "Text1",
                                              "ModeShape", "Image10",   "Image9",   "Command12"};

// The pictures of the frame's skin and the settings icons, from the program folder; a
// missing file leaves its image empty.
constexpr struct {
    const char* name;
    int index;
    const char* file;
} kDesignedPictures[] = {
    {"Image15", -1, "\\Bitmap\\SkinTitle.gif"},  // the mini player's strip of the window skin
    {"FaceImage", 0, "\\Bitmap\\SkinTitle.gif"},    {"Image5", 0, "\\Bitmap\\SkinBottom.gif"},
    {"Image6", 0, "\\Bitmap\\SkinColumn.gif"},      {"Image8", 0, "\\Bitmap\\SkinEdge.gif"},
    {"Image14", 0, "\\Bitmap\\SkinEdge.gif"},       {"Image9", 0, "\\Bitmap\\SkinCornerLeft.gif"},
    {"Image9", 1, "\\Bitmap\\SkinCornerRight.gif"}, {"Image9", 2, "\\Bitmap\\SkinCornerTop.gif"},
    {"Image10", 0, "\\Bitmap\\Setting.gif"},        {"Image10", 1, "\\Bitmap\\Setting.gif"},
    {"Image10", 2, "\\Bitmap\\Setting.gif"},        {"Image10", 3, "\\Bitmap\\Setting.gif"},
    {"Image10", 4, "\\Bitmap\\Setting.gif"},        {"Image10", 5, "\\Bitmap\\Setting.gif"},
    {"Image10", 6, "\\Bitmap\\Setting.gif"},        {"Image10", 7, "\\Bitmap\\Setting.gif"},
    {"Image10", 8, "\\Bitmap\\Setting.gif"},        {"Image10", 9, "\\Bitmap\\Setting.gif"},
};

// Controls that are seen as their picture: each names its file even when the folder lacks
// it, so that the front end draws a plain face in its place rather than nothing.
constexpr struct {
    const char* name;
    int index;
    const char* file;
} kPicturedControls[] = {
    {"AllWordMoveImage", -1, "\\Bitmap\\ScrollThumb.gif"},
    {"MoveImage", -1, "\\Bitmap\\ScrollThumb.gif"},
    {"AllWordUpCommand", -1, "\\Bitmap\\ScrollUp.gif"},
    {"UpCommand", -1, "\\Bitmap\\ScrollUp.gif"},
    {"AllWordDownCommand", -1, "\\Bitmap\\ScrollDown.gif"},
    {"DownCommand", -1, "\\Bitmap\\ScrollDown.gif"},
    {"WordMoreImage", -1, "\\Bitmap\\WordMore.gif"},
    {"IconImage", dictation::DictationElements::kWriteWordTickIcon, "\\Bitmap\\RightTick.gif"},
    {"IconImage", dictation::DictationElements::kResultsIcon, "\\Bitmap\\Results.gif"},
    // A sentence dictated whole in test mode: its banner's icon, which opens the results.
    {"IconImage", dictation::DictationElements::kWriteSenDoneIcon, "\\Bitmap\\RightTick.gif"},
    {"IconImage", dictation::DictationElements::kBackSenDoneIcon, "\\Bitmap\\RightTick.gif"},
};

void NamePictures(app::MainForm& m) {
    for (const auto& p : kPicturedControls)
        if (ui::Control* c = m.Find(p.name, p.index)) c->SetPicture(m.programFolder.Resolve(p.file).string());
    // The help icons at the left of the panels' help lines, and the practice word's.
    const std::string help = m.programFolder.Resolve("\\Bitmap\\Help.gif").string();
    // (Element 0 stays the array's bare template; the recall panel has an icon of its own.)
    for (int k : layout::LayoutElements::kHelpRowIcons)
        if (k != 0) m.IconImage.LoadIfMissing(k).SetPicture(help);
    m.recallPosition.ClickWordHelpIcon.SetPicture(help);
    m.IconImage.LoadIfMissing(fillin::FillInElements::kWordHelpIcon).SetPicture(help);
    // Each tab's picture by its place in the strip; the dictation modes share theirs. A tab is
    // a click area over its caption: without its picture the caption is its face.
    for (const modes::ModeRow& row : modes::Rows()) {
        if (!modes::TabPlaceAt(row.tabPlace) || !m.tabs.TabImage.Exists(row.mode)) continue;
        const auto file = m.programFolder.Resolve("\\Bitmap\\Tab" + std::to_string(row.tabPlace) + ".gif");
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) m.tabs.TabImage[row.mode].SetPicture(file.string());
    }
}

std::string RowName(const char* name, int index) {
    return index < 0 ? std::string(name) : std::string(name) + "(" + std::to_string(index) + ")";
}

}  // namespace

std::vector<std::string> DesignRowsWithoutControl(const ui::Form& window) {
    std::vector<std::string> missing;
    for (const std::span<const Designed> table : kDesigned)
        for (const Designed& d : table) {
            if (!window.Find(d.name, d.index)) missing.push_back(RowName(d.name, d.index));
            else if (d.in && !window.Find(d.in, d.inIndex))
                missing.push_back(RowName(d.name, d.index) + " in " + RowName(d.in, d.inIndex));
        }
    for (const auto& p : kDesignedPictures)
        if (!window.Find(p.name, p.index)) missing.push_back(RowName(p.name, p.index));
    for (const auto& p : kPicturedControls)
        if (!window.Find(p.name, p.index)) missing.push_back(RowName(p.name, p.index));
    return missing;
}

bool HasDesignedPlace(std::string_view name, int index) {
    const bool shared = std::find(std::begin(kSharedArrays), std::end(kSharedArrays), name) != std::end(kSharedArrays);
    const int row = index > 0 && !shared ? 0 : index;
    for (const std::span<const Designed> table : kDesigned)
        for (const Designed& d : table)
            if (d.name == name && d.index == row) return true;
    return false;
}

void Inside::ApplyDesignedLayout() {
    // Elements of arrays the table names are loaded as they are reached. Element 0 of the
    // arrays that several subsystems load from stays on the window, so that their copies do.
    // (kSharedArrays names them all.)
    const std::map<std::string_view, std::function<ui::Control&(int)>, std::less<>> arrays = {
        {"Label1", [&](int i) -> ui::Control& { return m.Label1.LoadIfMissing(i); }},
        {"IconImage", [&](int i) -> ui::Control& { return m.IconImage.LoadIfMissing(i); }},
        {"Picture7", [&](int i) -> ui::Control& { return m.Picture7.LoadIfMissing(i); }},
        {"Text1", [&](int i) -> ui::Control& { return m.Text1.LoadIfMissing(i); }},
        {"ModeShape", [&](int i) -> ui::Control& { return m.tabs.ModeShape.LoadIfMissing(i); }},
        {"Image10", [&](int i) -> ui::Control& { return m.windowLayout.Image10.LoadIfMissing(i); }},
        {"Image9", [&](int i) -> ui::Control& { return m.windowFrame.Image9.LoadIfMissing(i); }},
        {"Command12", [&](int i) -> ui::Control& { return m.popupButtons.Command12.LoadIfMissing(i); }},
    };
    auto find = [&](const char* name, int index) -> ui::Control* {
        if (ui::Control* c = m.Find(name, index)) return c;
        const auto loader = arrays.find(std::string_view(name));
        return loader == arrays.end() ? nullptr : &loader->second(index);
    };
    // What the window holds without a place in the design is hidden store (the lesson's
    // records, counters, measuring labels) or shown by its own subsystem when it is wanted.
    // The tab strip is the study modes' own, built with them.
    auto onTabStrip = [&](const ui::Control& c) {
        const std::string_view name = c.Name();
        return name == "TabImage" || name == "TabCaptionLabel" || name == "ModeShape" ||
               &c == &m.tabs.VideoTabCaption || &c == &m.modesElements.TitleIcon() ||
               &c == &m.settingsElements.TabMarkerIcon();
    };
    for (const auto& c : m.Controls()) {
        if (!c->Container() && c->kind() != ui::Kind::Timer && c->kind() != ui::Kind::Menu && !onTabStrip(*c))
            c->SetVisible(false);
    }
    auto place = [&](const Designed& d) {
        ui::Control* c = find(d.name, d.index);
        if (!c) return;
        if (d.in) {
            if (ui::Control* container = find(d.in, d.inIndex)) c->SetContainer(container);
        } else {
            c->SetContainer(nullptr);
        }
        auto or_ = [](double designed, double now) { return std::isnan(designed) ? now : designed; };
        c->Move(or_(d.left, c->Left()), or_(d.top, c->Top()), or_(d.width, c->Width()), or_(d.height, c->Height()));
        if (d.shown != Keep) c->SetVisible(d.shown == Show);
    };
    for (const std::span<const Designed> table : kDesigned)
        for (const Designed& d : table) place(d);
    // A panel's bordered background is filled with the page colour, so that a word in the
    // page colour cannot be read on it, and lies behind everything the panel shows. Filled
    // only now: the elements loaded from element 0 (a panel's) before this are borders.
    for (int k : app::SettingsElements::kModePanelShapes) {
        m.tabs.ModeShape[k].SetFillStyle(0);
        m.tabs.ModeShape[k].ZOrder(1);
    }
    // Each bar's thumb lies over its track, so that the mouse takes the thumb to drag it.
    for (ui::Image* thumb : {&m.fullTextView.AllWordMoveImage, &m.translationPage.MoveImage}) thumb->ZOrder(0);
    // The panels' Chinese lines and the studied word's lines show the page through them.
    using M = app::MainControls;
    for (ui::Label* l : {&m.sentenceChinese.SenChineseLabel, &m.wordStudyChinese.VoiceChineseTextLabel,
                         &m.wordDictationChinese.WriteWordChineseLabel, &m.recallChinese.ClickWordChineseLabel,
                         &m.spellingLines.WriteSenChineseLabel,
                         &m.Label1.LoadIfMissing(dictation::DictationElements::kBackChineseLabel),
                         &m.Label1.LoadIfMissing(fillin::FillInElements::kCurrentWordChineseLabel),
                         &m.Label1.LoadIfMissing(practice::PracticeElements::kOrderChineseLabel),
                         &m.Label1.LoadIfMissing(fillin::FillInElements::kRecordCurrentWordLabel),
                         &m.Label1.LoadIfMissing(fillin::FillInElements::kRecordWordPronLabel),
                         &m.Label1.LoadIfMissing(fillin::FillInElements::kRecordWordChineseLabel)})
        l->SetBackStyle(ui::Transparent);
    // The window's foot lines (the version line, the support address) carry no text of ours:
    // they show the window's band behind them, not an empty box on it.
    for (ui::Label* l : {&m.windowFrame.VersionLabel, &m.windowFrame.mailLabel}) l->SetBackStyle(ui::Transparent);
    for (const auto& p : kDesignedPictures) {
        ui::Control* c = m.Find(p.name, p.index);
        const std::filesystem::path file = m.programFolder.Resolve(p.file);
        std::error_code ec;
        if (c && std::filesystem::is_regular_file(file, ec)) c->SetPicture(file.string());
    }
    NamePictures(m);
    // The exercises' button rows: every element made so far stands where its template does.
    for (ui::ControlArray<ui::Button>* row :
         {&m.wordDictationButtons.WriteCommand, &m.spellingRow.WriteModeCommand, &m.reverseRow.BackModeCommand,
          &m.orderingRow.OrderModeCommand, &m.recallButtons.ClickWordModeCommand, &m.wordStudyButtons.VoiceModeCommand})
        for (int k = 1; k <= row->UBound(); ++k)
            if (row->Exists(k)) (*row)[k].SetContainer((*row)[0].Container());
    m.miniStrip.Image15.SetStretch(true);
    m.SetBackColor(kWindowBack);
    // The video pane's light blue backing, whose edge shows beside the player window, and
    // the grey line between the left column and the study panels.
    m.videoElements.VideoPaneFrameLabel().SetBackColor(ui::RGB(203, 221, 239));
    m.videoElements.VideoPaneEdgeLabel().SetBackColor(ui::RGB(234, 234, 234));
    m.windowFrame.ExitCommand.SetCaption("退出");
    m.windowFrame.MaxCommand.SetCaption("□");
    m.windowFrame.NormalCommand.SetCaption("❐");
    m.windowFrame.MiniCommand.SetCaption(audio::AudioElements::kMinimiseButtonFace);
    m.lessonSteps.BackLessonCommand.SetCaption("上一课");
    m.lessonSteps.NextLessonCommand.SetCaption("下一课");
    m.windowLayout.RegLabel.SetCaption("语音");
    m.windowLayout.MiniLabel.SetCaption("迷你");
    // The panels' foot rows stand where the normal window puts them, so that a window that
    // starts normal and is maximised and restored shows them where they were.
    PlaceNormalBottomRows();
}

}  // namespace layout
