/*
 * Drives the main window through one study mode by clicks, keys and typed text, audits the screen
 * at each stop and returns what is wrong as lines of text. Walk enters the mode, checks that it
 * opened, tries the input boxes of its panel and then runs the list of Steps made for that mode. A
 * Step acts through the AuditActor, may then check that something appeared, and is followed by an
 * audit. Right answers are read from the captions of the live form, so no lesson text is fixed
 * here. The steps share that one form, and each starts from the state the one before it left, so
 * their order matters.
 */
#include "support/audit_walk.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/controls/course.h"
#include "app/controls/spoken_text.h"
#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "base/number.h"
#include "content/content_elements.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/reverse_row_controls.h"
#include "dictation/spelling_row_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/word_study_button_controls.h"
#include "menus/shared_lists.h"
#include "modes/mode_table.h"
#include "modes/modes_elements.h"
#include "practice/face.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_row_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/recall_button_controls.h"
#include "practice/recall_row_controls.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_chinese_check_controls.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/sentence_row_controls.h"
#include "support/screen_audit.h"
#include "ui/rich_text_box.h"
#include "ui/text_box.h"
#include "ui/types.h"

namespace testing_support {
namespace {

// One action of the walk. `what` goes into the findings and is also the key by which Brief picks
// its steps, so changing a text can take a step out of the brief walk.
struct Step {
    const char* what;
    std::function<void()> act;
    // What the step must bring on the screen; empty when it shows, else what is missing.
    std::function<std::string()> expect = {};
};

// Whether any of `labels` shows a text the learner can see.
bool AnyShowsText(const ui::ControlArray<ui::Label>& labels) {
    // UBound is itself a valid index and the array may have gaps, so the loop runs up to and
    // including it and asks Exists before touching an element.
    for (int k = 0; k <= labels.UBound(); ++k)
        if (labels.Exists(k) && labels[k].IsShown() && !labels[k].Caption().empty()) return true;
    return false;
}

std::string CaptionAt(const ui::ControlArray<ui::Label>& labels, int k) {
    // An index without a label gives an empty text, so a step that types the caption then types
    // nothing from it instead of reaching for a missing element.
    return labels.Exists(k) ? labels[k].Caption() : std::string();
}

// The word with its first letter changed: as long as the word, and wrong from its start.
std::string Misspelt(std::string word) {
    // "cat" becomes "zat". A word that already starts with z or Z gets q instead, since a z there
    // could leave it right: "zebra" becomes "qebra". An empty word stays empty.
    if (!word.empty()) word[0] = word[0] == 'z' || word[0] == 'Z' ? 'q' : 'z';
    return word;
}

// The number of the last sentence as the window shows it, read afresh at each call because it
// depends on the lesson that is loaded.
int LastSentence(const app::MainForm& m) { return static_cast<int>(base::Val(m.course.SenCountLabel.Caption())); }

// Builds the steps of a mode and holds the actions they share. The lambdas it hands out capture
// `this`, so a Steps object must outlive the lists it returns; Walk keeps it as a local until its
// last step has run.
class Steps {
public:
    Steps(app::MainForm& form, AuditActor& actor) : m(form), a(actor) {}

    // Opens a mode in one of three ways: the mini player by its link, a dictation sub-mode by a
    // tab and then a menu item, and the others by their own tab. It doesn't check the outcome;
    // Walk compares ModeIndex afterwards.
    void Enter(int mode) {
        if (mode == modes::ModeMini) a.Click(m.windowLayout.MiniLabel, ui::button::Left);
        else if (const int subMode = DictationSubMode(mode); subMode >= 0) {
            // The one dictation tab opens the sub-mode last chosen; the panel's settings
            // menu chooses the others.
            for (int tab : {modes::ModeWriteWord, modes::ModeWrite, modes::ModeBack})
                if (m.tabs.TabImage[tab].IsShown()) {
                    a.Click(m.tabs.TabImage[tab], ui::button::Left);
                    // One tab is enough, since the menu item below picks the sub-mode whichever of
                    // the three tabs was on show.
                    break;
                }
            a.Wait(300);
            dictation::DictationMenusOf(m.form2).PenWriteModeSet.Click(subMode);
        } else a.Click(m.tabs.TabImage[mode], ui::button::Left);
        a.Wait(1200);
    }

