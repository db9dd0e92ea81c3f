/*
 * Holds the fixed table that turns a mode number into everything that differs between modes. A
 * caller passes a ModeIndex value to Row(), or walks Rows(), and then calls a column with the main
 * window; the column's lambda picks the control or variable out of that window at that moment, so
 * the table itself holds no window state. Columns depend on each other: the rows with
 * EntryPlay::ByReadCount are the ones with a repeat timer, read count, interval code and their
 * menus, and the rows with EndAction::Advance are the ones that fill advance. Keep such groups
 * together when editing a row.
 */
#include "modes/mode_table.h"

#include <array>

#include "app/controls/audio_timers.h"
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "dictation/menu_entries.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_position_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_position_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_position_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/menu_entries.h"
#include "modes/face.h"
#include "modes/panel_steps.h"
#include "practice/menu_entries.h"
#include "practice/ordering_position_controls.h"
#include "practice/recall_position_controls.h"
#include "practice/translation_key_sink_controls.h"
#include "reading/face.h"
#include "reading/full_text_key_sink_controls.h"
#include "reading/full_text_menu.h"
#include "reading/mini_player_menu.h"
#include "reading/sentence_position_controls.h"
#include "reading/sentence_study_menu.h"
#include "video/menu_entries.h"
#include "video/video_bar_controls.h"

