// Every way text reaches a note box, times every way of leaving it, with the key-sentence
// filter on and off: afterwards the lesson file and the panel hold the note on its own
// sentence and no other note has changed. Each combination is one step of a seeded sequence
// in one window (a new one after the window is closed); a failure prints the seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/tabs.h"
#include "audio/face.h"
#include "content/content.h"
#include "content/content_elements.h"
#include "content/menu_entries.h"
#include "content/note_popup_controls.h"
#include "editing/face.h"
#include "editing/menu_entries.h"
#include "editing/phrase_form.h"
#include "editing/sentence_edit_form.h"
#include "fonts/menu_entries.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_menu.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_step_controls.h"
#include "reading/sentence_study_menu.h"
#include "support/note_lesson.h"

namespace content {
namespace note_boxes_test {

using testing_support::kNoteLessonPath;
using testing_support::kNoteLessonSentences;
using testing_support::NotesOf;
using testing_support::StudyWindow;

// The values index the name table in NameOf, so a new or moved entry has to be matched there, and
// it is only run once it is listed in kWays.
enum class Way { Typed, Pasted, Dropped, InputMethod, SetByProgram };
// The order matters twice: NameOf uses the values as indices, and Leave takes everything up to
// AutomaticAdvance as a step to another sentence of the same lesson.
enum class Leaving {
    NextButton,
    PreviousButton,
    PageDown,
    PageUp,
    Home,
    AutomaticAdvance,
    ModeSwitch,
    LessonChange,
    SameLessonReload,
    FilterToggled,
    WindowClosed,
    SentenceEdited,
    PhraseAdded
};
enum class Box { SentencePanel, PopUp };

constexpr Way kWays[] = {Way::Typed, Way::Pasted, Way::Dropped, Way::InputMethod, Way::SetByProgram};
constexpr Leaving kLeavings[] = {Leaving::NextButton,    Leaving::PreviousButton, Leaving::PageDown,
                                 Leaving::PageUp,        Leaving::Home,           Leaving::AutomaticAdvance,
                                 Leaving::ModeSwitch,    Leaving::LessonChange,   Leaving::SameLessonReload,
                                 Leaving::FilterToggled, Leaving::WindowClosed,   Leaving::SentenceEdited,
                                 Leaving::PhraseAdded};

const char* NameOf(Way w) {
    constexpr const char* names[] = {"typed", "pasted", "dropped", "input-method commit", "set by the program"};
    return names[static_cast<int>(w)];
}
const char* NameOf(Leaving l) {
    constexpr const char* names[] = {"next button",
                                     "previous button",
                                     "Page Down",
                                     "Page Up",
                                     "Home",
                                     "automatic advance",
                                     "mode switch",
                                     "lesson change",
                                     "same lesson reloaded",
                                     "filter toggled",
                                     "window closed",
                                     "sentence edit dialog",
                                     "phrase dialog"};
    return names[static_cast<int>(l)];
}

struct Step {
    Way way;
    Leaving leaving;
    Box box;
    bool filtered;
};

// The button's caption, "show the full text", offers the way back, so seeing it means that the
// filter is on.
constexpr const char* kFilterOn = "显示全文";

// One window on the note lesson, with a second lesson to change to.
class NoteWindow {
public:
    // The second lesson is written before the window opens the note lesson, so that a change to it
    // finds a file. Playback is stopped so that nothing moves on before the first step.
    explicit NoteWindow(const std::vector<std::string>& notes) {
        w.fx.WriteDocument("\\Book\\英语口语8000句\\2.dat", testing_support::LessonText(2));
        w.OpenLessonText(testing_support::NoteLessonText(notes));
        w.StopPlayback();
    }
    bool Filtered() const { return m.form2.fullText.PointSen.Caption() == kFilterOn; }
    // A click only toggles, so it is sent only when the state differs. The assertion in this
    // helper ends the helper and not its caller; the test loop looks for failures after each step.
    void SetFilter(bool on) {
        if (Filtered() != on) m.form2.fullText.PointSen.RaiseClick();
        ASSERT_EQ(Filtered(), on);
    }
    void BackToTheNoteLesson() {
        if (m.LessonIndex != 1) w.d.ClickNode(m.course.TreeView1.NodeAt(2));
        ASSERT_EQ(m.LessonIndex, 1);
    }
    void InMode(int mode) {
        if (m.ModeIndex != mode) w.d.Click(m.tabs.TabImage[mode]);
        ASSERT_EQ(m.ModeIndex, mode);
    }
    void StandAt(int sentence) {
        m.CurrentSentence = sentence;
        m.presenter.ShowCurrentSen();
        w.StopPlayback();
    }
    // The sentence on screen as its record's number in the whole lesson.
    int WholeIndex(int shown) const { return Filtered() ? m.reading.KeySenCopyIndex(shown) : shown; }
    // Reads the file anew on each call, so it shows what was saved and not what the window still
    // holds.
    std::vector<std::string> FileNotes() const { return NotesOf(w.fx.ReadRecords(kNoteLessonPath)); }