    // The steps run in the order listed and lean on each other: a wrong answer comes before the
    // right one, and in the dictation modes practice mode is chosen again last, so that the walk
    // doesn't leave the panel in test mode.
    std::vector<Step> Of(int mode) {
        switch (mode) {
            case modes::ModeWriteWord:
                return {{"a wrong letter", Wrong()},
                        {"a wrong word",
                         [this] {
                             // The step before this one typed letters into the same box, so it is
                             // emptied first; otherwise the misspelt word would be added to them.
                             Clear(m.wordDictation.WriteWordText);
                             a.Type(Misspelt(CaptionAt(m.wordDictationRow.WriteWordLabel, m.presenter.WriteWordIndex)));
                             a.Wait(300);
                         },
                         [this] {
                             return m.dictationElements.WriteWrongTip().IsShown()
                                        ? std::string()
                                        : std::string("no tip says the word is wrong");
                         }},
                        {"a right word",
                         [this] {
                             // Removes the misspelt word of the step before, so that the box holds
                             // the right word alone.
                             Clear(m.wordDictation.WriteWordText);
                             a.Type(CaptionAt(m.wordDictationRow.WriteWordLabel, m.presenter.WriteWordIndex));
                         }},
                        {"a hint", Hint()},
                        {"the last sentence", Last()},
                        TestMode(),
                        TestModeEntered(),
                        PracticeMode()};
            case modes::ModeWrite:
                return {{"a wrong sentence", Wrong()},
                        {"a right sentence",
                         [this] {
                             Key(ui::key::F12);
                             a.Type(m.spokenText.SenEnglishTextLabel.Caption());
                             Key(ui::key::Return);
                         },
                         [this] {
                             return m.dictationElements.PenSenRightTip().IsShown()
                                        ? std::string()
                                        : std::string("no banner says the sentence is right");
                         }},
                        {"a hint", [this] { Key(ui::key::F10); }},
                        {"the last sentence", Last()},
                        TestMode(),
                        TestModeEntered(),
                        PracticeMode()};
            case modes::ModeBack:
                return {
                    {"a wrong word", Wrong()},
                    {"a right word", [this] { a.Type(CaptionAt(m.wordRows.SenWordLabel, 1) + " "); }},
                    {"a hint", Hint()},
                    {"the whole sentence",
                     [this] {
                         // Runs through the label indexes of the sentence and types only the words
                         // whose MousePointer is 99, the same test FirstWord uses. Each word is
                         // followed by a blank, as in the step for a single right word.
                         for (int k = 1; k <= m.presenter.SenWordCount; ++k)
                             if (m.wordRows.SenWordLabel.Exists(k) && m.wordRows.SenWordLabel[k].MousePointer() == 99)
                                 a.Type(m.wordRows.SenWordLabel[k].Caption() + " ");
                         a.Wait(300);
                     }},
                    {"the last sentence", Last()},
                    TestMode(),
                    TestModeEntered(),
                    PracticeMode()};
            case modes::ModeCurrentWord:
                return {FirstWordTip(m.keyWordButtons.Command1, m.keyWordButtons.Command6),
                        {"a wrong word", Wrong()},
                        {"a right word",
                         [this] { a.Type(CaptionAt(m.wordRows.SenWordLabel, m.fillin.CurrentWriteIndex)); }},
                        {"a hint", Hint(),
                         [this] {
                             return AnyShowsText(m.fillInHints.CurrentWordTextLabel)
                                        ? std::string()
                                        : std::string("the hint row shows no hint");
                         }},
                        {"the last sentence", Last()}};
            case modes::ModeVoice:
                return {FirstWordTip(m.wordStudyButtons.VoiceModeCommand[2], m.wordStudyButtons.VoiceModeCommand[0]),
                        {"a wrong copy", Wrong()},
                        {"a right copy", [this] { a.Type(m.fillInElements.RecordCurrentWordLabel().Caption() + " "); }},
                        {"the last sentence", Last()}};
            case modes::ModeOrder:
                return {{"a wrong choice", [this] { OrderChoice(false); }},
                        {"every right choice",
                         [this] {
                             // The loop body is empty because OrderChoice does the click in the
                             // condition and returns false once no fitting choice is left. The
                             // limit of 80 ends the loop even if the choices never run out.
                             for (int guard = 0; guard < 80 && OrderChoice(true); ++guard) {
                             }
                         }},
                        {"the last sentence", Last()}};
            case modes::ModeClick:
                return {{"a hint", [this] { ClickFirstWord(m.recallRow.ClickWordLabel, ui::button::Right); }},
                        {"the whole sentence",
                         [this] {
                             if (ui::Control* word = FirstWord(m.recallRow.ClickWordLabel)) a.DblClick(*word);
                             a.Wait(300);
                         }},
                        {"the last sentence", Last()}};
            case modes::ModeSen:
                return {{"a word looked up", [this] { ClickFirstWord(m.wordRows.SenWordLabel, ui::button::Left); }},
                        {"the next sentence", [this] { Key(ui::key::PageDown); }},
                        {"the last sentence", Last()}};
            case modes::ModeAll:
                return {
                    {"a word clicked", [this] { ClickFirstPageWord(); }},
                    {"a second word clicked", [this] { ClickFirstPageWord(); }},
                    {"the Chinese lines hidden",
                     [this] {
                         // The check switches: a walk that finds them hidden leaves them so.
                         if (base::Val(m.reading.AllChineseCheck) != 0)
                             a.Click(m.fullTextChineseCheck.AllChineseCheckLabel, ui::button::Left);
                         a.Wait(300);
                     }},
                    {"a word double-clicked",
                     [this] {
                         // The word is looked up once, so the click and the double click land on
                         // the same label.
                         if (ui::Control* word = FirstPageWord()) {
                             a.Click(*word, ui::button::Left);
                             a.DblClick(*word);
                         }
                         a.Wait(300);
                     },
                     [this] {
                         return m.fullTextPage.AllChineseTip.IsShown()
                                    ? std::string()
                                    : std::string("no pop-up shows the sentence's Chinese");
                     }},
                    {kWordPanelStep, [this] { RightClickFirstPageWord(); }, [this] { return WordPanelShowsItsWord(); }},
                    {"the meaning editor opened",
                     [this] {
                         // The word panel of a right-clicked word, its menu's "修改词义".
                         RightClickFirstPageWord();
                         dictionary::DictionaryMenusOf(m.form2).EditSet.Click(kEditMeaningItem);
                         a.Wait(300);
                     },
                     [this] {
                         return m.dictionaryElements.WordChineseEditText().IsShown()
                                    ? std::string()
                                    : std::string("the meaning editor never showed");
                     }},
                    {"the meaning stored",
                     [this] {
                         // The panel is closed by a direct call, not through the actor, so that it
                         // doesn't lie over the page in the steps that follow.
                         Key(ui::key::Return);
                         dictionary::HideWordPanel(m);
                     }},
                    {"the next sentence", [this] { Key(ui::key::PageDown); }},
                    {"the last sentence", Last()}};
            // Modes without a case of their own, such as ModeText and ModeMini among the audited
            // ones, get just the move to the next sentence and to the last.
            default: return {{"the next sentence", [this] { Key(ui::key::PageDown); }}, {"the last sentence", Last()}};
        }
    }

