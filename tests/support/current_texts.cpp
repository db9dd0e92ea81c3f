/*
 * Compares the captions shown in the visible windows with the lesson records and the course tree.
 * Learn gathers marks and titles over several calls and forgets none; Foreign works out the
 * current ones afresh and reports what was learned but is not current. A text from a lesson no
 * longer in memory is therefore noticed only if Learn ran while that lesson was loaded.
 */
#include "support/current_texts.h"

#include <string_view>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "modes/mode_table.h"
#include "practice/translation_page_controls.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"

namespace testing_support {

namespace {

bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The length of the UTF-8 sequence at text[i] when it is a CJK ideograph (U+4E00..U+9FFF), else 0.
std::size_t IdeographAt(std::string_view text, std::size_t i) {
    if (i + 3 > text.size()) return 0;
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0xE4 || b0 > 0xE9) return 0;
    return 3;
}

// The words and Chinese runs of a text.
std::vector<std::string> MarksOf(std::string_view text) {
    std::vector<std::string> marks;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i;
        if (IsAsciiLetter(static_cast<unsigned char>(text[i]))) {
            while (end < text.size() && IsAsciiLetter(static_cast<unsigned char>(text[end]))) ++end;
            if (end - i >= 4) marks.emplace_back(text.substr(i, end - i));
        } else if (IdeographAt(text, i)) {
            while (end < text.size() && IdeographAt(text, end)) end += 3;
            if (end - i >= 6) marks.emplace_back(text.substr(i, end - i));
        } else {
            // Steps over one byte, so that the loop moves on; the later bytes of a longer UTF-8
            // character are neither letters nor lead bytes, so they start no mark.
            end = i + 1;
        }
        i = end;
    }
    return marks;
}

std::set<std::string> MarksOfRecords(const app::MainForm& m, int first, int last) {
    std::set<std::string> marks;
    // Both ends count, so the same number twice gives one sentence; a last below first gives an
    // empty set.
    for (int i = first; i <= last; ++i) {
        if (!m.lessonRecords.BasicLabel.Exists(i)) continue;
        for (std::string& mark : MarksOf(m.lessonRecords.BasicLabel[i].Caption())) marks.insert(std::move(mark));
    }
    return marks;
}

bool Within(const ui::Control& c, const ui::Control& container) {
    // Starts at the control itself, so a container lies within itself.
    for (const ui::Control* p = &c; p; p = p->Container())
        if (p == &container) return true;
    return false;
}

// The full-text page and the translation rows show every sentence of the lesson; the
// double-click pop-up on the page shows one.
bool ShowsWholeLesson(const app::MainForm& m, const ui::Control& c) {
    // Tested before the page, so that the pop-up is held to one sentence even where it lies inside
    // the page.
    if (Within(c, m.fullTextPage.AllChineseTip)) return false;
    return Within(c, m.fullTextView.AllWordMainPicture) || Within(c, m.translationPage.MainPicture);
}

std::string CurrentTitle(const app::MainForm& m) {
    const ui::TreeView& tree = m.course.TreeView1;
    // Nodes count from 1; an index outside the tree gives an empty title.
    return m.NodeIndex >= 1 && m.NodeIndex <= tree.NodeCount() ? tree.NodeAt(m.NodeIndex).Text() : "";
}

}  // namespace

void CurrentTexts::Learn(const app::MainForm& m) {
    const std::set<std::string> lesson = MarksOfRecords(m, 1, m.AllSenCount);
    marks_.insert(lesson.begin(), lesson.end());
    if (const std::string title = CurrentTitle(m); !title.empty()) titles_.insert(title);
}

std::vector<std::string> CurrentTexts::Foreign(app::MainForm& m) const {
    std::vector<std::string> found;
    const std::set<std::string> sentence = MarksOfRecords(m, m.CurrentSentence, m.CurrentSentence);
    const std::set<std::string> lesson = MarksOfRecords(m, 1, m.AllSenCount);
    const std::string title = CurrentTitle(m);
    const std::string at = " (sentence " + std::to_string(m.CurrentSentence) + " of " + std::to_string(m.AllSenCount) +
                           ", lesson \"" + title + "\")";
    for (const ui::Form* form : m.Env().Forms()) {
        if (!form->Visible()) continue;
        for (const auto& owned : form->Controls()) {
            const ui::Control& c = *owned;
            if (c.kind() == ui::Kind::Menu || c.kind() == ui::Kind::TreeView || !c.IsShown()) continue;
            const std::string& text = c.Caption();
            if (text.empty()) continue;
            // With sentence 2 current, a word found only in sentence 3 is foreign on a practice
            // label but not on the full-text page.
            const std::set<std::string>& own = ShowsWholeLesson(m, c) ? lesson : sentence;
            const std::string where = form->Name() + "." + c.Path() + " shows \"" + text + "\"";
            for (const std::string& mark : MarksOf(text)) {
                // Marks never learned are passed over, so a button's fixed caption is not reported
                // unless it shares a word with a learned record.
                if (marks_.count(mark) && !own.count(mark)) {
                    found.push_back(where + ": \"" + mark + "\" is of another " +
                                    (lesson.count(mark) ? "sentence" : "lesson") + at);
                    // One foreign mark is enough for a text; the title check below may still add a
                    // line of its own.
                    break;
                }
            }
            for (const std::string& old : titles_) {
                // An old title contained in the current one is skipped: after "Unit 1" became
                // "Unit 12", every text with the new name also holds the old one.
                if (title.find(old) == std::string::npos && text.find(old) != std::string::npos) {
                    found.push_back(where + ": the title \"" + old + "\" is not the current one" + at);
                    break;
                }
            }
        }
    }
    // A mode may give no counter, and a hidden one is not checked.
    if (const ui::Label* counter = modes::Row(m.ModeIndex).positionLabel(m);
        counter && counter->IsShown()) {
        const std::string want = std::to_string(m.CurrentSentence) + " / " + std::to_string(m.AllSenCount);
        if (counter->Caption() != want)
            found.push_back(counter->Path() + " reads \"" + counter->Caption() + "\", not \"" + want + "\"" + at);
    }
    return found;
}

}  // namespace testing_support
