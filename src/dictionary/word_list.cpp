// The word list under the full text: one row per key-word label, in lesson order, with
// the headword, phonetic and meaning from the dictionary; its place under the text, the
// sentence of a row's word, and the command that hides or shows it.
#include <vector>

#include "app/controls/lesson_records.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/catalogue.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "dictionary/word_list_speaker_controls.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "layout/face.h"
#include "menus/face.h"
#include "modes/face.h"
#include "modes/held_keys.h"
#include "practice/face.h"
#include "practice/menu_entries.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "ui/guarded.h"

namespace dictionary {

namespace {

using M = app::MainControls;

double RightOf(const ui::Control& c) { return c.Left() + c.Width(); }
double BottomOf(const ui::Control& c) { return c.Top() + c.Height(); }

// The text between `from` (an offset just past a mark) and the next "$" of `text`.
std::string UpToDollar(std::string_view text, size_t from) {
    // Without a closing mark the rest of the text is taken. `from` may equal the length, which
    // gives an empty string, but must not pass it, since substr would throw.
    const size_t end = text.find('$', from);
    return std::string(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
}

// The written form of the first token whose headword part starts with `find`.
std::optional<std::string> WrittenFormBefore(std::string_view record, std::string_view find) {
    // In "^went$go$◆", looking for "$go$" finds offset 5, the nearest "^" before it is at 0, and
    // the text between them is "went".
    const size_t at = record.find(find);
    if (at == std::string_view::npos) return std::nullopt;
    const size_t open = record.rfind('^', at);
    if (open == std::string_view::npos) return std::nullopt;
    return std::string(record.substr(open + 1, at - open - 1));
}

// The label widest among the template and the rows (a later one only when strictly wider);
// row 1 when the template is the widest.
const ui::Label& Widest(const ui::ControlArray<ui::Label>& labels, int count) {
    // Call with a count of at least 1, since row 1 is returned when no row beats the template. The
    // template itself is never returned: LoadWordList moves only the rows to a column's left, so
    // the template's right edge would say nothing about the column.
    int widest = 0;
    for (int n = 1; n <= count; ++n) {
        if (labels[n].Width() > labels[widest].Width()) widest = n;
    }
    return labels[widest == 0 ? 1 : widest];
}

}  // namespace

// Rebuilds the list in passes: the frame's width, the rows with their texts, the frame's height
// and place, and last the columns from left to right, because each column starts where the widest
// label of the one before it ends.
void Inside::LoadWordList() {
    const double r = m.DpiRatio;
    ui::Label& rightLine = m.Label1.LoadIfMissing(dictionary::DictionaryElements::kWordListRightLine);
    rightLine.SetLeft(m.fullTextView.AllWordMainPicture.Width());
    // The frame reaches a little past its right line. With a page 9000 wide and a ratio of 1 the
    // list is 9030 wide and the line under a row 8940; the max keeps a very narrow page from
    // giving a negative width.
    const double listWidth = rightLine.Left() + 30 * r;
    m.wordList.WordListPicture.SetWidth(listWidth);
    m.wordListRows.WordLineLabel[0].SetWidth(std::max(0.0, listWidth - 90 * r));
    m.dictionaryElements.WordListHeadLabel().SetWidth(listWidth);
    m.Label1.LoadIfMissing(dictionary::DictionaryElements::kWordListHeadLine)
        .SetWidth(m.wordListRows.WordLineLabel[0].Width());

    // Each row is made anew over the one of the list before; the rows left over go after.
    WordListCount = 0;
    // If a row fails, the surplus rows of the previous list still go before the error travels on.
    // The row being made is already counted by then, so it stays.
    try {
        FillWordListRows(listWidth);
    } catch (...) {
        UnloadWordListRowsAfter(WordListCount);
        throw;
    }
    UnloadWordListRowsAfter(WordListCount);
    // With no rows this is the template at index 0, which gives an empty list its height.
    const ui::Label& lastWord = m.wordListRows.WordEnglishLabel[WordListCount];
    m.wordList.WordListPicture.SetHeight(BottomOf(lastWord) + 135 * r);
    // Needs the frame's height set just above, because the page's height is worked out from it.
    SetWordTop();

    const int count = WordListCount;
    if (count >= 1) {
        // The widest label gives the column's right edge only because the labels of a column share
        // one left. With that edge at 2000 and a ratio of 1 the phonetics start at 2250.
        const double pronLeft = RightOf(Widest(m.wordListRows.WordEnglishLabel, count)) + 250 * r;
        for (int n = 1; n <= count; ++n) m.wordListRows.WordPronLabel[n].SetLeft(pronLeft);
        const double chineseLeft = RightOf(Widest(m.wordListRows.WordPronLabel, count)) + 250 * r;
        for (int n = 1; n <= count; ++n) {
            m.wordListRows.WordChineseLabel[n].SetLeft(chineseLeft);
            m.wordListRows.ChineseClickLabel[n].SetLeft(chineseLeft);
        }
        const double addLeft = RightOf(Widest(m.wordListRows.WordChineseLabel, count)) + 250 * r;
        for (int n = 1; n <= count; ++n) m.wordList.WordAddImage[n].SetLeft(addLeft);

        m.Label1.LoadIfMissing(dictionary::DictionaryElements::kWordListPronHead).SetLeft(pronLeft);
        m.Label1.LoadIfMissing(dictionary::DictionaryElements::kWordListChineseHead).SetLeft(chineseLeft);
        m.Label1.LoadIfMissing(dictionary::DictionaryElements::kWordListSetHead).SetLeft(addLeft);
        // The column lines run the full height of the frame, so they are stretched only now that
        // all rows are in and the height is final.
        for (int id = dictionary::DictionaryElements::kWordListFirstColumnLine;
             id <= dictionary::DictionaryElements::kWordListRightLine; ++id) {
            m.Label1.LoadIfMissing(id).SetHeight(m.wordList.WordListPicture.Height());
        }
        m.Label1[dictionary::DictionaryElements::kWordListFirstColumnLine + 1].SetLeft(pronLeft - 60 * r);
        m.Label1[dictionary::DictionaryElements::kWordListFirstColumnLine + 2].SetLeft(chineseLeft - 60 * r);
        m.Label1[dictionary::DictionaryElements::kWordListFirstColumnLine + 3].SetLeft(addLeft - 60 * r);

        // Measured while the labels still fit their captions; the loop then gives each row of a
        // column the same fixed width, and with AutoSize off a caption no longer changes it.
        const double pronWidth = Widest(m.wordListRows.WordPronLabel, count).Width();
        const double chineseWidth = Widest(m.wordListRows.WordChineseLabel, count).Width();
        for (int n = 1; n <= count; ++n) {
            m.wordListRows.WordPronLabel[n].SetAutoSize(false);
            m.wordListRows.WordPronLabel[n].SetWidth(pronWidth);
            m.wordListRows.WordChineseLabel[n].SetAutoSize(false);
            m.wordListRows.WordChineseLabel[n].SetWidth(chineseWidth);
            // The English area runs from its own left to the meaning column, so it covers headword
            // and phonetic, and the Chinese area goes on from there to the settings icons. With
            // the meanings at 4000 and the area's left at 100 it is 3900 wide.
            m.wordListRows.EnglishClickLabel[n].SetWidth(
                std::max(0.0, chineseLeft - m.wordListRows.EnglishClickLabel[0].Left()));
            m.wordListRows.ChineseClickLabel[n].SetWidth(std::max(0.0, addLeft - chineseLeft));
        }
    }
    // Without rows there is no WordAddImage[1] to measure from, so a fixed left is used instead.
    m.dictionaryElements.WordListResetPicture().SetLeft(count == 0 ? -5888
                                                                   : m.wordList.WordAddImage[1].Left() - 75 * r);
}

// One row per key-word label of the full text, from row 1 on (WordListCount counts them).
void Inside::FillWordListRows(double listWidth) {
    const double r = m.DpiRatio;
    const std::string& lesson = m.LessonText;
    // Key words are recognised by their colour alone, so the full text must be coloured before the
    // list is built. A key word that occurs twice gets two rows, and a missing label ends the
    // walk.
    for (int i = 1; i <= m.AllWordCount && m.fullTextWords.AllWordTextLabel.Exists(i); ++i) {
        if (m.fullTextWords.AllWordTextLabel[i].ForeColor() != m.WordColor) continue;
        const int n = ++WordListCount;
        ui::Label& w = m.wordListRows.WordEnglishLabel.Reload(n);
        ui::Label& englishHit = m.wordListRows.EnglishClickLabel.Reload(n);
        ui::Label& chinese = m.wordListRows.WordChineseLabel.Reload(n);
        ui::Label& chineseHit = m.wordListRows.ChineseClickLabel.Reload(n);
        ui::Label& pron = m.wordListRows.WordPronLabel.Reload(n);
        ui::Label& line = m.wordListRows.WordLineLabel.Reload(n);
        // Row 1 hangs from the template, which is first moved so that a label of row height would
        // end level with the measuring label. With label heights of 300, a measuring height of 400
        // and a ratio of 1, the template goes to 100, row 1 to 530 and row 2 to 960.
        if (n == 1) {
            ui::Label& tpl = m.wordListRows.WordEnglishLabel[0];
            tpl.SetTop(m.dictionaryElements.WordListMeasureLabel().Height() - w.Height());
            w.SetTop(tpl.Top() + tpl.Height() + 130 * r);
        } else {
            const ui::Label& above = m.wordListRows.WordEnglishLabel[n - 1];
            w.SetTop(above.Top() + above.Height() + 130 * r);
        }
        // The area starts 60 above the word and ends 45 below it, short of the line at 60 below.
        // For a word from 530 to 830 that is 470 to 875, the line is at 890 and the next row's
        // area starts at 900, so neighbouring areas do not overlap.
        englishHit.Move(englishHit.Left(), w.Top() - 60 * r, englishHit.Width(), w.Height() + 105 * r);
        chinese.SetTop(w.Top() + 30 * r);
        chineseHit.Move(chineseHit.Left(), englishHit.Top(), chineseHit.Width(), englishHit.Height());
        line.Move(line.Left(), BottomOf(w) + 60 * r, std::max(0.0, listWidth - 90 * r));

        const std::string written = m.fullTextWords.AllWordTextLabel[i].Caption();
        // The written form stands in until the lesson gives a headword. In a text starting
        // "^went$go$" the match is at 0 and the headword starts at 0 + 4 + 2 = 6, giving "go". The
        // first match counts when a form occurs more than once.
        w.SetCaption(written);
        const size_t at = lesson.find("^" + written + "$");
        if (at != std::string::npos) w.SetCaption(UpToDollar(lesson, at + written.size() + 2));
        pron.SetTop(w.Top() + w.Height() / 2 - pron.Height() / 2);
        // Looked up by headword, not by written form, so this must follow the caption's final
        // value. A word the dictionary lacks keeps the phonetic and meaning labels as Reload left
        // them.
        const EntrySpan span = WordData.Find(w.Caption());
        if (span.Found()) {
            const EntryFields fields = SplitEntry(WordData.EntryText(span));
            pron.SetCaption(fields.phonetic.empty() ? "[]   " : "[" + fields.phonetic + "]");
            chinese.SetCaption(fields.meaning);
            // Centred again because the new caption can change the label's height; the earlier
            // placing serves words without an entry.
            pron.SetTop(w.Top() + w.Height() / 2 - pron.Height() / 2);
        }
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&w, &englishHit, &chinese, &chineseHit, &pron, &line}) {
            c->SetVisible(true);
        }
        // Raised above the text labels so that a press on a word or its meaning reaches the area
        // that handles it.
        englishHit.ZOrder(0);
        chineseHit.ZOrder(0);
        ui::Image& read = m.wordListSpeakers.WordReadImage.Reload(n);
        read.SetTop(w.Top() + w.Height() / 2 - read.Height() / 2);
        read.SetVisible(true);
        ui::Image& add = m.wordList.WordAddImage.Reload(n);
        add.SetTop(read.Top());
        add.SetVisible(true);
    }
}

