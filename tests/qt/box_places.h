#pragma once
// Every text box of the program's windows and how a learner comes to it: the editing dialogs,
// the voice settings and the panels as their menu item or command opens them, and the main
// window's boxes in the study mode that shows them; and a demo window that opens each.
#include <gtest/gtest.h>

#include <QWindow>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "audio/audio_elements.h"
#include "audio/face.h"
#include "audio/voice_timing_box_controls.h"
#include "audio/voice_windows.h"
#include "content/face.h"
#include "content/note_popup_controls.h"
#include "demo_window.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/face.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_panel_controls.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/course_edit_form.h"
#include "editing/face.h"
#include "editing/phrase_form.h"
#include "editing/sentence_edit_form.h"
#include "editing/split_form.h"
#include "editing/voice_timing_form.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "modes/mode_table.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "scores/menu_entries.h"

namespace qt_test {

using Box = std::function<ui::TextBox&(app::MainForm&)>;

// A dialog or panel, opened as its menu item or command opens it, and its boxes.
struct Dialog {
    const char* name;
    // Opens it on the demo's first lesson; the form its boxes live on.
    std::function<ui::Form&(app::MainForm&)> open;
    std::vector<std::pair<const char*, Box>> boxes;
    // Run before each box is tried (an editor that opens on its own command).
    std::function<void(app::MainForm&, int box)> beforeBox = nullptr;
    // The study mode entered before it opens.
    int mode = modes::ModeAll;
};
// Named in the test's listing by its name, not by its bytes.
inline void PrintTo(const Dialog& d, std::ostream* os) { *os << d.name; }

inline void OpenAddSentence(app::MainForm& m) {
    m.PickBook = "[自建]课本1";
    m.content.PickIndex = 1;
    m.editing.ytg_Click(6);  // "添加句子"
}

// The word panel of the current sentence's first word.
inline void OpenWordPanel(app::MainForm& m) {
    m.content.TokenIndex = 1;
    m.fillin.CurrentWriteIndex = 1;
    m.content.GetTokenWord();
    m.dictionary.CurrentWord = m.content.TokenWord;
    m.dictionary.FindCurrentWord();
    m.dictionary.WordPictureSet();
    m.wordPanel.WordPicture.SetVisible(true);
}

inline const Dialog kDialogs[] = {
    {"SentenceEdit",
     [](app::MainForm& m) -> ui::Form& {
         m.editing.SenEdit_Click(0);  // "修改句子"
         return m.editing.Form6();
     },
     {{"its English box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form6().Text2; }},
      {"its Chinese box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form6().Text3; }}}},
    {"AddSentence",
     [](app::MainForm& m) -> ui::Form& {
         OpenAddSentence(m);
         return m.editing.Form8();
     },
     {{"its English box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form8().Text2; }},
      {"its Chinese box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form8().Text3; }}}},
    {"BulkAdd",
     [](app::MainForm& m) -> ui::Form& {
         OpenAddSentence(m);
         m.editing.ShowBulkImport(m.editing.Form8());  // "批量添加"
         return m.editing.Form10();
     },
     {{"its box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form10().Text1; }}}},
    {"Split",
     [](app::MainForm& m) -> ui::Form& {
         m.editing.SenEdit_Click(1);  // "拆分句子"
         return m.editing.Form12();
     },
     {{"its English box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form12().Text7; }},
      {"its Chinese box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form12().Text9; }},
      {"its second part's box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form12().Text10; }}}},
    {"Phrase",
     [](app::MainForm& m) -> ui::Form& {
         m.editing.ShowAddPhrase();  // "添加词组"
         return m.editing.Form13();
     },
     {{"its box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form13().Text4; }}}},
    {"VoiceTiming",
     [](app::MainForm& m) -> ui::Form& {
         m.editing.ytg_Click(8);  // "添加真人语音"
         return m.editing.Form9();
     },
     {{"its English box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form9().Text1; }},
      {"its Chinese box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form9().Text2; }},
      {"its start box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form9().Text3; }},
      {"its end box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form9().Text4; }}}},
    {"CourseEdit",
     [](app::MainForm& m) -> ui::Form& {
         m.editing.ytg_Click(10);  // "课程编辑"
         // It puts the keyboard into its lesson box a moment after it opens.
         EXPECT_TRUE(SettleUntil([&] { return !m.editing.Form14().Timer1.Enabled(); }));
         return m.editing.Form14();
     },
     {{"its lesson box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form14().Text1; }},
      {"its book box", [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form14().Text2; }}}},
    {"EnglishVoice",
     [](app::MainForm& m) -> ui::Form& {
         m.editing.ytg_Click(7);  // "设置电子语音"
         return m.audio.Form7;
     },
     {{"its test text box", [](app::MainForm& m) -> ui::TextBox& { return m.audio.Form7.Text1; }}}},
    {"WordPanelEditors",
     [](app::MainForm& m) -> ui::Form& {
         OpenWordPanel(m);
         return m;
     },
     {{"the meaning editor",
       [](app::MainForm& m) -> ui::TextBox& { return m.dictionaryElements.WordChineseEditText(); }},
      {"the phonetic editor", [](app::MainForm& m) -> ui::TextBox& { return m.dictionaryElements.WordPronEditText(); }},
      {"the headword editor", [](app::MainForm& m) -> ui::TextBox& { return m.dictionaryElements.WordEditText(); }}},
     // Each opens by its "编辑当前单词" item; the headword's item tells first what it edits.
     [](app::MainForm& m, int box) {
         OpenWordPanel(m);
         if (box == 2) InsideOf(m.dictionary).EditWordEnglish();
         else m.form2.dictionary.EditSet[box].RaiseClick();
     }},
    {"VoiceAdjustPanel",
     [](app::MainForm& m) -> ui::Form& {
         m.form2.scores.HelpTool[1].RaiseClick();  // "语音调整"
         return m;
     },
     {{"its start box", [](app::MainForm& m) -> ui::TextBox& { return m.voiceTimingBoxes.StartTimeText; }},
      {"its end box", [](app::MainForm& m) -> ui::TextBox& { return m.voiceTimingBoxes.EndTimeText; }},
      {"its shift box", [](app::MainForm& m) -> ui::TextBox& { return m.audioElements.BatchShiftText(); }}},
     // The shift's row stands below the panel until "批量调节>>" opens it out.
     [](app::MainForm& m, int box) {
         if (box == 2) m.Label1[audio::AudioElements::kVoiceAdjustBatchLink].RaiseClick();
     }},
};

// The main window's boxes, each in the mode that shows it.
inline ui::Form& MainWindow(app::MainForm& m) { return m; }
inline const Dialog kMainWindowBoxes[] = {
    {"SentenceNote",
     MainWindow,
     {{"sentence study's note box", [](app::MainForm& m) -> ui::TextBox& { return m.sentenceNote.SenNoteText; }}},
     [](app::MainForm& m, int) { m.sentenceNoteRow.NoneNotePicture.SetVisible(false); },
     modes::ModeSen},
    {"NotePopUp",
     MainWindow,
     {{"the note pop-up's box", [](app::MainForm& m) -> ui::TextBox& { return m.notePopup.AllNoteText; }}},
     [](app::MainForm& m, int) {
         if (!m.notePopup.AllNoteText.IsShown()) m.form2.Entry("WordSetAll").RaiseClick();
     },
     modes::ModeSen},
    {"TranslationRow",
     MainWindow,
     {{"translation practice's row", [](app::MainForm& m) -> ui::TextBox& { return m.lessonTexts.Text2[1]; }}},
     nullptr,
     modes::ModeText},
    {"WordDictation",
     MainWindow,
     {{"word dictation's box", [](app::MainForm& m) -> ui::TextBox& { return m.wordDictation.WriteWordText; }}},
     nullptr,
     modes::ModeWriteWord},
    {"FreeSpelling",
     MainWindow,
     {{"free spelling's box", [](app::MainForm& m) -> ui::TextBox& { return m.spelling.WriteText; }}},
     nullptr,
     modes::ModeWrite},
    {"WordFillIn",
     MainWindow,
     {{"word fill-in's box", [](app::MainForm& m) -> ui::TextBox& { return m.fillInEntry.CurrentWordWriteText; }}},
     nullptr,
     modes::ModeCurrentWord},
    {"WordStudyCopy",
     MainWindow,
     {{"word-in-sentence study's copy box",
       [](app::MainForm& m) -> ui::TextBox& { return m.fillInElements.RecordCopyText(); }}},
     nullptr,
     modes::ModeVoice},
    {"ReverseDictation",
     MainWindow,
     {{"reverse dictation's box", [](app::MainForm& m) -> ui::TextBox& { return m.resultsAndReverseInput.BackText; }}},
     nullptr,
     modes::ModeBack},
};

// The demo window under openbox, where a test opens one dialog or panel of the table.
class BoxPlaceWindow : public DrivenDemoWindow {
protected:
    // `d` opened after its mode was entered, on the screen, the mode's own focus come; its window.
    qt::FormWindow* Open(const Dialog& d) {
        app::MainForm& m = session->Form();
        // The dictation modes share a panel: the tab picks which one it shows.
        if (d.mode != modes::ModeAll) m.dictation.WriteMode = modes::Row(d.mode).dictation.writeMode;
        Enter(d.mode);
        if (HasFatalFailure()) return nullptr;
        ui::Form& form = d.open(m);
        qt::FormWindow* window = env->Front().WindowOf(form);
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        EXPECT_TRUE(SettleUntil([&] {
            return form.Visible() && window->windowHandle() && window->windowHandle()->isExposed();
        })) << d.name
            << " never showed";
        AwaitModeFocus();
        return HasFailure() ? nullptr : window;
    }
    // Box `k` of `d`, readied and shown; `again`: readied only if it has gone (an editor that
    // its command opens and closes again).
    ui::TextBox* Ready(const Dialog& d, int k, bool again = false) {
        app::MainForm& m = session->Form();
        ui::TextBox& box = d.boxes[k].second(m);
        if (d.beforeBox && !(again && box.IsShown())) d.beforeBox(m, k);
        EXPECT_TRUE(SettleUntil([&] { return box.IsShown(); })) << d.boxes[k].first << " never showed";
        return box.IsShown() ? &box : nullptr;
    }
    // `d` opened, then `each` run on each of its boxes once it is ready, with the box's name.
    void EachBox(
        const Dialog& d,
        const std::function<void(qt::FormWindow& window, int k, ui::TextBox& box, const std::string& name)>& each) {
        qt::FormWindow* window = Open(d);
        ASSERT_NE(window, nullptr);
        for (int k = 0; k < int(d.boxes.size()); ++k) {
            // The action of the box before may have closed it (a dialog's "确定").
            if (!d.boxes[k].second(session->Form()).Parent().Visible()) window = Open(d);
            ASSERT_NE(window, nullptr);
            ui::TextBox* box = Ready(d, k);
            ASSERT_NE(box, nullptr);
            const std::string name = std::string(d.name) + ", " + d.boxes[k].first;
            SCOPED_TRACE(name);
            each(*window, k, *box, name);
            if (HasFatalFailure()) return;
        }
    }
};

// The test `suite`, a test of BoxPlaceWindow taking a Dialog, run on each dialog and panel
// and on each place of the main window.
#define INSTANTIATE_FOR_EVERY_BOX_PLACE(suite)                                               \
    INSTANTIATE_TEST_SUITE_P(Dialogs, suite, ::testing::ValuesIn(kDialogs),                  \
                             [](const auto& info) { return std::string(info.param.name); }); \
    INSTANTIATE_TEST_SUITE_P(MainWindow, suite, ::testing::ValuesIn(kMainWindowBoxes),       \
                             [](const auto& info) { return std::string(info.param.name); })

}  // namespace qt_test