    // The steps that bring tips and pop-ups over the panel's texts, and the end-of-lesson tip.
    std::vector<Step> Brief(int mode) {
        static constexpr std::string_view kBriefSteps[] = {
            "the back-to-first tip", "the Chinese lines hidden", "a word double-clicked", kWordPanelStep,
            kTestModeStep,           kTestModeEnteredStep,       kPracticeModeStep};
        std::vector<Step> brief;
        // Steps are picked by their text, and those a mode doesn't have are simply absent. Of
        // returns a temporary list that lives until the loop ends, so its steps can be moved out.
        for (Step& s : Of(mode))
            if (std::find(std::begin(kBriefSteps), std::end(kBriefSteps), std::string_view(s.what)) !=
                std::end(kBriefSteps))
                brief.push_back(std::move(s));
        // The last sentence isn't among the picked texts, so it is added here once and always
        // comes at the end. In the dictation modes it thus follows the return to practice mode,
        // while in the full list it comes before test mode.
        brief.push_back({"the last sentence", Last()});
        return brief;
    }

    // At sentence 1 the mode's "上一句" is the twin that shows the first-sentence notice: it
    // is clicked, and the notice seen while it stands. False when the mode has no such twin.
    bool FirstSentenceNotice() {
        auto element = [](ui::ControlArray<ui::Button>& buttons, int k) {
            return buttons.Exists(k) ? &buttons[k] : nullptr;
        };
        // One candidate button for each panel that has such a twin. Array elements that don't
        // exist become null and are skipped, and the first one shown is clicked.
        ui::Button* const twins[] = {
            element(m.wordDictationButtons.WriteCommand, 9),  element(m.spellingRow.WriteModeCommand, 2),
            element(m.reverseRow.BackModeCommand, 6),         element(m.orderingRow.OrderModeCommand, 5),
            element(m.recallButtons.ClickWordModeCommand, 1), &m.sentenceRow.Command2};
        for (ui::Button* twin : twins)
            if (twin && twin->IsShown()) {
                a.Click(*twin, ui::button::Left);
                a.Wait(300);
                return true;
            }
        return false;
    }

