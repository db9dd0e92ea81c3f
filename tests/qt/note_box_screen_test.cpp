// The sentence-study note box in the real window under openbox: a note typed through the X
// server, pasted from the X clipboard (by Ctrl+V and by the middle button) and committed by
// an input method each reach the box's text, raise its change, and end in the lesson file
// once the learner pages on. Screenshots go to test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/controls/course.h"
#include "app/controls/popup_buttons.h"
#include "app/main_form.h"
#include "audio/audio_elements.h"
#include "audio/face.h"
#include "base/document.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "content/note_popup_controls.h"
#include "demo_copy_on_screen.h"
#include "keyboard_wait.h"
#include "main/program_session.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "platform/media_fixture.h"
#include "presenter/face.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "support/build_paths.h"
#include "support/window_manager.h"
#include "x_tools.h"

namespace qt_test {
namespace note_box_screen_test {

namespace fs = std::filesystem;
// Runs the program on a copy of the demo and puts notes into the sentence-study box by X key
// events, by both X selections and by input-method events. What arrived is then read back from the
// box, from the count of changes and from the lesson's .dat file. SetUp starts the session and
// wraps the box's Change handler. A test calls FocusTheNoteBoxAt before it enters anything, since
// that picks the sentence, takes the keyboard and zeroes the count. PageOnAndExpectInFile comes
// after the entry, because the file is checked once the program has moved to the next sentence.
class NoteBoxOnScreen : public DemoCopyOnScreen {
protected:
    void SetUp() override {
        // The demo's own settings: its lesson and sentence.
        CopyTheDemoUnderOpenbox("note-box", false);
        // A fatal assertion or a skip inside a helper only returns from that helper, so SetUp has
        // to look for it and stop before it uses a session that was never started.
        if (HasFatalFailure() || IsSkipped()) return;
        StartTheProgram("");
        if (HasFatalFailure()) return;
        app::MainForm& m = session->Form();
        m.ModeIndex = modes::ModeSen;
        m.modes.ModeSelect();
        m.audio.VoicePause();
        // The tests write notes on sentences 1 to 3 and page on from each, so the furthest one
        // reached is 3 + 1 = 4.
        ASSERT_GE(m.AllSenCount, 4);
        lesson = root / "Book" / m.CurrentBook / (std::to_string(m.LessonIndex) + ".dat");
        ASSERT_TRUE(fs::exists(lesson)) << lesson;
        // The handler already bound is copied into the lambda before the assignment replaces it.
        // Calling that copy keeps the program's own work going; calling the member instead would
        // make the lambda call itself without end.
        m.sentenceNote.SenNoteText.Change = [this, bound = m.sentenceNote.SenNoteText.Change] {
            ++changes;
            if (bound) bound();
        };
    }
    // Sentence `sentence` shown, the note box focused on the X server and in Qt.
    QWidget* FocusTheNoteBoxAt(int sentence) {
        app::MainForm& m = M();
        m.CurrentSentence = sentence;
        m.presenter.ShowCurrentSen();
        m.audio.VoicePause();
        m.sentenceNoteRow.NoneNotePicture.SetVisible(false);
        m.sentenceNote.SenNoteText.SetFocus();
        support::XFocus x;
        // These checks are EXPECT and not ASSERT because the function returns a value, and gtest's
        // ASSERT macros need a void function. A caller that uses the returned box therefore checks
        // it for null itself.
        EXPECT_TRUE(TakeTheKeyboard(x, *w)) << "the main window never became active: " << x.Describe();
        // The widget is looked up again on each round, and both Qt's focus and the active window
        // must agree before keys are sent.
        EXPECT_TRUE(SettleUntil([&] {
            QWidget* box = w->WidgetOf(m.sentenceNote.SenNoteText);
            return box && box->isVisible() && QApplication::focusWidget() == box && w->isActiveWindow();
        })) << "the note box never took the focus";
        // Zeroed last, so that changes raised while the sentence was being shown and focused don't
        // count as the note's.
        changes = 0;
        return w->WidgetOf(m.sentenceNote.SenNoteText);
    }
    // Reads the file afresh at each call, so it can be polled while the program is saving. Trouble
    // comes back as a marker text such as "(no record)", which matches no expected note and shows
    // up in the failure message. Sentences count from 1: sentence 3 is record index 2, and 0 must
    // not be passed.
    std::string NoteInFile(int sentence) const {
        const auto text = base::ReadDocumentText(lesson);
        if (!text) return "(unreadable)";
        const auto records = content::SplitRecords(*text);
        if (sentence > static_cast<int>(records.size())) return "(no record)";
        return std::string(content::AnnoField(records[static_cast<size_t>(sentence - 1)]).value_or("?"));
    }
    // Page Down through the X server, then the note of `sentence` in the file.
    void PageOnAndExpectInFile(int sentence, const std::string& note) {
        // "Next" is the X keysym name of Page Down.
        ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", "Next"}));
        EXPECT_TRUE(SettleUntil([&] { return M().CurrentSentence == sentence + 1; })) << "Page Down did not page on";
        // Polled separately from the sentence number, so the test doesn't depend on which of the
        // two the program updates first.
        EXPECT_TRUE(SettleUntil([&] { return NoteInFile(sentence) == note; }))
            << "sentence " << sentence << " holds '" << NoteInFile(sentence) << "'";
    }
    void Shot(const char* name) const {
        // Gives pending painting time to reach the screen; window 0 then grabs the whole screen,
        // not just the program's window.
        Settle(100);
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(
            QString::fromStdString((ArtifactFolder() / name).string()));
    }

