// The full-text page's three layouts: sentence by sentence with the Chinese lines,
// sentence by sentence in English only, and running text in paragraphs. The first two
// also size and stack the rows of translation practice from the page's line breaks.
#include <string_view>

#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "base/number.h"
#include "content/face.h"
#include "dictionary/face.h"
#include "practice/face.h"
#include "practice/translation_page_controls.h"
#include "reading/full_text_chinese_check_controls.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/reading.h"
#include "reading/row_wrap.h"

namespace reading {

namespace {

bool IsSentenceEnd(const ui::Label& l) { return !l.Caption().empty() && l.Caption().front() == '#'; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool StartsWithLetter(const ui::Label& l) { return !l.Caption().empty() && IsAsciiLetter(l.Caption().front()); }

bool EndsWithLetter(const ui::Label& l) { return !l.Caption().empty() && IsAsciiLetter(l.Caption().back()); }

double RightEdge(const ui::Control& c) { return c.Left() + c.Width(); }

// The note icon sits after the sentence's last token, over its trailing spaces.
double NoteIconLeft(const ui::Label& last, double r) {
    // Two trailing spaces are tested first, since such a caption also ends in one space. With the
    // right edge at 2000 and r = 1, the icon goes to 1865 for two spaces, 1955 for one and 2030
    // for none.
    const std::string_view caption = last.Caption();
    if (caption.size() >= 2 && caption.substr(caption.size() - 2) == "  ") return RightEdge(last) - 135 * r;
    if (!caption.empty() && caption.back() == ' ') return RightEdge(last) - 45 * r;
    return RightEdge(last) + 30 * r;
}

void Underline(ui::ControlArray<ui::Line>& lines, int n, const ui::Label& word) {
    if (!lines.Exists(n)) return;
    ui::Line& line = lines[n];
    const double under = word.Top() + word.Height();
    line.SetX1(word.Left());
    line.SetY1(under);
    line.SetX2(RightEdge(word));
    line.SetY2(under);
}

}  // namespace

void WrapToRow(ui::Label& label, double lineHeight, double rowWidth, double r) {
    // Auto-size comes first so that Width() is the unwrapped text's width. A label that fits, or a
    // row width of 0 or less, returns with auto-size still on; otherwise it is turned off so that
    // the height and width set below hold.
    label.SetAutoSize(true);
    if (rowWidth <= 0 || label.Width() <= rowWidth) return;
    label.SetAutoSize(false);
    const long long rows = base::WrapLineCount(label.Width(), rowWidth, r);
    label.SetHeight(static_cast<double>(rows) * lineHeight);
    label.SetWidth(rowWidth);
}

// The settings keep the value as text; any value but 0 shows the lines.
bool Inside::ChineseLinesShown() const { return base::Val(AllChineseCheck) != 0; }

bool Inside::IsRunningTextCourse() const {
    // A plain substring search, as the titles are listed; an empty title names no course.
    return !m.CurrentBook.empty() &&
           m.fullTextPage.AllTextStyleBooksLabel.Caption().find(m.CurrentBook) != std::string::npos;
}

void Inside::SetEnglishMode() {
    if (!ChineseLinesShown()) {
        m.fullTextChineseCheck.AllChineseCheckImage.SetPicture(
            m.programFolder.Resolve("\\Bitmap\\check_0.jpg").string());
        if (IsRunningTextCourse()) {
            // The sentence layout runs first because it sizes the translation rows, which
            // ShowTextMode leaves alone; ShowTextMode then moves the same word labels into
            // paragraphs.
            ShowEnglishChinese();
            ShowTextMode();
        } else {
            OnlyShowEnglish();
        }
        m.practice.PointToRest();
        return;
    }
    // Any non-zero value becomes exactly "1" before the layout runs, because LayOutTranslationRow
    // compares the text with "1" before it shows the horn.
    AllChineseCheck = std::string(1, '1');  // GCC 12 warns falsely on a literal here
    m.fullTextChineseCheck.AllChineseCheckImage.SetPicture(m.programFolder.Resolve("\\Bitmap\\check_1.jpg").string());
    ShowEnglishChinese();
    m.practice.PointToRest();
    m.fullTextPage.AllDblClickTip.SetVisible(false);
}

void Inside::ScrollPageToTop() {
    const double r = m.DpiRatio;
    // The page is laid out anew: the pop-up's place and the room it made are gone.
    m.fullTextPage.AllChineseTip.SetVisible(false);
    // The room is zeroed directly: GiveBackChinesePopUpRoom would shift controls and shorten the
    // page for positions that the new layout replaces.
    chinesePopUpRoom_ = 0;
    m.fullTextView.AllWordMainPicture.Move(0, 0);
    m.fullTextView.AllWordMainPicture.SetWidth(m.fullTextView.AllWordTextPicture.Width() - 300 * r);
    m.fullTextView.AllWordMoveImage.SetTop(255 * r);
}

void Inside::ShowEnglishChinese() { LayOutSentences(true); }

void Inside::OnlyShowEnglish() { LayOutSentences(false); }

// Walks the word labels once, placing each at the right edge of the one before, so label n depends
// on label n - 1 being in place. A label starting with '#' closes a sentence: it is hidden, its
// translation row is laid out from the lines just measured, and the next sentence starts below.
// With Chinese lines on, the Chinese label is placed between the two.
void Inside::LayOutSentences(bool chineseLines) {
    const double r = m.DpiRatio;
    auto& words = m.fullTextWords.AllWordTextLabel;
    FullTextMenuOf(m.form2).ShowIndex.SetEnabled(true);
    ScrollPageToTop();
    ui::Label& anchor = words[0];
    anchor.SetTop(140 * r);
    // The anchor's right edge, not its left, lands on 510 * r or 570 * r, so the first word starts
    // there whatever the anchor's width. Later lines take their left from words[1].
    anchor.SetLeft((ShowSenNum == 0 ? 510 : 570) * r - anchor.Width());
    if (chineseLines) {
        m.content.AllRowWidth =
            m.translationPage.MainPicture.Width() - m.lessonTexts.EnglishTextLabel[0].Left() - 60 * r;
    }
    for (int i = 1; i <= m.AllSenCount; ++i) m.lessonTexts.AllChineseLabel[i].SetVisible(false);
    // A lesson without sentences leaves an empty page.
    if (m.AllSenCount == 0 || m.AllWordCount == 0) {
        // Must return before the code below, which uses word 1 and the icon and number of sentence
        // 1.
        m.dictionary.SetWordTop();
        return;
    }

    // The first sentence has no end label before it, so placeMargin never runs for it and its icon
    // and number get their tops here.
    m.lessonTexts.AllVoiceImage[1].SetTop(140 * r + words[1].Height() / 2 -
                                          m.lessonTexts.AllVoiceImage[1].Height() / 2 - 15 * r);
    m.lessonTexts.SenNumLabel[1].SetTop(m.lessonTexts.AllVoiceImage[1].Top() - 15 * r);

    const double wrapLimit = m.fullTextView.AllWordMainPicture.Width() - 300 * r;
    double widest = 0;
    int firstLabel = 1, iconSentence = 1, chineseSentence = 0, row = 0;
    // Number and speaker of the sentence that starts at label n.
    auto placeMargin = [&](int k, const ui::Label& firstWordLine, const ui::Label& n) {
        ui::Label& number = m.lessonTexts.SenNumLabel[k];
        number.SetCaption(std::to_string(k) + ".");
        double left = m.lessonTexts.SenNumLabel[0].Left();
        // Longer numbers start further left to make room for their digits: 12 moves 120 * r left
        // of the template label and 120 moves 210 * r.
        if (k >= 100) left -= 210 * r;
        else if (k >= 10) left -= 120 * r;
        number.SetLeft(left);
        ui::Image& icon = m.lessonTexts.AllVoiceImage[k];
        icon.SetTop(firstWordLine.Top() + n.Height() / 2 - icon.Height() / 2 - 15 * r);
        number.SetTop(icon.Top() - 15 * r);
    };
    auto flowAndWrap = [&](ui::Label& p, ui::Label& n) {
        n.Move(RightEdge(p), p.Top());
        n.SetVisible(true);
        // Only a label that starts with an ASCII letter may wrap, so a punctuation token or a '#'
        // end label stays on the line of the word before it, even past the limit.
        if (StartsWithLetter(n) && RightEdge(n) > wrapLimit) n.Move(words[1].Left(), p.Top() + p.Height());
    };

    for (int n = 1; n <= m.AllWordCount; ++n) {
        ui::Label& p = words[n - 1];
        ui::Label& label = words[n];
        // n > 1 keeps the anchor, words[0], from being taken for a sentence end.
        const bool newSentence = n > 1 && IsSentenceEnd(p);
        if (chineseLines) {
            if (newSentence) {
                widest = 0;
                ++iconSentence;
                const ui::Label& above = m.lessonTexts.AllChineseLabel[iconSentence - 1];
                // The hidden end label is moved below the Chinese line to act as the next
                // sentence's anchor: flowAndWrap then puts the first word at its right edge. This
                // must come before flowAndWrap, which reads p's position.
                p.Move(words[1].Left() - 15 * r, above.Top() + above.Height() + 60 * r);
                placeMargin(iconSentence, p, label);
            }
            flowAndWrap(p, label);
        } else {
            flowAndWrap(p, label);
            if (newSentence) {
                widest = 0;
                ++iconSentence;
                // Here the end label stays on the old sentence's last line, so the first word is
                // moved down after flowAndWrap, overriding the place it was given.
                label.Move(words[1].Left(), p.Top() + label.Height() + 165 * r);
                // The label at n - 1 is the end mark, so the finished sentence's last token is n -
                // 2.
                PlaceNoteIcon(iconSentence - 1, words[n - 2], p.Top());
                placeMargin(iconSentence, label, label);
            }
        }
        const bool sentenceEnd = IsSentenceEnd(label);
        if (sentenceEnd) ++chineseSentence;
        // The count is checked because the Chinese labels are used only up to AllSenCount; extra
        // end marks get no Chinese line, and the check on row below does the same for translation
        // rows.
        if (sentenceEnd && chineseLines && chineseSentence <= m.AllSenCount) {
            ui::Label& chinese = m.lessonTexts.AllChineseLabel[chineseSentence];
            chinese.Move(words[1].Left(), p.Top() + p.Height() + 60 * r);
            WrapToRow(chinese, m.lessonTexts.AllChineseLabel[0].Height(), m.content.AllRowWidth, r);
            chinese.SetVisible(true);
            PlaceNoteIcon(chineseSentence, p, p.Top());
        }
        // The underline copies the label's position, so it comes after the moves above.
        Underline(m.fullTextWords.AllWordLine, n, label);
        const double lineWidth = RightEdge(label) - words[1].Left();
        // Keeps the longest line of the sentence, measured from the common left edge: lines of
        // 3000, 4200 and 1800 give 4200. The hidden end label does not count.
        if (!sentenceEnd && lineWidth > widest) widest = lineWidth;
        if (sentenceEnd) {
            label.SetVisible(false);
            ++row;
            if (row <= m.AllSenCount) LayOutTranslationRow(row, label, words[firstLabel], widest);
            // Marks the top of the next sentence for its row height. With Chinese lines, end label
            // n is moved to that sentence's first line and can serve; in English only it stays
            // behind, so the first word, n + 1, is used.
            firstLabel = chineseLines ? n : n + 1;
        }
    }

    m.dictionary.SetWordTop();
    if (!chineseLines && m.AllWordCount >= 2) {
        // In English only, a note icon is placed when the next sentence begins, so the last
        // sentence gets its icon here, after the loop.
        PlaceNoteIcon(m.AllSenCount, words[m.AllWordCount - 1], words[m.AllWordCount].Top());
    }
    ShowNumbersOrSpeakers();
}

void Inside::PlaceNoteIcon(int sentence, const ui::Label& lastToken, double top) {
    if (sentence < 1 || !m.lessonTexts.NoteImage.Exists(sentence)) return;
    m.lessonTexts.NoteImage[sentence].Move(NoteIconLeft(lastToken, m.DpiRatio), top);
}

// Stacks row i under the Chinese label of row i - 1, so rows must be laid out in ascending order,
// with row 0 as the starting point.
void Inside::LayOutTranslationRow(int i, const ui::Label& sentenceEnd, const ui::Label& firstLabel, double widest) {
    const double r = m.DpiRatio;
    ui::Label& english = m.lessonTexts.EnglishTextLabel[i];
    const ui::Label& chineseAbove = m.lessonTexts.ChineseTextLabel[i - 1];
    english.SetAutoSize(false);
    // Its lines break at its width, as the box over it breaks them: a line drawn on past
    // its right edge would show beside the box.
    english.SetWordWrap(true);
    english.SetBackStyle(ui::Transparent);
    english.SetTop(chineseAbove.Top() + chineseAbove.Height() + 60 * r);
    english.SetWidth(widest);
    english.SetHeight(m.fullTextWords.AllWordTextLabel[0].Height() + sentenceEnd.Top() - firstLabel.Top());

    ui::TextBox& cover = m.lessonTexts.Text2[i];
    cover.SetBackColor(m.fullTextView.AllWordTextPicture.BackColor());
    cover.SetTop(english.Top());
    cover.SetHeight(english.Height());
    cover.SetWidth(english.Width() + 30 * r);
    cover.ZOrder(0);

    ui::Line& line = m.lessonTexts.SenLine[i];
    const double under = english.Top() + english.Height();
    line.SetX1(english.Left());
    line.SetY1(under);
    line.SetX2(RightEdge(english));
    line.SetY2(under);

    ui::Label& chinese = m.lessonTexts.ChineseTextLabel[i];
    chinese.SetTop(english.Top() + english.Height() + 60 * r);
    WrapToRow(chinese, m.lessonTexts.ChineseTextLabel[0].Height(), m.content.AllRowWidth, r);
    chinese.ZOrder(0);

    ui::Label& point = m.lessonTexts.ChinesePointLabel[i];
    point.SetTop(chinese.Top() - 45 * r);
    // Reaches 45 * r beyond the Chinese text above and below, hence 90 * r more height.
    point.SetHeight(chinese.Height() + 90 * r);
    point.SetWidth(chinese.Width());
    point.SetVisible(true);

    // Each row sets the height anew, so the last row laid out decides the page's length.
    m.translationPage.MainPicture.SetHeight(chinese.Top() + chinese.Height() + 180 * r);

    ui::Image& horn = m.lessonTexts.HornImage[i];
    // Centres the horn on the first line, using the template label's one-line height, so that a
    // wrapped sentence does not pull it down. Heights of 300 and 200 give 150 - 100 = 50.
    const long long half = base::IntDiv(base::RoundHalfEven(m.lessonTexts.EnglishTextLabel[0].Height()), 2) -
                           base::IntDiv(base::RoundHalfEven(horn.Height()), 2);
    horn.SetTop(english.Top() + static_cast<double>(half));
    if (AllChineseCheck == "1") horn.SetVisible(true);
}

void Inside::ShowNumbersOrSpeakers() {
    const bool numbers = NumbersShown();
    for (int i = 1; i <= m.AllSenCount; ++i) {
        m.lessonTexts.SenNumLabel[i].SetVisible(numbers);
        m.lessonTexts.AllVoiceImage[i].SetVisible(!numbers);
    }
}

// Flows all sentences together, breaking only at the right limit and after a label containing '|'.
// Sentence numbers, speakers and Chinese lines are hidden.
void Inside::ShowTextMode() {
    const double r = m.DpiRatio;
    auto& words = m.fullTextWords.AllWordTextLabel;
    FullTextMenuOf(m.form2).ShowIndex.SetEnabled(false);
    ScrollPageToTop();
    words[0].Move(855 * r, 140 * r);
    for (int i = 1; i <= m.AllSenCount; ++i) {
        m.lessonTexts.AllChineseLabel[i].SetVisible(false);
        // A negative left puts the note icon beyond the page's left edge.
        m.lessonTexts.NoteImage[i].SetLeft(-580 * r);
        m.lessonTexts.SenNumLabel[i].SetVisible(false);
        m.lessonTexts.AllVoiceImage[i].SetVisible(false);
    }
    const double wrapLimit = m.fullTextView.AllWordMainPicture.Width() - 300 * r;
    for (int n = 1; n <= m.AllWordCount; ++n) {
        ui::Label& p = words[n - 1];
        ui::Label& label = words[n];
        label.Move(RightEdge(p), p.Top());
        label.SetVisible(true);
        if (EndsWithLetter(label) && RightEdge(label) > wrapLimit) {
            // Wrapped lines start at 360 * r, left of the first word, which follows the anchor
            // placed at 855 * r; this gives paragraphs their first-line indent.
            label.Move(360 * r, p.Top() + label.Height() + 60 * r);
        }
        const bool sentenceEnd = IsSentenceEnd(label);
        // The hidden end label still has width, and the next word starts at its right edge;
        // pulling it back 15 * r narrows the gap between sentences.
        if (sentenceEnd) label.SetLeft(RightEdge(p) - 15 * r);
        if (n > 1 && p.Caption().find('|') != std::string::npos) {
            // Comes last so that a paragraph break overrides the flow and wrap positions; using
            // words[1]'s left repeats the first-line indent.
            label.Move(words[1].Left(), p.Top() + label.Height() + 60 * r);
        }
        Underline(m.fullTextWords.AllWordLine, n, label);
        if (sentenceEnd) label.SetVisible(false);
    }
    m.dictionary.SetWordTop();
}

}  // namespace reading