    // The boxes the learner can type into in the mode's panel, in the window's order.
    std::vector<ui::Control*> Boxes() {
        std::vector<ui::Control*> boxes;
        const ui::PictureBox* panel = modes::Row(m.ModeIndex).panel(m);
        for (const auto& c : m.Controls()) {
            // Without a panel the result is empty. The panel is compared separately because Holds
            // looks only at the containers of a control and so doesn't count a control as lying in
            // itself.
            if (!c->IsShown() || !panel || (c.get() != panel && !Holds(*panel, *c))) continue;
            // A locked box or one with a hidden caret is left out, as it isn't one the learner
            // types into.
            if (const auto* box = dynamic_cast<const ui::TextBox*>(c.get());
                box && !box->Locked() && !box->CaretHidden())
                boxes.push_back(c.get());
            else if (const auto* rich = dynamic_cast<const ui::RichTextBox*>(c.get());
                     rich && !rich->Locked() && !rich->CaretHidden())
                boxes.push_back(c.get());
        }
        return boxes;
    }
    // Letters that reach from the top of the line to its foot, typed after a click into the box.
    void TypeInto(ui::Control& box) {
        // The click comes first because Type sends its characters to whatever holds the focus.
        a.Click(box, ui::button::Left);
        a.Wait(50);
        a.Type(kTallAndLowLetters);
        a.Wait(100);
    }
    void Empty(ui::Control& box) {
        // The text is read again after each Backspace, so the loop stops as soon as the box is
        // empty. It gives up after 80 presses, which keeps a box that doesn't react from hanging
        // the walk.
        for (int guard = 0; guard < 80 && !box.Text().empty(); ++guard) a.Key(ui::key::Back);
        a.Wait(50);
    }

private:
    static constexpr std::string_view kTallAndLowLetters = "Wgjy";
    static constexpr const char* kWordPanelStep = "a word's panel";
    static constexpr const char* kTestModeStep = "test mode chosen";
    static constexpr const char* kTestModeEnteredStep = "the mode entered again in test mode";
    static constexpr const char* kPracticeModeStep = "practice mode again";
    static constexpr int kPracticeItem = 0, kTestItem = 1;  // of the dictation panels' "听写模式" menu
    static constexpr int kEditMeaningItem = 0;              // "修改词义" of the word panel's edit menu

