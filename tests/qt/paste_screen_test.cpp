// Text pasted into the real window's boxes under openbox, by Ctrl+V, by the middle button and
// by an input method's commit, several lines long: the boxes whose change handlers rewrite
// their own text, another box or what the panel shows take it without a crash, the model
// holds what the box shows, and the note boxes both hold the note.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/main_form.h"
#include "box_paste.h"
#include "content/note_popup_controls.h"
#include "demo_window.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/word_dictation_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "platform/media_fixture.h"
#include "presenter/face.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "x_tools.h"

namespace qt_test {
namespace paste_screen_test {

struct BoxCase {
    const char* name;
    int mode;
    std::function<ui::TextBox&(app::MainForm&)> box;
    // Whatever the box needs to be shown and take the focus in its mode.
    std::function<void(app::MainForm&)> prepare;
    // Checked after each paste, once the model and the box agree.
    std::function<void(app::MainForm&)> check;
};

class PasteOnScreen : public DrivenDemoWindow {
protected:
    app::MainForm& M() { return session->Form(); }

    // `takesInputMethod`: false for the answer boxes of English letters, where a commit is
    // refused (input_method_boxes_screen_test.cpp).
    void PasteIntoEach(const BoxCase& c, bool takesInputMethod = true) {
        app::MainForm& m = M();
        // The dictation modes share a panel: the tab picks which one it shows.
        m.dictation.WriteMode = modes::Row(c.mode).dictation.writeMode;
        Enter(c.mode);
        if (HasFatalFailure()) return;
        if (c.prepare) c.prepare(m);
        AwaitModeFocus();
        if (HasFatalFailure()) return;
        PasteEveryWay(
            *w, c.box(m), c.name,
            [&](const std::string&, PasteWay) {
                if (c.check) c.check(m);
            },
            takesInputMethod);
    }
};

void BothNoteBoxesAgree(app::MainForm& m) {
    EXPECT_EQ(m.sentenceNote.SenNoteText.Text(), m.notePopup.AllNoteText.Text()) << "the two note boxes differ";
    EXPECT_FALSE(m.sentenceNote.SenNoteText.Text().empty()) << "the pasted note is gone";
}

TEST_F(PasteOnScreen, SentenceStudysNoteBoxTakesEveryPaste) {
    PasteIntoEach({"the sentence note box", modes::ModeSen,
                   [](app::MainForm& m) -> ui::TextBox& { return m.sentenceNote.SenNoteText; },
                   [](app::MainForm& m) { m.sentenceNoteRow.NoneNotePicture.SetVisible(false); }, BothNoteBoxesAgree});
}

TEST_F(PasteOnScreen, TheNotePopUpsBoxTakesEveryPaste) {
    PasteIntoEach({"the note pop-up's box", modes::ModeSen,
                   [](app::MainForm& m) -> ui::TextBox& { return m.notePopup.AllNoteText; },
                   [](app::MainForm& m) {
                       if (!m.notePopup.AllNoteText.IsShown()) m.form2.Entry("WordSetAll").RaiseClick();
                   },
                   BothNoteBoxesAgree});
}

TEST_F(PasteOnScreen, TheAnswerBoxesTakeEveryPaste) {
    const BoxCase cases[] = {
        {"word dictation's box", modes::ModeWriteWord,
         [](app::MainForm& m) -> ui::TextBox& { return m.wordDictation.WriteWordText; }, nullptr, nullptr},
        {"free spelling's box", modes::ModeWrite, [](app::MainForm& m) -> ui::TextBox& { return m.spelling.WriteText; },
         nullptr, nullptr},
        {"word fill-in's box", modes::ModeCurrentWord,
         [](app::MainForm& m) -> ui::TextBox& { return m.fillInEntry.CurrentWordWriteText; }, nullptr, nullptr},
        {"word-in-sentence study's copy box", modes::ModeVoice,
         [](app::MainForm& m) -> ui::TextBox& { return m.fillInElements.RecordCopyText(); }, nullptr, nullptr},
        {"reverse dictation's box", modes::ModeBack,
         [](app::MainForm& m) -> ui::TextBox& { return m.resultsAndReverseInput.BackText; }, nullptr, nullptr},
    };
    for (const BoxCase& c : cases) {
        PasteIntoEach(c, false);
        if (HasFatalFailure()) return;
    }
}

}  // namespace paste_screen_test
}  // namespace qt_test
