// Text pasted into every box of the editing dialogs, the voice settings, the word panel's
// editors and the voice-timing panel, in the real window under openbox, by Ctrl+V, by the
// middle button and by an input method's commit: no crash, and the model holds exactly what
// was pasted (a multi-line box with its line breaks as the model writes them), as the box
// shows it.
#include <gtest/gtest.h>

#include <QWindow>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "audio/audio_elements.h"
#include "audio/face.h"
#include "audio/voice_timing_box_controls.h"
#include "audio/voice_windows.h"
#include "box_paste.h"
#include "content/face.h"
#include "demo_window.h"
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
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "platform/media_fixture.h"
#include "presenter/face.h"
#include "scores/menu_entries.h"
#include "ui/utf16.h"

namespace qt_test {
namespace dialog_paste_screen_test {

using Box = std::function<ui::TextBox&(app::MainForm&)>;

// A dialog or panel, opened as its menu item or command opens it, and its boxes.
struct Dialog {
    const char* name;
    // Opens it on the demo's first lesson; the form its boxes live on.
    std::function<ui::Form&(app::MainForm&)> open;
    std::vector<std::pair<const char*, Box>> boxes;
    // Run before each box takes its pastes (an editor that opens on its own command).
    std::function<void(app::MainForm&, int box)> beforeBox = nullptr;
};
// Named in the test's listing by its name, not by its bytes.
void PrintTo(const Dialog& d, std::ostream* os) { *os << d.name; }

// What a box with no handler of its own holds after `pasted` went into it empty. A paste puts
// the text in as it came, a multi-line box's line breaks written as the model writes them; an
// input method's commit is typed: each line break is a Return (a line break in a multi-line
// box, nothing in a one-line box) and other control characters type nothing. Either is cut at
// the box's length.
std::string PlainPaste(const ui::TextBox& box, const std::string& pasted, PasteWay way) {
    std::string text;
    if (way != PasteWay::InputMethod) {
        text = box.MultiLine() ? WithModelBreaks(pasted) : pasted;
    } else {
        for (char c : WithModelBreaks(pasted)) {
            if (c == '\r' || c == '\n') {
                if (box.MultiLine()) text += c;
            } else if (static_cast<unsigned char>(c) >= 32) {
                text += c;
            }
        }
    }
    if (box.MaxLength() > 0) text.resize(ui::utf16::ByteOffset(text, box.MaxLength()));
    return text;
}

void OpenAddSentence(app::MainForm& m) {
    m.PickBook = "[自建]课本1";
    m.content.PickIndex = 1;
    m.editing.ytg_Click(6);  // "添加句子"
}

// The word panel of the current sentence's first word.
void OpenWordPanel(app::MainForm& m) {
    m.content.TokenIndex = 1;
    m.fillin.CurrentWriteIndex = 1;
    m.content.GetTokenWord();
    m.dictionary.CurrentWord = m.content.TokenWord;
    m.dictionary.FindCurrentWord();
    m.dictionary.WordPictureSet();
    m.wordPanel.WordPicture.SetVisible(true);
}

const Dialog kDialogs[] = {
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
         m.editing.ShowBulkImport();  // "批量添加"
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

class DialogPasteOnScreen : public DrivenDemoWindow, public ::testing::WithParamInterface<Dialog> {};

TEST_P(DialogPasteOnScreen, EveryBoxHoldsWhatWasPasted) {
    app::MainForm& m = session->Form();
    Enter(modes::ModeAll);
    ASSERT_FALSE(HasFatalFailure());
    const Dialog& d = GetParam();
    ui::Form& form = d.open(m);
    qt::FormWindow* window = env->Front().WindowOf(form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(SettleUntil([&] {
        return form.Visible() && window->windowHandle() && window->windowHandle()->isExposed();
    })) << d.name
        << " never showed";
    AwaitModeFocus();
    ASSERT_FALSE(HasFatalFailure());
    for (int k = 0; k < int(d.boxes.size()); ++k) {
        const auto& [name, boxOf] = d.boxes[k];
        if (d.beforeBox) d.beforeBox(m, k);
        ui::TextBox& box = boxOf(m);
        ASSERT_TRUE(SettleUntil([&] { return box.IsShown(); })) << name << " never showed";
        PasteEveryWay(*window, box, std::string(d.name) + ", " + name, [&](const std::string& pasted, PasteWay way) {
            EXPECT_EQ(box.Text(), PlainPaste(box, pasted, way));
        });
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogPasteOnScreen, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace dialog_paste_screen_test
}  // namespace qt_test