    static bool Holds(const ui::Control& outer, const ui::Control& c) {
        // Climbs the chain of containers, so a control nested several levels deep counts as held.
        for (const ui::Control* p = c.Container(); p; p = p->Container())
            if (p == &outer) return true;
        return false;
    }
    // Dictation's test mode chosen in the panel's settings menu, which shows the progress row
    // in word dictation's panel only; then the mode entered again, which shows it where the
    // mode has one (not free spelling); then practice again, as the walk found it.
    Step TestMode() {
        // ModeIndex is read when the check runs, not when the step is built, so the expectation
        // follows the mode that is open at that moment.
        return {kTestModeStep, [this] { ChooseTestOrPractice(kTestItem); },
                [this] { return ProgressRowShows(m.ModeIndex == modes::ModeWriteWord); }};
    }
    // Entering again goes through the same tab and menu clicks as the first entry. The row is then
    // expected in ModeWriteWord and ModeBack, but not in ModeWrite.
    Step TestModeEntered() {
        return {kTestModeEnteredStep, [this] { Enter(m.ModeIndex); },
                [this] { return ProgressRowShows(m.ModeIndex != modes::ModeWrite); }};
    }
    // Serves both directions: a row that is missing and a row that shows where it shouldn't are
    // each reported. An empty text means the row is as expected.
    std::string ProgressRowShows(bool expected) const {
        if (m.dictationElements.TestProgressPicture().IsShown() == expected) return {};
        return std::string("the progress row ") + (expected ? "does not show" : "shows");
    }
    Step PracticeMode() {
        return {kPracticeModeStep, [this] { ChooseTestOrPractice(kPracticeItem); }};
    }
    // ModeBack has a menu of its own for this choice, and the other dictation modes share
    // PenStudySet. The item numbers are the same in both.
    void ChooseTestOrPractice(int item) {
        (m.ModeIndex == modes::ModeBack ? dictation::DictationMenusOf(m.form2).BackTestSet
                                        : dictation::DictationMenusOf(m.form2).PenStudySet)
            .Click(item);
        a.Wait(300);
    }
    // Backspace until the input box is empty.
    void Clear(ui::TextBox& box) { Empty(box); }
    void Key(int key) {
        a.Key(key);
        a.Wait(300);
    }
    // The same two letters and Return serve as the wrong answer in several modes. What they leave
    // in a box is for the next step to clear where that matters.
    std::function<void()> Wrong() {
        return [this] {
            a.Type("zq");
            Key(ui::key::Return);
        };
    }
    // Presses both hint keys one after the other, with a pause after each, so the audit that
    // follows sees the screen after the second.
    std::function<void()> Hint() {
        return [this] {
            Key(ui::key::F1);
            Key(ui::key::F2);
        };
    }
    // The last word reached by "下一词", the pointer then on its twin "首词", which shows the tip
    // that tells how to go back to the first.
    // The tip stands just under that twin: the last word's step shows it there at once.
    Step FirstWordTip(ui::Button& next, ui::Button& first) {
        // The lambdas bind to the two buttons themselves, which belong to the form, so the step
        // can run long after this call has returned.
        return {"the back-to-first tip",
                [this, &next, &first] {
                    // Stops when the twin appears, when the next button is hidden or disabled, or
                    // after 40 clicks. A lesson sentence with a single word may therefore need no
                    // click at all.
                    for (int guard = 0; guard < 40 && next.IsShown() && next.Enabled() && !first.IsShown(); ++guard) {
                        a.Click(next, ui::button::Left);
                        a.Wait(100);
                    }
                    // The pointer is moved only if the tip isn't up already, and only onto a twin
                    // that can be used.
                    if (!m.contentElements.BackToFirstTip().IsShown() && first.IsShown() && first.Enabled())
                        a.Hover(first);
                    a.Wait(100);
                },
                [this, &first] { return TipUnder(first); }};
    }
    std::string TipUnder(const ui::Button& first) const {
        const ui::PictureBox& tip = m.contentElements.BackToFirstTip();
        // Parked above the window the tip stays out of view: the twin reads "首词" and says what
        // it does. A tip shown stands under the twin.
        if (!first.IsShown() || !tip.IsShown() || tip.Top() < 0) return {};
        // One pixel in the form's units, which is 15 at a DpiRatio of 1. It serves as the
        // tolerance of the checks below.
        const double px = 15 * m.DpiRatio;
        const ui::Point at = first.FormPosition(), tipAt = tip.FormPosition();
        // The tip must start one pixel below the twin's lower edge and reach across its whole
        // width, each within a pixel. With DpiRatio 1, a twin at 2000,3000 that is 900 wide and
        // 450 high wants a tip top between 3450 and 3480, a left edge of at most 2015 and a right
        // edge of at least 2885.
        const bool under = std::abs(tipAt.Y - (at.Y + first.Height() + 15 * m.DpiRatio)) <= px &&
                           tipAt.X <= at.X + px && tipAt.X + tip.Width() >= at.X + first.Width() - px;
        if (under) return {};
        return "the back-to-first tip stands at " + std::to_string(int(tipAt.X)) + "," + std::to_string(int(tipAt.Y)) +
               ", not under " + first.Path() + " \"" + first.Caption() + "\" at " + std::to_string(int(at.X)) + "," +
               std::to_string(int(at.Y));
    }
    // The last sentence, seen while its end-of-lesson tip still shows.
    std::function<void()> Last() {
        return [this] {
            // Pages down one sentence at a time and reads both numbers again before each key. At
            // the last sentence already, it presses nothing; the limit of 400 ends the loop if the
            // lesson stops moving.
            for (int k = 0; k < 400 && m.CurrentSentence < LastSentence(m); ++k) Key(ui::key::PageDown);
        };
    }
    // The page's first shown word (a token that begins with a letter).
    ui::Control* FirstPageWord() {
        for (int k = 1; k <= m.fullTextWords.AllWordTextLabel.UBound(); ++k) {
            if (!m.fullTextWords.AllWordTextLabel.Exists(k) || !m.fullTextWords.AllWordTextLabel[k].IsShown()) continue;
            const std::string& text = m.fullTextWords.AllWordTextLabel[k].Caption();
            // The cast is needed because isalpha is undefined for negative values, which the bytes
            // of Chinese text can be where char is signed. Tokens that start with a digit or a
            // mark are passed over.
            if (!text.empty() && std::isalpha(static_cast<unsigned char>(text[0])))
                return &m.fullTextWords.AllWordTextLabel[k];
        }
        return nullptr;
    }
    void ClickFirstPageWord() {
        // On a page without a word nothing is clicked and the step only waits, so it is the step's
        // check, where it has one, that reports the gap.
        if (ui::Control* word = FirstPageWord()) a.Click(*word, ui::button::Left);
        a.Wait(300);
    }
    void RightClickFirstPageWord() {
        if (ui::Control* word = FirstPageWord()) a.Click(*word, ui::button::Right);
        a.Wait(300);
    }
    // The word panel lies whole in the window with its headword, phonetic (empty for a word
    // the dictionary has none for), meaning and menu drawn; empty when so, else what is wrong.
    std::string WordPanelShowsItsWord() const {
        // The findings of the panel's own audit come first and the missing parts are appended, so
        // one report can name several faults.
        std::string wrong = AuditReport(AuditPanel(m, m.wordPanel.WordPicture));
        // `drawn` tells whether a part has something to show. It is fixed to true for the
        // phonetic, whose text may rightly be empty, so that label only has to be visible.
        const struct {
            const ui::Control& c;
            bool drawn;
        } parts[] = {{m.wordPanel.WordEnglishTextLabel, !m.wordPanel.WordEnglishTextLabel.Caption().empty()},
                     {m.wordPanel.WordPronTextLabel, true},
                     {m.wordPanel.WordMoreImage, !m.wordPanel.WordMoreImage.Picture().empty()}};
        for (const auto& p : parts)
            if (!p.c.IsShown() || !p.drawn) wrong += "  " + p.c.Path() + " is not drawn\n";
        if (!AnyShowsText(m.wordPanel.Label5)) wrong += "  the panel shows no meaning\n";
        return wrong.empty() ? wrong : "the word panel is not drawn whole:\n" + wrong;
    }
    ui::Control* FirstWord(ui::ControlArray<ui::Label>& words) {
        // Word labels count from 1 to SenWordCount. A label is taken only if it is shown and its
        // MousePointer is 99; null means that no word qualifies.
        for (int k = 1; k <= m.presenter.SenWordCount; ++k)
            if (words.Exists(k) && words[k].IsShown() && words[k].MousePointer() == 99) return &words[k];
        return nullptr;
    }
    void ClickFirstWord(ui::ControlArray<ui::Label>& words, int button) {
        if (ui::Control* word = FirstWord(words)) a.Click(*word, button);
        a.Wait(300);
    }
    // Clicks the choice that fills the next slot (right) or another one; false when none.
    bool OrderChoice(bool right) {
        // The word wanted next is read from the slot that is to be filled, so it has to be read
        // again for each click.
        const std::string next = CaptionAt(m.orderingSlots.OrderLabel, m.practice.OrderNextWord);
        for (int k = 1; k <= m.presenter.BlankCount; ++k) {
            ui::Label& choice = m.orderingChoices.ShowClickLabel[k];
            // One comparison serves both wishes. If "the" comes next, a choice "the" passes when
            // `right` is true and "cat" passes when it is false. Choices are told apart by caption
            // alone, so of two equal words the first one shown is taken.
            if (choice.IsShown() && (choice.Caption() == next) == right) {
                a.Click(choice, ui::button::Left);
                a.Wait(50);
                return true;
            }
        }
        return false;
    }