namespace {

// Elements after `count` go; one whose own event is running (the last row, deleted from its own
// menu) cannot, and is hidden until the next rebuild makes it anew or lets it go.
template <class T>
void UnloadAfter(ui::ControlArray<T>& rows, int count) {
    // The upper bound is read once, before anything is unloaded, and gaps in the indices are
    // skipped. The template at 0 stays as long as count is not negative.
    for (int n = rows.UBound(); n > count; --n) {
        if (!rows.Exists(n)) continue;
        if (rows[n].IsRaisingEvent()) rows[n].SetVisible(false);
        else rows.Unload(n);
    }
}

}  // namespace

// These are the same arrays that FillWordListRows reloads. One added there must be added here too,
// or its surplus elements outlive a shorter list.
void Inside::UnloadWordListRowsAfter(int count) {
    for (auto* rows :
         {&m.wordListRows.WordEnglishLabel, &m.wordListRows.WordPronLabel, &m.wordListRows.WordChineseLabel,
          &m.wordListRows.WordLineLabel, &m.wordListRows.EnglishClickLabel, &m.wordListRows.ChineseClickLabel}) {
        UnloadAfter(*rows, count);
    }
    for (auto* icons : {&m.wordListSpeakers.WordReadImage, &m.wordList.WordAddImage}) UnloadAfter(*icons, count);
}

