// The rows of the word list answering the mouse (the press that shows the row's sentence,
// the speaker, the settings icon, the phonetic) and the sentence tip that a double click
// opens beside the row: the sentence word by word, the row's word highlighted, the
// Chinese under it.
#include <algorithm>

#include "app/controls/lesson_texts.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/catalogue.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/menu_entries.h"
#include "dictionary/sen_tip_layout.h"
#include "dictionary/sentence_tip_controls.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "dictionary/word_list_speaker_controls.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/menu_entries.h"
#include "menus/face.h"
#include "modes/face.h"
#include "practice/face.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/sentence_chinese_text.h"
#include "ui/guarded.h"

namespace dictionary {

namespace {

using M = app::MainControls;

constexpr int kLeftButton = 1, kRightButton = 2;
constexpr int kArrowPointer = 0;
constexpr const char* kPressedSpeaker = "\\Bitmap\\Read_1.gif";
constexpr const char* kIdleSpeaker = "\\Bitmap\\Read_0.gif";

// Both "look after" and "well-known" count as phrases; a single word without space or hyphen does
// not.
bool IsPhrase(std::string_view s) {
    return s.find('-') != std::string_view::npos || s.find(' ') != std::string_view::npos;
}

void ShowSpeaker(app::MainForm& m, int row, const char* picture) {
    if (m.wordListSpeakers.WordReadImage.Exists(row))
        m.wordListSpeakers.WordReadImage[row].SetPicture(m.programFolder.Resolve(picture).string());
}

}  // namespace

// Prepares the template label and the Chinese line of the tip and ties the row controls to their
// handlers. The template is set up here because the labels loaded for each tip are made from it.
void Inside::BindWordListRows() {
    ui::Label& tpl = m.sentenceTip.SenTipLabel[0];
    tpl.SetContainer(&m.Picture7.LoadIfMissing(dictionary::DictionaryElements::kSenTipPicture));
    tpl.SetVisible(false);
    tpl.SetBackStyle(ui::Transparent);
    tpl.SetAutoSize(true);
    tpl.SetForeColor(ui::color::Black);
    tpl.SetMousePointer(ui::kHandPointer);
    ui::Label& chinese = m.Label1.LoadIfMissing(dictionary::DictionaryElements::kSenTipChinese);
    chinese.SetContainer(&m.dictionaryElements.SenTipPicture());
    chinese.SetBackStyle(ui::Transparent);
    chinese.SetForeColor(0x1A1A1A);
    chinese.SetAutoSize(true);
    chinese.SetVisible(true);

    m.sentenceTip.SenTipLabel.Click = [this](int i) { SenTipLabel_Click(i); };
    m.wordListRows.EnglishClickLabel.MouseDown = [this](int i, int button, int, double, double) {
        EnglishClickLabel_MouseDown(i, button);
    };
    m.wordListRows.ChineseClickLabel.MouseDown = [this](int i, int button, int, double, double) {
        ChineseClickLabel_MouseDown(i, button);
    };
    // The double-click handlers drop the index: the press that comes before a double click has
    // already stored the row in m.practice.WordListRow, where WordSenTip reads it.
    m.wordListRows.EnglishClickLabel.DblClick = [this](int) { WordSenTip(); };
    m.wordListRows.ChineseClickLabel.DblClick = [this](int) { WordSenTip(); };
    m.wordListSpeakers.WordReadImage.DblClick = [this](int) { WordSenTip(); };
    m.wordListSpeakers.WordReadImage.MouseDown = [this](int i, int, int, double, double) {
        WordReadImage_MouseDown(i);
    };
    m.wordListSpeakers.WordReadImage.MouseUp = [this](int i, int, int, double, double) { WordReadImage_MouseUp(i); };
    m.wordList.WordAddImage.Click = [this](int i) { WordAddImage_Click(i); };
    m.wordListRows.WordPronLabel.Click = [this](int i) { WordPronLabel_Click(i); };
}

// The row and its sentence are chosen for any button, before the button is looked at, so a menu
// opened by the right one already acts on this row's word.
void Inside::RowPressed(int index, int button, bool englishArea) {
    m.practice.WordListRow = index;
    WordInLesson();
    if (button == kLeftButton) {
        // Only where the click that follows reads the word (the other modes uncover a column).
        const int mode = m.menus.WordStudyIndex;
        // In mode 0 either area lights the speaker, in mode 1 only the English one, in mode 2 only
        // the Chinese one, and in other modes neither.
        if (englishArea ? mode == 0 || mode == 1 : mode == 0 || mode == 2) ShowSpeaker(m, index, kPressedSpeaker);
    } else if (button == kRightButton) {
        PopUpWordListMenu();
    }
}

void Inside::EnglishClickLabel_MouseDown(int index, int button) { RowPressed(index, button, true); }
void Inside::ChineseClickLabel_MouseDown(int index, int button) { RowPressed(index, button, false); }

// Sets the menu's entries afresh on each opening, because the phrase entries depend on the current
// word: they show for a caption with a space or hyphen and are hidden otherwise. Callers choose
// the row's word first.
void Inside::PopUpWordListMenu() {
    fillin::FillInMenus& fillinMenus = fillin::FillInMenusOf(m.form2);
    DictionaryMenus& dictionaryMenus = DictionaryMenusOf(m.form2);
    dictionaryMenus.ListDelWord.SetCaption("删除当前单词");
    for (ui::Menu* item : {&dictionaryMenus.ListAddWord, &dictionaryMenus.WebListWord[2], &fillinMenus.ToRecordMode})
        item->SetVisible(true);
    const bool phrase = IsPhrase(m.fillInElements.RecordCurrentWordLabel().Caption());
    dictionaryMenus.LookWordFind.SetVisible(phrase);
    dictionaryMenus.CutListWord.SetVisible(phrase);
    ui::Guarded([&] { m.PopupMenu(dictionaryMenus.WordListSet); });
}

void Inside::WordAddImage_Click(int index) {
    m.reading.PointKind = 2;
    m.practice.WordListRow = index;
    WordInLesson();
    // Read after WordInLesson, so that the offset goes with the row's sentence. An offset of 12
    // tests label 13, whose background stands for the whole sentence; a missing label counts as
    // not marked.
    const int first = m.presenter.AllSenOffset + 1;
    const bool keySentence = m.fullTextWords.AllWordTextLabel.Exists(first) &&
                             m.fullTextWords.AllWordTextLabel[first].BackStyle() != ui::Transparent;
    content::ContentMenusOf(m.form2).WordListSen.SetCaption(keySentence ? "取消单词所在句为重点句"
                                                                        : "将单词所在句设为重点句");
    PopUpWordListMenu();
}

void Inside::WordReadImage_MouseDown(int index) { ShowSpeaker(m, index, kPressedSpeaker); }

// The idle picture comes back before the word is read, and the row's word is chosen first so that
// ReadWord has it to read.
void Inside::WordReadImage_MouseUp(int index) {
    m.reading.PointKind = 2;
    ShowSpeaker(m, index, kIdleSpeaker);
    m.practice.WordListRow = index;
    WordInLesson();
    ui::Guarded([&] { m.audio.ReadWord(); });
}

void Inside::WordPronLabel_Click(int index) {
    m.practice.WordListRow = index;
    WordInLesson();
    if (!m.wordListRows.WordPronLabel.Exists(index)) return;
    ui::Label& pron = m.wordListRows.WordPronLabel[index];
    const long normal = m.wordListRows.WordPronLabel[0].ForeColor();
    // The phonetic is hidden by painting it in the page's background colour. The template keeps
    // the normal colour to compare with, and a label in another colour goes back to normal.
    pron.SetForeColor(pron.ForeColor() == normal ? m.fullTextView.AllWordTextPicture.BackColor() : normal);
}

// Fills the tip's labels, measures them, lets LayOutSenTip work out the places, then moves and
// shows everything. It works on the row and sentence chosen by the press before it, and does
// nothing when that row is gone.
void Inside::WordSenTip() {
    const int row = m.practice.WordListRow;
    if (row < 1 || !m.wordListRows.WordEnglishLabel.Exists(row) || !m.wordListRows.EnglishClickLabel.Exists(row))
        return;
    const double d = m.DpiRatio;
    ui::Guarded([&] { m.audio.WordSoundStop(); });

    ui::Label& tpl = m.sentenceTip.SenTipLabel[0];
    // The fonts follow those of the full text and must be set before the template is measured or
    // copied.
    tpl.SetFontSize(m.fullTextWords.AllWordTextLabel[0].Font().Size);
    tpl.SetFontName(m.fullTextWords.AllWordTextLabel[0].Font().Name);
    // Puts the template's right edge at 137 times the ratio whatever its width: 200 wide at a
    // ratio of 1 it starts at -63 and ends at 137, which is where the first token goes.
    tpl.SetLeft(137 * d - tpl.Width());
    ui::Label& chinese = m.dictionaryElements.SenTipChineseLabel();
    chinese.SetFontSize(m.lessonTexts.AllChineseLabel[0].Font().Size);
    chinese.SetFontName(m.lessonTexts.AllChineseLabel[0].Font().Name);
    // Undoes the wrapping a previous tip may have left, so that the width measured below is that
    // of the text on one line.
    chinese.SetWordWrap(false);
    chinese.SetAutoSize(true);
    chinese.SetCaption(reading::SentenceChinese(m));

    // The tip starts where the row's word ends, so the word's width is taken off the page's. A
    // page of 9000, a word of 600 and a ratio of 1 leave 8070.
    const double room =
        m.fullTextView.AllWordMainPicture.Width() - m.wordListRows.WordEnglishLabel[row].Width() - 330 * d;
    for (int i = m.sentenceTip.SenTipLabel.UBound(); i >= 1; --i) {
        if (m.sentenceTip.SenTipLabel.Exists(i)) m.sentenceTip.SenTipLabel.Unload(i);
    }
    // Counts only up to the first missing label, so the loops below can rely on labels 1 to count.
    // The tip's labels keep the sentence's indices, which SenTipLabel_Click depends on.
    int count = 0;
    while (count < m.presenter.SenWordCount && m.wordRows.SenWordLabel.Exists(count + 1)) ++count;

    SenTipInput in;
    in.ratio = d;
    in.firstLeft = tpl.Left() + tpl.Width();
    in.top = tpl.Top();
    in.lineHeight = tpl.Height();
    in.room = room;
    for (int i = 1; i <= count; ++i) {
        ui::Label& word = m.sentenceTip.SenTipLabel.Load(i);
        word.SetCaption(m.wordRows.SenWordLabel[i].Caption());
        const bool isWord = IsTipWord(word.Caption());
        word.SetMousePointer(isWord ? ui::kHandPointer : kArrowPointer);
        // Width and height are read once the caption is in, since the label sizes itself to it.
        // Labels count from 1 and tokens from 0, hence the i - 1 below.
        in.tokens.push_back({word.Width(), word.Height(), isWord});
    }
    in.chineseWidth = chinese.Width();
    in.chineseHeight = chinese.Height();
    const SenTipLayout at = LayOutSenTip(in);

    ui::PictureBox& tip = m.dictionaryElements.SenTipPicture();
    for (int i = 1; i <= count; ++i) {
        ui::Label& word = m.sentenceTip.SenTipLabel[i];
        word.Move(at.tokens[i - 1].left, at.tokens[i - 1].top);
        word.SetVisible(true);
    }
    chinese.Move(at.chineseLeft, at.chineseTop);
    if (at.chineseWraps) {
        // AutoSize goes off first, or the label would fit itself to its text again instead of
        // keeping the size from the layout.
        chinese.SetAutoSize(false);
        chinese.SetHeight(at.chineseHeight);
        chinese.SetWidth(at.chineseWidth);
        chinese.SetWordWrap(true);
    }
    tip.SetWidth(at.width);
    tip.SetHeight(at.height);

    // Under the row, from where the row's word ends; above it when it would pass the window.
    const ui::Control& hit = m.wordListRows.EnglishClickLabel[row];
    // A row's top is relative to the list's frame, so the tops of the frame and of the pictures
    // around it are added to place the tip.
    const double offsetTop = m.wordList.WordListPicture.Top() + m.fullTextView.AllWordMainPicture.Top() +
                             m.fullTextView.AllWordTextPicture.Top() + m.tabs.AllWordModePicture.Top();
    tip.SetLeft(m.wordList.WordListPicture.Left() + hit.Left() + m.tabs.AllWordModePicture.Left() +
                m.wordListRows.WordEnglishLabel[row].Width());
    tip.SetTop(hit.Top() + hit.Height() + offsetTop);
    tip.SetVisible(true);
    tip.ZOrder(0);
    // With a row area at 900, 405 high, and an offset of 2000 the tip starts at 3305. If it is
    // 1500 high in a window of 4500 it would end at 4805, so it moves to 1400 and ends at 2900,
    // the row's top.
    if (tip.Top() + tip.Height() > m.Height()) tip.SetTop(hit.Top() - tip.Height() + offsetTop);

    const int chosen = m.fillin.CurrentWriteIndex;
    // Coloured after the labels are made, as each tip loads them anew and an earlier highlight
    // goes with the old ones. ToolColor goes through Val to become a number.
    if (chosen >= 1 && m.sentenceTip.SenTipLabel.Exists(chosen))
        m.sentenceTip.SenTipLabel[chosen].SetForeColor(long(base::Val(m.fillin.ToolColor)));
    ui::Guarded([&] { m.reading.SenPlayCommand_Click(); });
}

// Whether a token can be clicked is read from the sentence's own label, not the tip's, by its hand
// pointer. With Shift held outside a note book the word is also noted, before it is looked up and
// its panel shown.
void Inside::SenTipLabel_Click(int index) {
    if (!m.wordRows.SenWordLabel.Exists(index) || m.wordRows.SenWordLabel[index].MousePointer() != ui::kHandPointer)
        return;
    ui::Guarded([&] { m.content.SetAllKeySen(); });
    if (!content::IsNoteBook(m.CurrentBook) && m.modes.ShiftDown) ui::Guarded([&] { m.content.SetNote(); });
    m.reading.ChooseAndLookUpWord(index);
    ShowWordPanel(m);
    ui::Guarded([&] { m.fillin.EnableWordCommand(); });
}

}  // namespace dictionary