namespace modes {
namespace {

using Form = app::MainForm;

// A row sets only the columns its mode has; the others keep their defaults on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
constexpr std::array<ModeRow, 12> kRows = {{
    {
        .mode = ModeAll,
        .panel = [](Form& m) { return &m.tabs.AllWordModePicture; },
        .tab = [](Form& m) { return &m.tabs.TabImage[ModeAll]; },
        .tabPlace = 1,
        .focus = [](Form& m) -> ui::Control* { return &m.fullTextKeySink.Combo2; },
        .settingsMenu = [](Form& m) { return &reading::FullTextMenuOf(m.form2).AllModeSet; },
        .afterPanel = panel_steps::FullText,
        .repeatTimer = [](Form& m) { return &m.audioTimers.Timer5; },
        .readCount = [](Form& m) { return &m.modes.AllReadCount; },
        .intervalCode = [](Form& m) { return &m.modes.Timer5Interval; },
        .readCountMenu = [](Form& m) { return &reading::FullTextMenuOf(m.form2).AllModeReadSet; },
        .intervalMenu = [](Form& m) { return &reading::FullTextMenuOf(m.form2).AllReadTimeSet; },
        .speedMenu = [](Form& m) { return &audio::AudioMenusOf(m.form2).AllSpeedSet; },
        .entryPlay = EntryPlay::ByReadCount,
        .endAction = EndAction::Advance,
        .advance = [](Form& m) { m.audio.AllNextSen(); },
    },
    {
        .mode = ModeSen,
        .panel = [](Form& m) { return &m.modePanels.SenModePicture; },
        .tab = [](Form& m) { return &m.tabs.TabImage[ModeSen]; },
        .tabPlace = 3,
        .settingsMenu = [](Form& m) { return &reading::SentenceStudyMenuOf(m.form2).SenModeSet; },
        .afterPanel = panel_steps::SentenceStudy,
        .repeatTimer = [](Form& m) { return &m.audioTimers.Timer3; },
        .readCount = [](Form& m) { return &m.modes.SenReadCount; },
        .intervalCode = [](Form& m) { return &m.modes.Timer3Interval; },
        .readCountMenu = [](Form& m) { return &reading::SentenceStudyMenuOf(m.form2).SenModeReadSet; },
        .intervalMenu = [](Form& m) { return &reading::SentenceStudyMenuOf(m.form2).SenReadTimeSet; },
        .speedMenu = [](Form& m) { return &reading::SentenceStudyMenuOf(m.form2).SenSpeedSet; },
        .entryPlay = EntryPlay::ByReadCount,
        .endAction = EndAction::Advance,
        .advance = [](Form& m) { m.reading.SenAutoRead(); },
        .lessonEndTip = LessonEndTip::BackToFirst,
        .positionLabel = [](Form& m) { return &m.sentencePosition.SenPosLabel; },
    },
    {
        .mode = ModeText,
        .panel = [](Form& m) { return &m.tabs.TextModePicture; },
        .tab = [](Form& m) { return &m.tabs.TabImage[ModeText]; },
        .tabPlace = 2,
        .focus = [](Form& m) -> ui::Control* { return &m.translationKeySink.Combo1; },
        .settingsMenu = [](Form& m) { return &practice::PracticeMenusOf(m.form2).Yl; },
        .afterPanel = panel_steps::TranslationPractice,
        .speedMenu = [](Form& m) { return &practice::PracticeMenusOf(m.form2).YlSpeedSet; },
        .entryPlay = EntryPlay::Always,
        .chineseAfterEveryPlay = true,
    },
    {
        .mode = ModeWriteWord,
        .panel = [](Form& m) { return &m.modePanels.WriteWordModePicture; },
        .tab = [](Form& m) { return &m.tabs.TabImage[ModeWriteWord]; },
        .tabPlace = 8,
        .focus = [](Form& m) -> ui::Control* { return &m.wordDictation.WriteWordText; },
        .settingsMenu = [](Form& m) { return &dictation::DictationMenusOf(m.form2).WriteSet; },
        .afterPanel = panel_steps::WordDictation,
        .repeatTimer = [](Form& m) { return &m.audioTimers.Timer4; },
        .readCount = [](Form& m) { return &m.modes.WriteReadCount; },
        .intervalCode = [](Form& m) { return &m.modes.Timer4Interval; },
        .readCountMenu = [](Form& m) { return &dictation::DictationMenusOf(m.form2).WriteModeReadSet; },
        .intervalMenu = [](Form& m) { return &dictation::DictationMenusOf(m.form2).WriteReadTimeSet; },
        .speedMenu = [](Form& m) { return &dictation::DictationMenusOf(m.form2).WriteSpeedSet; },
        .entryPlay = EntryPlay::ByReadCount,
        .endAction = EndAction::ChineseOrNothing,
        .lessonEndTip = LessonEndTip::BackToFirst,
        .positionLabel = [](Form& m) { return &m.wordDictationPosition.WriteSenPosLabel; },
        .dictation = {.writeMode = 2, .studyModeItem = 0},
    },
    {
        .mode = ModeVideo,
        .panel = [](Form& m) { return &m.videoBar.VideoModePicture; },
        .tab = [](Form& m) { return &m.tabs.TabImage[ModeVideo]; },
        .tabPlace = 9,
        .settingsMenu = [](Form& m) { return &video::VideoMenusOf(m.form2).VideoModeSet; },
        .speedMenu = [](Form& m) { return &video::VideoMenusOf(m.form2).VideoSpeedSet; },
        .entryPlay = EntryPlay::Always,
        .lessonEndTip = LessonEndTip::NextLesson,
    },
    {
        .mode = ModeVoice,
        .panel = [](Form& m) { return &m.modePanels.VoiceModePicture; },
        .tab = [](Form& m) { return &m.tabs.TabImage[ModeVoice]; },
        .tabPlace = 6,
        .focus = [](Form& m) -> ui::Control* { return &m.fillInElements.RecordCopyText(); },
        .settingsMenu = [](Form& m) { return &fillin::FillInMenusOf(m.form2).RecordSet; },
        .beforePanel = panel_steps::WordButtons,
        .repeatTimer = [](Form& m) { return &m.loaderTimers.RecordSenTimer(); },
        .readCount = [](Form& m) { return &m.modes.RecordReadCount; },
        .intervalCode = [](Form& m) { return &m.modes.RecordInterval; },
        .readCountMenu = [](Form& m) { return &fillin::FillInMenusOf(m.form2).RecordModeReadSet; },
        .intervalMenu = [](Form& m) { return &fillin::FillInMenusOf(m.form2).RecordReadTimeSet; },
        .speedMenu = [](Form& m) { return &fillin::FillInMenusOf(m.form2).RecordSpeedSet; },
        .entryPlay = EntryPlay::ByReadCount,
        .endAction = EndAction::Advance,
        .advance = [](Form& m) { m.fillin.WordNextSen(); },
        .untimedSpeech = UntimedSpeech::WhenAskedFor,
        .lessonEndTip = LessonEndTip::BackToFirst,
    },
    {
        .mode = ModeWrite,
        .panel = [](Form& m) { return &m.spelling.WriteModePicture; },
        .tab = [](Form& m) { return &m.tabs.TabImage[ModeWrite]; },
        .tabPlace = 8,
        .focus = [](Form& m) -> ui::Control* { return &m.spelling.WriteText; },
        .settingsMenu = [](Form& m) { return &dictation::DictationMenusOf(m.form2).PenModeSet; },
        .afterPanel = panel_steps::FreeSpelling,
        .repeatTimer = [](Form& m) { return &m.audioTimers.Timer7; },
        .readCount = [](Form& m) { return &m.modes.PenReadCount; },
        .intervalCode = [](Form& m) { return &m.modes.Timer7Interval; },
        .readCountMenu = [](Form& m) { return &dictation::DictationMenusOf(m.form2).PenModeReadSet; },
        .intervalMenu = [](Form& m) { return &dictation::DictationMenusOf(m.form2).PenReadTimeSet; },
        .speedMenu = [](Form& m) { return &dictation::DictationMenusOf(m.form2).PenSpeedSet; },
        .entryPlay = EntryPlay::ByReadCount,
        .endAction = EndAction::ChineseOrNothing,
        .lessonEndTip = LessonEndTip::BackToFirst,
        .positionLabel = [](Form& m) { return &m.spellingPosition.PenSenPosLabel; },
        .dictation = {.writeMode = 1, .studyModeItem = 1},
    },
    {
        .mode = ModeClick,
        .panel = [](Form& m) { return &m.modePanels.ClickWordModePicture; },
        .tab = [](Form& m) { return &m.tabs.TabImage[ModeClick]; },
        .tabPlace = 5,
        .settingsMenu = [](Form& m) { return &practice::PracticeMenusOf(m.form2).ClickSet; },
        .repeatTimer = [](Form& m) { return &m.audioTimers.Timer6; },
        .readCount = [](Form& m) { return &m.modes.ClickReadCount; },
        .intervalCode = [](Form& m) { return &m.modes.Timer6Interval; },
        .readCountMenu = [](Form& m) { return &practice::PracticeMenusOf(m.form2).ClickModeReadSet; },
        .intervalMenu = [](Form& m) { return &practice::PracticeMenusOf(m.form2).ClickReadTimeSet; },
        .speedMenu = [](Form& m) { return &practice::PracticeMenusOf(m.form2).ClickSpeedSet; },
        .entryPlay = EntryPlay::ByReadCount,
        .endAction = EndAction::ChineseOrNothing,
        .lessonEndTip = LessonEndTip::BackToFirst,
        .positionLabel = [](Form& m) { return &m.recallPosition.ClickSenPosLabel; },
    },
    {
        .mode = ModeCurrentWord,
        .panel = [](Form& m) { return &m.modePanels.CurrentWordModePicture; },
        .tab = [](Form& m) { return &m.tabs.TabImage[ModeCurrentWord]; },
        .tabPlace = 7,
        .focus = [](Form& m) -> ui::Control* { return &m.fillInEntry.CurrentWordWriteText; },
        .settingsMenu = [](Form& m) { return &fillin::FillInMenusOf(m.form2).CurrentWordModeSet; },
        .beforePanel = panel_steps::WordButtons,
        .afterPanel = panel_steps::WordFillIn,
        .speedMenu = [](Form& m) { return &fillin::FillInMenusOf(m.form2).CurrentWordSpeedSet; },
        .entryPlay = EntryPlay::Never,
        .chineseAfterEveryPlay = true,
        .untimedSpeech = UntimedSpeech::WhenAskedForAfterWord,
    },
    {
        .mode = ModeOrder,
        .panel = [](Form& m) { return &m.modePanels.OrderModePicture; },
        .tab = [](Form& m) { return &m.tabs.TabImage[ModeOrder]; },
        .tabPlace = 4,
        .settingsMenu = [](Form& m) { return &practice::PracticeMenusOf(m.form2).OrderSet; },
        .repeatTimer = [](Form& m) { return &m.audioTimers.Timer9; },
        .readCount = [](Form& m) { return &m.modes.OrderReadCount; },
        .intervalCode = [](Form& m) { return &m.modes.Timer9Interval; },
        .readCountMenu = [](Form& m) { return &practice::PracticeMenusOf(m.form2).OrderModeReadSet; },
        .intervalMenu = [](Form& m) { return &practice::PracticeMenusOf(m.form2).OrderReadTimeSet; },
        .speedMenu = [](Form& m) { return &practice::PracticeMenusOf(m.form2).OrderSpeedSet; },
        .entryPlay = EntryPlay::ByReadCount,
        .endAction = EndAction::ChineseOrNothing,
        .lessonEndTip = LessonEndTip::BackToFirst,
        .positionLabel = [](Form& m) { return &m.orderingPosition.OrderSenPosLabel; },
    },
    {
        .mode = ModeBack,
        .panel = [](Form& m) { return &m.modePanels.BackModePicture; },
        .tab = [](Form& m) { return &m.tabs.TabImage[ModeBack]; },
        .tabPlace = 8,
        .focus = [](Form& m) -> ui::Control* { return &m.resultsAndReverseInput.BackText; },
        .settingsMenu = [](Form& m) { return &dictation::DictationMenusOf(m.form2).BackSet; },
        .repeatTimer = [](Form& m) { return &m.audioTimers.Timer10; },
        .readCount = [](Form& m) { return &m.modes.BackReadCount; },
        .intervalCode = [](Form& m) { return &m.modes.Timer10Interval; },
        .readCountMenu = [](Form& m) { return &dictation::DictationMenusOf(m.form2).BackModeReadSet; },
        .intervalMenu = [](Form& m) { return &dictation::DictationMenusOf(m.form2).BackReadTimeSet; },
        .speedMenu = [](Form& m) { return &dictation::DictationMenusOf(m.form2).BackSpeedSet; },
        .entryPlay = EntryPlay::ByReadCount,
        .endAction = EndAction::ChineseOrNothing,
        .lessonEndTip = LessonEndTip::BackToFirst,
        .positionLabel = [](Form& m) { return &m.reversePosition.BackSenPosLabel; },
        .dictation = {.writeMode = 5, .studyModeItem = 2},
    },
    {
        .mode = ModeMini,
        .panel = [](Form& m) { return &m.tabs.MiniModePicture; },
        .settingsMenu = [](Form& m) { return &reading::MiniPlayerMenuOf(m.form2).MiniSet; },
        .repeatTimer = [](Form& m) { return &m.audioTimers.Timer12; },
        .readCount = [](Form& m) { return &m.modes.MiniReadCount; },
        .intervalCode = [](Form& m) { return &m.modes.Timer12Interval; },
        .readCountMenu = [](Form& m) { return &reading::MiniPlayerMenuOf(m.form2).MiniModeReadSet; },
        .intervalMenu = [](Form& m) { return &reading::MiniPlayerMenuOf(m.form2).MiniReadTimeSet; },
        .speedMenu = [](Form& m) { return &reading::MiniPlayerMenuOf(m.form2).MiniSpeedSet; },
        .entryPlay = EntryPlay::ByReadCount,
        .endAction = EndAction::Advance,
        .advance = [](Form& m) { m.reading.MiniNextSen(); },
    },
}};
#pragma GCC diagnostic pop

// Row k - 1 is mode k, so Row() can index.
constexpr bool InModeOrder() {
    // Walks the rows by position and compares each mode value with its position plus one: at k = 0
    // the row must hold 1 (ModeAll), at k = 3 it must hold 4 (ModeWriteWord), and at k = 11 it
    // must hold 12 (ModeMini). The cast brings the unsigned counter to the type of mode, so the
    // comparison is between two ints. A row left out at the end fails too, because the array then
    // fills its last element with defaults, whose mode is 0.
    for (std::size_t k = 0; k < kRows.size(); ++k)
        if (kRows[k].mode != static_cast<int>(k) + 1) return false;
    // Only the mode column has been compared. The other columns are free to repeat between rows,
    // and some do: ModeWriteWord, ModeWrite and ModeBack all have tabPlace 8 and are told apart by
    // their dictation facts (writeMode 2, 1 and 5). A mistake in a column such as tabPlace or
    // repeatTimer therefore still compiles, and has to be caught by reading the row or by a test.
    return true;
}
// Runs the check while compiling, which is possible because the rows are constexpr and their
// captureless lambdas convert to plain function pointers. Swapping two rows, or renumbering
// ModeIndex without moving the rows, stops the build instead of handing one mode the panel and
// timer of another. It also ties the enum to the bounds used in Row(): ModeAll must be 1 and
// ModeMini must be 12. A mode added after ModeMini needs a larger array size, a row at the end and
// a new upper bound in Row().
static_assert(InModeOrder());

// The answer for a number that is no mode. Everything comes from the defaults in ModeRow: mode and
// tabPlace are 0, studyModeItem is -1, accessors return nullptr and procedures do nothing when
// called. EntryPlay::Never and EndAction::None keep playback rules quiet, but untimedSpeech
// defaults to UntimedSpeech::Always, so code that reads that column should not take this row to
// mean that everything is off. It is a namespace constant rather than a local in Row() because
// Row() returns a reference to it.
constexpr ModeRow kNoMode{};

}  // namespace

// Gives a view of the table, not a copy; the array lives as long as the program, so the span and
// references taken from it stay valid. It is meant for loops over the modes and does not contain
// kNoMode. Positions in the span start at 0 while modes start at 1, so Rows()[0] is ModeAll and
// Rows()[11] is ModeMini; to go from a ModeIndex value to its row, use Row(), which does the shift
// and the range check.
std::span<const ModeRow> Rows() { return kRows; }

// Accepts any int and always returns a usable row, so a caller can pass ModeIndex before a mode
// has been chosen. The reference points at constant data and may be kept. A usable row does not
// mean filled columns: an accessor gives nullptr both for kNoMode and for a real mode without that
// part, as Row(ModeMini).tab(m) or Row(ModeVideo).repeatTimer(m) do, so test the pointer or the
// accessor before using it. Procedures need no such test, since an empty one returns at once.
const ModeRow& Row(int modeIndex) {
    // The range check has to come before the index is worked out. For modeIndex 0 the subtraction
    // gives -1, which as an unsigned size becomes a huge number, and operator[] of std::array is
    // not required to check it. Both ends are valid modes: 1 and 12 pass, 0 and 13 get kNoMode.
    if (modeIndex < ModeAll || modeIndex > ModeMini) return kNoMode;
    // Shifts from modes counted from 1 to positions counted from 0: mode 4 reads kRows[3], the
    // ModeWriteWord row. This direct index is correct only while the rows stand in mode order,
    // which the static_assert above enforces.
    return kRows[static_cast<std::size_t>(modeIndex - 1)];
}

}  // namespace modes