// Finds where the text ends, puts the list below it and sets the page's height to match. The end
// is that of the last word label, or of the last Chinese line when AllChineseCheck is not 0;
// without text it stays 0.
void Inside::SetWordTop() {
    const double r = m.DpiRatio;
    double bottom = 0;
    if (base::Val(m.reading.AllChineseCheck) == 0) {
        if (m.AllWordCount >= 1 && m.fullTextWords.AllWordTextLabel.Exists(m.AllWordCount)) {
            bottom =
                m.fullTextWords.AllWordTextLabel[m.AllWordCount].Top() + m.fullTextWords.AllWordTextLabel[1].Height();
        }
    } else if (m.AllSenCount >= 1 && m.lessonTexts.AllChineseLabel.Exists(m.AllSenCount)) {
        bottom = BottomOf(m.lessonTexts.AllChineseLabel[m.AllSenCount]);
    }
    // With the text ending at 5000, a list 2000 high and a ratio of 1, the list starts at 5135 and
    // the page is 7090 high. The page ends 45 before the frame does, within the 135 left free
    // under the last row's word.
    if (CloseWord == 0) {
        m.wordList.WordListPicture.SetVisible(true);
        m.wordList.WordListPicture.SetTop(bottom + 135 * r);
        m.fullTextView.AllWordMainPicture.SetHeight(bottom + 90 * r + m.wordList.WordListPicture.Height());
    } else {
        m.wordList.WordListPicture.SetVisible(false);
        m.fullTextView.AllWordMainPicture.SetHeight(bottom + 90 * r);
    }
    ui::Guarded([&] { m.reading.KeepPageTipsWhole(); });
    ui::Guarded([&] { m.layout.SetVScroll(); });
    ui::Guarded([&] { m.layout.AllSen(); });
}