    fs::path lesson;
    int changes = 0;
};

TEST_F(NoteBoxOnScreen, ANoteTypedThroughTheXServerIsStored) {
    FocusTheNoteBoxAt(1);
    ASSERT_TRUE(Tool({"xdotool", "type", "--delay", "30", "typed note"}));
    EXPECT_TRUE(SettleUntil([&] { return M().sentenceNote.SenNoteText.Text() == "typed note"; }))
        << "'" << M().sentenceNote.SenNoteText.Text() << "'";
    // A lower bound, since typing may raise a change for each letter.
    EXPECT_GE(changes, 1);
    Shot("note-typed.png");
    PageOnAndExpectInFile(1, "typed note");
}

// A sentence added to the open lesson's file in a text editor (saved in place, as plain
// text) while the program runs stays in the file when a note is typed and stored.
TEST_F(NoteBoxOnScreen, ASentenceAddedOutsideSurvivesANoteTyped) {
    const auto before = base::ReadDocumentText(lesson);
    // The added record relies on this closing star as its separator; it then brings a star of its
    // own to end the file.
    ASSERT_TRUE(before && before->ends_with("*"));
    const std::string added = "^Added$added$$$$$^.^#编辑器里加的。#0#0#######";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program is given any input.
    std::ofstream(lesson, std::ios::binary | std::ios::trunc) << *before << added << "*";
    FocusTheNoteBoxAt(1);
    ASSERT_TRUE(Tool({"xdotool", "type", "--delay", "30", "typed note"}));
    EXPECT_TRUE(SettleUntil([&] { return M().sentenceNote.SenNoteText.Text() == "typed note"; }));
    PageOnAndExpectInFile(1, "typed note");
    const auto after = base::ReadDocumentText(lesson);
    ASSERT_TRUE(after);
    // The star in front shows that the added sentence is still a record of its own, and the count
    // below that nothing was lost or doubled.
    EXPECT_TRUE(after->ends_with("*" + added + "*")) << *after;
    EXPECT_EQ(content::SplitRecords(*after).size(), content::SplitRecords(*before).size() + 1);
}

TEST_F(NoteBoxOnScreen, ANotePastedFromTheXClipboardIsStored) {
    const struct {
        const char* what;
        QClipboard::Mode mode;
        std::function<bool(QWidget*)> paste;
    } cases[] = {
        {"Ctrl+V", QClipboard::Clipboard,
         [](QWidget*) {
             return Tool({"xdotool", "key", "--clearmodifiers", "ctrl+v"});
         }},
        {"the middle button", QClipboard::Selection,
         [](QWidget* box) {
             const QPoint at = box->mapToGlobal(box->rect().center());
             // With --sync, xdotool waits for the pointer to arrive before it clicks, so button 2
             // lands on the box.
             return Tool(
                 {"xdotool", "mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y()), "click", "2"});
         }},
    };
    int sentence = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The text differs for each way of pasting, so what the Ctrl+V round left behind can't
        // pass for the middle button's paste.
        const std::string note = std::string("粘贴的注释 ") + c.what;
        QWidget* box = FocusTheNoteBoxAt(sentence);
        ASSERT_NE(box, nullptr);
        QGuiApplication::clipboard()->setText(QString::fromStdString(note), c.mode);
        ASSERT_TRUE(SettleUntil([&] { return QGuiApplication::clipboard()->text(c.mode).toStdString() == note; }));
        ASSERT_TRUE(c.paste(box));
        EXPECT_TRUE(SettleUntil([&] { return M().sentenceNote.SenNoteText.Text() == note; }))
            << "'" << M().sentenceNote.SenNoteText.Text() << "'";
        EXPECT_GE(changes, 1) << "the paste raised no change";
        EXPECT_EQ(M().notePopup.AllNoteText.Text(), note);
        Shot(sentence == 1 ? "note-pasted-ctrl-v.png" : "note-pasted-middle-button.png");
        PageOnAndExpectInFile(sentence, note);
        ++sentence;
    }
}

TEST_F(NoteBoxOnScreen, ANoteCommittedByAnInputMethodIsStored) {
    QWidget* box = FocusTheNoteBoxAt(3);
    ASSERT_NE(box, nullptr);
    // Composing text that is not yet committed. The exact comparison below fails if any of these
    // letters stay in the box beside the committed note.
    QInputMethodEvent composing(QStringLiteral("zhushi"), {});
    QApplication::sendEvent(box, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("输入法的注释"));
    QApplication::sendEvent(box, &commit);
    EXPECT_TRUE(SettleUntil([&] { return M().sentenceNote.SenNoteText.Text() == "输入法的注释"; }))
        << "'" << M().sentenceNote.SenNoteText.Text() << "'";
    EXPECT_GE(changes, 1);
    Shot("note-input-method.png");
    PageOnAndExpectInFile(3, "输入法的注释");
}

// The note pop-up over the sentence panel: its box takes the commit, and the panel's box
// shows the same note.
TEST_F(NoteBoxOnScreen, TheNotePopUpsBoxTakesACommitAndThePanelShowsIt) {
    app::MainForm& m = M();
    FocusTheNoteBoxAt(2);
    m.form2.Entry("WordSetAll").RaiseClick();
    m.notePopup.AllNoteText.SetFocus();
    QWidget* box = nullptr;
    ASSERT_TRUE(SettleUntil([&] {
        box = w->WidgetOf(m.notePopup.AllNoteText);
        return box && box->isVisible() && QApplication::focusWidget() == box;
    })) << "the pop-up's box never showed with the focus";
    // The box's rectangle in the window's coordinates. All of it must fit: a box 200 wide starting
    // at x 700 in a window 800 wide would fail.
    const QRect inWindow(box->mapTo(w, QPoint(0, 0)), box->size());
    EXPECT_TRUE(w->rect().contains(inWindow)) << "the pop-up's box lies outside the window";
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("弹出框的注释"));
    QApplication::sendEvent(box, &commit);
    EXPECT_TRUE(SettleUntil([&] { return m.sentenceNote.SenNoteText.Text() == "弹出框的注释"; }))
        << "'" << m.sentenceNote.SenNoteText.Text() << "'";
    Shot("note-pop-up.png");
    m.popupButtons.Command12[audio::AudioElements::kNoteCloseCommand].RaiseClick();
    PageOnAndExpectInFile(2, "弹出框的注释");
}

// "[点此添加注释]": gone while the learner types, back once the box is emptied and left.
TEST_F(NoteBoxOnScreen, ThePlaceholderComesBackOverTheEmptiedBoxOnceItIsLeft) {
    app::MainForm& m = M();
    FocusTheNoteBoxAt(2);
    // Also false when the placeholder has no widget at all, so a false result means only that
    // nothing is seen.
    const auto placeholderShown = [&] {
        QWidget* placeholder = w->WidgetOf(m.sentenceNoteRow.NoneNotePicture);
        return placeholder && placeholder->isVisible();
    };
    ASSERT_TRUE(Tool({"xdotool", "type", "--delay", "30", "temp"}));
    ASSERT_TRUE(SettleUntil([&] { return m.sentenceNote.SenNoteText.Text() == "temp"; }));
    EXPECT_FALSE(placeholderShown());
    // Four BackSpaces for the four letters of "temp".
    ASSERT_TRUE(Tool(
        {"xdotool", "key", "--clearmodifiers", "--delay", "30", "BackSpace", "BackSpace", "BackSpace", "BackSpace"}));
    ASSERT_TRUE(SettleUntil([&] { return m.sentenceNote.SenNoteText.Text().empty(); }));
    // An empty box alone must not bring the placeholder back; losing the focus is the other half
    // of the condition, and it comes next.
    EXPECT_FALSE(placeholderShown()) << "the learner is still in the box";
    m.course.TreeView1.SetFocus();  // the focus leaves the box, as a click elsewhere takes it
    EXPECT_TRUE(SettleUntil(placeholderShown)) << "the emptied box was left without its placeholder";
    Shot("note-placeholder-back.png");
}

}  // namespace note_box_screen_test
}  // namespace qt_test