    app::MainForm& m;
    AuditActor& a;
};

}  // namespace

void EnterMode(app::MainForm& m, AuditActor& actor, int mode) { Steps(m, actor).Enter(mode); }

// Enter relies on the -1 to tell dictation from the other modes. A mode whose writeMode is 0 is
// turned away before the menu is searched; for the rest, the position in the shared sub-mode list
// is the number of the menu item.
int DictationSubMode(int mode) {
    if (modes::Row(mode).dictation.writeMode == 0) return -1;
    for (int item = 0; item < 3; ++item)
        if (menus::ValueAt(menus::SharedList::SubModes, item) == mode) return item;
    return -1;
}

std::vector<int> AuditedModes() {
    return {modes::ModeAll,   modes::ModeSen,   modes::ModeText,  modes::ModeWriteWord,
            modes::ModeVoice, modes::ModeWrite, modes::ModeClick, modes::ModeCurrentWord,
            modes::ModeOrder, modes::ModeBack,  modes::ModeMini};
}

namespace {

// Walks the steps of mode `mode` from its entry, all of them or the brief ones.
std::vector<std::string> Walk(app::MainForm& m, AuditActor& actor, int mode, const std::string& state,
                              const AuditStop& stop, bool brief) {
    // Collects the findings of the whole walk. Apart from a mode that doesn't open, a fault is
    // noted and the walk goes on, so one run can report many.
    std::vector<std::string> findings;
    const std::string at = state + ", mode " + std::to_string(mode);
    // Notes what the audit finds under the place where the walk stands, then calls `stop` if one
    // was given, while the screen is still in that state.
    auto audit = [&](const std::string& where) {
        for (const std::string& f : AuditScreen(m)) findings.push_back(where + ": " + f);
        if (stop) stop(where);
    };
    Steps steps(m, actor);
    steps.Enter(mode);
    // If another mode is showing, the steps would act on the wrong panel and produce misleading
    // findings, so the walk ends here with this single one.
    if (m.ModeIndex != mode) {
        findings.push_back(at + ": the mode never opened (mode " + std::to_string(m.ModeIndex) + " shows)");
        return findings;
    }
    audit(at + ", the lesson loaded");
    // Each box is audited with text in it and emptied before the next one is tried, so that the
    // steps don't start with these letters in the way.
    for (ui::Control* box : steps.Boxes()) {
        steps.TypeInto(*box);
        audit(at + ", text typed into " + box->Path());
        steps.Empty(*box);
    }
    // The step's own check runs straight after the action and before the audit, so a missing tip
    // is noted ahead of the layout findings for the same step.
    auto run = [&](const Step& s) {
        s.act();
        if (s.expect)
            if (const std::string missing = s.expect(); !missing.empty())
                findings.push_back(at + ", " + s.what + ": " + missing);
        audit(at + ", " + s.what);
    };
    // The brief walk leaves out the first-sentence notice but does share the entry and the typing
    // into the boxes above.
    if (brief) {
        for (const Step& s : steps.Brief(mode)) run(s);
        return findings;
    }
    // This has to come before the steps, because they page on to the last sentence and the notice
    // belongs to the first. A mode without such a button skips it without a finding.
    if (steps.FirstSentenceNotice()) {
        if (!m.modesElements.FirstSenNotice().IsShown())
            findings.push_back(at + ": the first-sentence notice never showed");
        audit(at + ", the first-sentence notice");
        actor.Wait(1000);  // until it has gone again
    }
    for (const Step& s : steps.Of(mode)) run(s);
    return findings;
}

}  // namespace

std::vector<std::string> WalkMode(app::MainForm& m, AuditActor& actor, int mode, const std::string& state,
                                  const AuditStop& stop) {
    return Walk(m, actor, mode, state, stop, false);
}

std::vector<std::string> WalkModeBriefly(app::MainForm& m, AuditActor& actor, int mode, const std::string& state,
                                         const AuditStop& stop) {
    return Walk(m, actor, mode, state, stop, true);
}

}  // namespace testing_support