// Goes from the row in m.practice.WordListRow to the first sentence that marks its headword, then
// to the word's place in that sentence. Callers must set the row first; an unknown row changes
// nothing.
void Inside::WordInLesson() {
    const int row = m.practice.WordListRow;
    if (row < 1 || !m.wordListRows.WordEnglishLabel.Exists(row)) return;
    const std::string w = m.wordListRows.WordEnglishLabel[row].Caption();
    int sentence = 0;
    for (int i = 1; i <= m.AllSenCount && m.lessonRecords.BasicLabel.Exists(i) && sentence == 0; ++i) {
        // The marks on both sides make the match whole: "$go$◆" is not found in a record that
        // holds only "$good$◆".
        if (m.lessonRecords.BasicLabel[i].Caption().find("$" + w + "$◆") != std::string::npos) sentence = i;
    }
    // No sentence marks this headword: the sentence shown stays.
    if (sentence == 0) return;
    // The sentence is switched and shown before its word labels are searched, since the labels
    // compared below must belong to it.
    m.CurrentSentence = sentence;
    ui::Guarded([&] { m.presenter.ShowCurrentSen(); });
    const auto written = WrittenFormBefore(m.lessonRecords.BasicLabel[m.CurrentSentence].Caption(), "$" + w + "$");
    // Stays 0 when no label carries the written form. A word that occurs twice in the sentence is
    // taken at its first place.
    m.presenter.ChosenWordIndex = 0;
    for (int j = 1; written && m.wordRows.SenWordLabel.Exists(j) && j <= m.presenter.SenWordCount; ++j) {
        if (m.wordRows.SenWordLabel[j].Caption() == *written) {
            m.presenter.ChosenWordIndex = j;
            break;
        }
    }
    ui::Guarded([&] { m.fillin.GetWord(); });
    ui::Guarded([&] { m.audio.VoicePause(); });
}

void Inside::WordListPicture_Click() {
    ui::Guarded([&] { m.modes.SetModeFocus(); });
    HideWordPanel(m);
    m.dictionaryElements.SenTipPicture().SetVisible(false);
}

// The hover timer is stopped only in study mode 3, and held keys are released only in the note
// book.
void Inside::WordListPicture_MouseMove() {
    if (m.menus.WordStudyIndex == 3) m.loaderTimers.WordHoverReadTimer().SetEnabled(false);
    if (m.CurrentBook == content::kNoteBook) modes::ReleaseHeldKeys(m.modes);
}

// CloseWord is 1 while the list is hidden. The caption names what the next click will do, and the
// study menu is enabled only while the list shows. SetWordTop reads CloseWord, so it runs after
// the switch.
void Inside::CloseWordList_Click() {
    const bool show = CloseWord == 1;
    CloseWord = show ? 0 : 1;
    DictionaryMenusOf(m.form2).CloseWordList.SetCaption(show ? "隐藏单词列表" : "显示单词列表");
    practice::PracticeMenusOf(m.form2).WordStudyMode.SetEnabled(show);
    SetWordTop();
}

}  // namespace dictionary