    // Declared before m, which refers into it: members are initialised in this order.
    StudyWindow w{kNoteLessonSentences};
    app::MainForm& m = w.m;
};

// Keeps the notes the lesson should hold in notes_, changes one of them per step, and compares
// file and window with the whole list. A note that lands on the wrong sentence therefore shows up
// twice, as one missing and one too many.
class NoteBoxes {
public:
    explicit NoteBoxes(unsigned seed) : gen_(seed), notes_(testing_support::NoteLessonNotes()) { Open(); }

    void Run(const Step& s, int number) {
        SCOPED_TRACE(std::string(NameOf(s.way)) + " into the " + (s.box == Box::PopUp ? "pop-up" : "panel") +
                     " box, left by " + NameOf(s.leaving) + (s.filtered ? ", filter on" : ", filter off"));
        NoteWindow& n = *window_;
        app::MainForm& m = n.m;
        // The step before may have ended in another lesson, mode or filter state, so all three are
        // set again before a sentence is picked.
        n.BackToTheNoteLesson();
        n.SetFilter(s.filtered);
        n.InMode(modes::ModeSen);
        m.form2.content.AutoNextLesson.SetChecked(false);
        // Picked after the filter is set, because AllSenCount and the sentence numbers then refer
        // to what is on show.
        const int shown = PickSentence(s.leaving, m.AllSenCount);
        n.StandAt(shown);
        // Worked out before leaving, since some ways of leaving change the filter or the lesson
        // and the number on show would then mean another record.
        const int whole = n.WholeIndex(shown);
        ui::TextBox& box = s.box == Box::PopUp ? m.notePopup.AllNoteText : m.sentenceNote.SenNoteText;
        if (s.box == Box::PopUp) {
            m.form2.Entry("WordSetAll").RaiseClick();
            ASSERT_TRUE(m.contentElements.NotePicture().Visible());
        }
        const std::string note = Bring(s.way, box, m, n, number);
        // Recorded before the step leaves the box, because a closed window is checked and reopened
        // from this list.
        notes_[static_cast<size_t>(whole)] = note;
        Leave(s.leaving, n);
        // With the window closed only the file is compared, and this has to come before Open,
        // which writes the lesson again from notes_. Open also destroys the window that n, m and
        // box refer to, so the step returns at once.
        if (s.leaving == Leaving::WindowClosed) {
            EXPECT_EQ(n.FileNotes(), notes_);
            Open();
            return;
        }
        Check(*window_, whole, note);
    }

private:
    void Open() {
        // Destroys the old window first; assigning the new one directly would build it while the
        // old one still existed.
        window_.reset();
        window_ = std::make_unique<NoteWindow>(notes_);
    }
    // Both ends are included, and from must not exceed to. A step forward therefore needs at least
    // two sentences on show, under the filter as well.
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(gen_); }
    // A sentence the step can leave: not the last before a step forward, not the first before one back.
    int PickSentence(Leaving l, int count) {
        switch (l) {
            case Leaving::NextButton:
            case Leaving::PageDown:
            case Leaving::AutomaticAdvance: return Pick(1, count - 1);
            case Leaving::PreviousButton:
            case Leaving::PageUp:
            case Leaving::Home: return Pick(2, count);
            default: return Pick(1, count);
        }
    }
    // The note of step `number`, brought into the box the step's way, over what it held.
    std::string Bring(Way way, ui::TextBox& box, app::MainForm& m, NoteWindow& n, int number) {
        // With everything selected, the text that follows replaces the old note instead of being
        // inserted into it.
        const auto selectAll = [&] {
            box.SetSelStart(0);
            box.SetSelLength(static_cast<int>(box.Text().size()));
        };
        switch (way) {
            case Way::Typed: {
                // Keys only make Latin letters; the step's number is spelt in them.
                std::string letters = "note";
                // Writes the number in base 26, lowest digit first, with a for 0. Step 1 gives
                // "noteb", step 26 "noteab" and step 27 "notebb", so no two steps of a run type
                // the same note.
                for (int k = number; k > 0; k /= 26) letters += static_cast<char>('a' + k % 26);
                n.w.d.Click(box);
                selectAll();
                // Letter keys are named by their capitals, so "n" is pressed as the key N while
                // the box is expected to receive the small letter.
                for (const char c : letters) n.w.d.PressKey(m, c - 'a' + 'A');
                return letters;
            }
            case Way::Pasted: {
                const std::string text = "粘贴" + std::to_string(number);
                n.w.d.Click(box);
                selectAll();
                box.SetSelText(text);
                return text;
            }
            case Way::Dropped: {
                // Dropped from another window: the box never had the focus.
                const std::string text = "拖放" + std::to_string(number);
                selectAll();
                box.SetSelText(text);
                return text;
            }
            case Way::InputMethod: {
                const std::string text = "输入" + std::to_string(number);
                n.w.d.Click(box);
                selectAll();
                n.w.d.Type(m, text);
                return text;
            }
            case Way::SetByProgram: {
                const std::string text = "程序" + std::to_string(number);
                // Replaces the whole text without a click or a selection, so the box gets neither
                // focus nor key events from this step.
                box.SetText(text);
                return text;
            }
        }
        return {};
    }
    void Leave(Leaving l, NoteWindow& n) {
        app::MainForm& m = n.m;
        ui::Driver& d = n.w.d;
        // Kept so that the checks at the end can tell whether the step really moved.
        const int from = m.CurrentSentence;
        switch (l) {
            case Leaving::NextButton: d.Click(m.sentenceSteps.SenNextCommand); break;
            case Leaving::PreviousButton: d.Click(m.sentenceSteps.SenBackCommand); break;
            case Leaving::PageDown: d.PressKey(m, ui::key::PageDown); break;
            case Leaving::PageUp: d.PressKey(m, ui::key::PageUp); break;
            case Leaving::Home: d.PressKey(m, ui::key::Home); break;
            case Leaving::AutomaticAdvance: {
                m.modes.SenReadCount = 1;
                m.reading.PlayMode = 1;
                m.audio.TM14 = "0";
                m.form2.sentenceStudy.SenReadTimeSet.Click(0);  // "无间隔"
                m.audio.SenPlaySound();
                // Moves the clock on by 10 at a time and stops as soon as the sentence changes, so
                // that one advance is tested and not several. If nothing has moved by 5000, the
                // check after the switch reports it.
                for (int t = 0; t < 5000 && m.CurrentSentence == from; t += 10) d.Advance(10);
                n.w.StopPlayback();
                m.reading.PlayMode = 0;
                break;
            }
            // Run has put the window into ModeSen, so this is a real change; InMode does not click
            // when the mode is already set.
            case Leaving::ModeSwitch: n.InMode(modes::ModeAll); break;
            case Leaving::LessonChange: d.ClickNode(m.course.TreeView1.NodeAt(3)); break;
            case Leaving::SameLessonReload: m.form2.fonts.SenSize[3].RaiseClick(); break;
            // Run has already set the filter to the step's state, so the two variants of the step
            // cover switching it on and switching it off.
            case Leaving::FilterToggled: m.form2.fullText.PointSen.RaiseClick(); break;
            case Leaving::WindowClosed: m.ExitCommand_Click(); break;
            // The dialogs rewrite the sentence's record and reload the lesson (both refuse
            // under the filter).
            case Leaving::SentenceEdited:
                // When the filter makes the dialog refuse, the note still has to reach the file,
                // as Check expects it there all the same.
                m.form2.editing.SenEdit[0].RaiseClick();
                m.editing.Form6().Command1.RaiseClick();
                break;
            case Leaving::PhraseAdded: {
                m.editing.ShowAddPhrase();
                editing::PhraseForm& phrase = m.editing.Form13();
                // Its first two words ("Say word") become the phrase.
                const std::string english = phrase.Text4.Text();
                // Finds the second space: in "Say word one" it is at index 8, which makes the text
                // "[Say word] one". The sentence needs two spaces, as substr throws when the
                // position is npos.
                const size_t cut = english.find(' ', english.find(' ') + 1);
                phrase.Text4.SetText("[" + english.substr(0, cut) + "]" + english.substr(cut));
                phrase.Command3.RaiseClick();
                break;
            }
        }
        // Without these two checks a click that did nothing would go unnoticed, and the step would
        // pass without having left the sentence.
        if (l <= Leaving::AutomaticAdvance) EXPECT_NE(m.CurrentSentence, from) << "the step did not leave the sentence";
        if (l == Leaving::LessonChange) EXPECT_EQ(m.LessonIndex, 2);
    }
    // The file holds every note as the steps left them, and so does the panel once the
    // whole lesson is shown again.
    void Check(NoteWindow& n, int whole, const std::string& note) {
        // The file is read first, before Check changes lesson, filter or mode. Those moves are
        // ways of leaving too and could save a note that the step itself had failed to save.
        EXPECT_EQ(n.FileNotes(), notes_);
        n.BackToTheNoteLesson();
        n.SetFilter(false);
        n.InMode(modes::ModeSen);
        ASSERT_EQ(n.m.AllSenCount, kNoteLessonSentences);
        EXPECT_EQ(NotesOf(Records(n.m)), notes_);
        // With the filter off, the number on show is the number in the whole lesson, so whole can
        // be used directly.
        n.StandAt(whole);
        EXPECT_EQ(n.m.sentenceNote.SenNoteText.Text(), note);
    }
    static std::vector<std::string> Records(const app::MainForm& m) {
        std::vector<std::string> records;
        // Labels are read from index 1, the number of the first sentence.
        for (int i = 1; i <= m.AllSenCount; ++i) records.push_back(m.lessonRecords.BasicLabel[i].Caption());
        return records;
    }

    std::mt19937 gen_;
    std::vector<std::string> notes_;
    std::unique_ptr<NoteWindow> window_;
};

TEST(NoteBoxes, EveryWayInTimesEveryWayOutKeepsTheNoteOnItsOwnSentence) {
    // Five ways, thirteen leavings, two boxes and two filter states make 260 steps.
    std::vector<Step> all;
    for (const Way way : kWays)
        for (const Leaving leaving : kLeavings)
            for (const Box box : {Box::SentencePanel, Box::PopUp})
                for (const bool filtered : {false, true}) all.push_back({way, leaving, box, filtered});
    for (const unsigned seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Shuffles a copy, so that each seed starts from the same list. The order has its own
        // generator, apart from the one that picks sentences in NoteBoxes.
        std::vector<Step> steps = all;
        std::mt19937 order(seed);
        std::shuffle(steps.begin(), steps.end(), order);
        NoteBoxes run(seed);
        for (size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            // Numbers start at 1 and differ within a run, so a note left over from an earlier step
            // cannot pass for the new one.
            run.Run(steps[i], static_cast<int>(i) + 1);
            // Later steps build on the same window and the same list of notes, so going on after a
            // failure would only repeat it under other names.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace note_boxes_test
}  // namespace content
