// The word list's point modes: the meanings, the words with their phonetics, or all three
// columns hidden in the page colour; a click on a hidden cell shows or hides it, a click
// on a column the mode leaves shown reads the word, and in the listening mode pointing
// at a row whose word is hidden reads it.
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "content/face.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_list_row_controls.h"
#include "dictionary/word_list_speaker_controls.h"
#include "menus/face.h"
#include "practice/menu_entries.h"
#include "practice/practice.h"
#include "reading/face.h"
#include "reading/page_colour.h"
#include "ui/guarded.h"

namespace practice {

namespace {

constexpr int kBrowse = 0, kHideMeanings = 1, kHideWords = 2, kHideAll = 3;
constexpr const char* kIdleIcon = "\\Bitmap\\Read_0.gif";

// The row's speaker back to idle (the picture may be missing: the icon is then left
// empty) and the current word read.
void ReadRowWord(app::MainForm& m, int row) {
    if (m.wordListSpeakers.WordReadImage.Exists(row))
        m.wordListSpeakers.WordReadImage[row].SetPicture(m.programFolder.Resolve(kIdleIcon).string());
    ui::Guarded([&] { m.audio.ReadWord(); });
}

}  // namespace

void Inside::ListMode() {
    const int mode = m.menus.WordStudyIndex;
    const long normal = m.wordListRows.WordEnglishLabel[0].ForeColor();
    const long page = reading::PageColour(m);
    const bool hideWords = mode == kHideWords || mode == kHideAll;
    const bool hideMeanings = mode == kHideMeanings || mode == kHideAll;
    for (int r = 1; r <= m.wordListRows.WordEnglishLabel.UBound(); ++r) {
        ui::Guarded([&] {
            m.wordListRows.WordEnglishLabel[r].SetForeColor(hideWords ? page : normal);
            m.wordListRows.WordPronLabel[r].SetForeColor(hideWords ? page : normal);
            m.wordListRows.WordChineseLabel[r].SetForeColor(hideMeanings ? page : normal);
        });
    }
    ui::Guarded([&] { m.dictionaryElements.WordListResetPicture().SetVisible(mode != kBrowse); });
}

void Inside::WordPoint_Click(int index) {
    PracticeMenusOf(m.form2).WordPoint.TickOnly(index);
    m.menus.WordStudyIndex = index;
    ListMode();
}

// A cell of a column the mode leaves shown reads the row's word, made current by the
// cell's mouse-down; a cell of a column it hides shows or hides again.
void Inside::EnglishClickLabel_Click(int row) {
    const int mode = m.menus.WordStudyIndex;
    if (mode == kBrowse || mode == kHideMeanings) {
        ReadRowWord(m, row);
    } else {
        ui::Guarded([&] {
            const bool shown =
                m.wordListRows.WordEnglishLabel[row].ForeColor() == m.wordListRows.WordEnglishLabel[0].ForeColor();
            const long page = reading::PageColour(m);
            m.wordListRows.WordEnglishLabel[row].SetForeColor(shown ? page
                                                                    : m.wordListRows.WordEnglishLabel[0].ForeColor());
            m.wordListRows.WordPronLabel[row].SetForeColor(shown ? page : m.wordListRows.WordPronLabel[0].ForeColor());
        });
    }
    m.dictionaryElements.SenTipPicture().SetVisible(false);
}

void Inside::ChineseClickLabel_Click(int row) {
    const int mode = m.menus.WordStudyIndex;
    if (mode == kBrowse || mode == kHideWords) {
        ReadRowWord(m, row);
    } else {
        ui::Guarded([&] {
            ui::Label& meaning = m.wordListRows.WordChineseLabel[row];
            const long normal = m.wordListRows.WordChineseLabel[0].ForeColor();
            meaning.SetForeColor(meaning.ForeColor() == normal ? reading::PageColour(m) : normal);
        });
    }
    m.dictionaryElements.SenTipPicture().SetVisible(false);
}

// A row is read 250 ms after the pointer enters it, and once only until the pointer has
// been on another row or the list was reset or rebuilt.
void Inside::WordListCell_MouseMove(int row) {
    m.reading.PointKind = 2;
    if (m.menus.WordStudyIndex != kHideAll || !m.wordListRows.WordEnglishLabel.Exists(row)) return;
    if (m.wordListRows.WordEnglishLabel[row].ForeColor() == m.wordListRows.WordEnglishLabel[0].ForeColor()) return;
    int& armed = m.content.WordListHover;
    if (armed != row) {
        m.loaderTimers.WordHoverReadTimer().SetEnabled(false);
        WordListRow = row;
        m.loaderTimers.WordHoverReadTimer().SetEnabled(true);
        m.dictionaryElements.SenTipPicture().SetVisible(false);
    }
    armed = row;
}

}  // namespace practice
