// The Click handlers of the word menus, and the word list's design.
#include <algorithm>

#include "app/main_form.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "dictionary/word_list_speaker_controls.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "menus/menu_ticks.h"

namespace dictionary {

namespace {

using M = app::MainControls;

// The word list's design (twips at 96 dpi): the header bar, as high as the list's empty frame;
// its heads; the speaker and the word at the left of each row; the lines.
constexpr double kHeaderHeight = 360, kHeadTop = 75, kIconSize = 240, kSpeakerLeft = 90, kWordLeft = 405;
constexpr double kResetWidth = 600;
constexpr double kLineLeft = 45, kLineThickness = 15;
constexpr long kLineColour = ui::RGB(215, 215, 215);

}  // namespace

void Inside::BindHandlers() {
    DictionaryMenusOf(m.form2).AddKeyWord.Click = [this] { AddKeyWord_Click(); };
    DictionaryMenusOf(m.form2).CutThisWord.Click = [this] { CutThisWord_Click(); };
    DictionaryMenusOf(m.form2).CutListWord.Click = [this] { CutListWord_Click(); };
    DictionaryMenusOf(m.form2).EditSet.Click = [this](int i) { EditSet_Click(i); };
    DictionaryMenusOf(m.form2).WebFindWord.Click = [this](int i) { WebFindWord_Click(i); };
    DictionaryMenusOf(m.form2).SetKeyWord.Click = [this] { SetKeyWord_Click(); };
    DictionaryMenusOf(m.form2).CloseWordList.Click = [this] { CloseWordList_Click(); };
    DictionaryMenusOf(m.form2).ListAddWord.Click = [this] { ListAddWord_Click(); };
    DictionaryMenusOf(m.form2).ListDelWord.Click = [this] { ListDelWord_Click(); };
    DictionaryMenusOf(m.form2).LookWordFind.Click = [this] { LookWordFind_Click(); };
    DictionaryMenusOf(m.form2).WebListWord.Click = [this](int i) { WebListWord_Click(i); };
    menus::BindChoice({&DictionaryMenusOf(m.form2).WordDic}, [this](int i) { m.menus.DicIndex = i; });
    m.wordList.WordListPicture.Click = [this] { WordListPicture_Click(); };
    Form3.OnLoad = [this] { Form3.Form_Load(m.DpiRatio); };
    Form3.Image1.Click = [this] { WordMoreSet(); };
    m.wordList.WordListPicture.MouseMove = [this](int, int, double, double) { WordListPicture_MouseMove(); };
    BuildWordList();
    BindWordListRows();
    BindWordPanel();
}

// The row templates of the word list (element 0 of each array, never a row).
void Inside::BuildWordList() {
    ui::PictureBox& list = m.wordList.WordListPicture;
    for (auto* a :
         {&m.wordListRows.WordEnglishLabel, &m.wordListRows.WordPronLabel, &m.wordListRows.WordChineseLabel,
          &m.wordListRows.WordLineLabel, &m.wordListRows.EnglishClickLabel, &m.wordListRows.ChineseClickLabel}) {
        ui::Label& tpl = (*a)[0];
        tpl.SetContainer(&list);
        tpl.SetVisible(false);
    }
    for (auto* a :
         {&m.wordListRows.WordEnglishLabel, &m.wordListRows.WordPronLabel, &m.wordListRows.WordChineseLabel}) {
        (*a)[0].SetAutoSize(true);
        (*a)[0].SetBackStyle(ui::Transparent);  // on the page's colour
    }
    m.wordListRows.WordEnglishLabel[0].SetCaption("1");
    m.wordListRows.WordPronLabel[0].SetCaption("[]       ");
    m.wordListRows.WordChineseLabel[0].SetCaption(std::string(kUnknownMeaning));
    m.wordListRows.EnglishClickLabel[0].SetBackStyle(ui::Transparent);
    m.wordListRows.ChineseClickLabel[0].SetBackStyle(ui::Transparent);
    for (auto* a : {&m.wordListSpeakers.WordReadImage, &m.wordList.WordAddImage}) {
        (*a)[0].SetContainer(&list);
        (*a)[0].SetVisible(false);
        (*a)[0].Move(0, 0, kIconSize, kIconSize);
        (*a)[0].SetStretch(true);
    }
    // The speaker first, then the word; the other columns are placed by each rebuild.
    m.wordListSpeakers.WordReadImage[0].SetLeft(kSpeakerLeft);
    m.wordListRows.WordEnglishLabel[0].SetLeft(kWordLeft);
    m.wordListRows.EnglishClickLabel[0].SetLeft(kWordLeft - 30);
    ui::Label& rowLine = m.wordListRows.WordLineLabel[0];
    rowLine.Move(kLineLeft, rowLine.Top(), rowLine.Width(), kLineThickness);
    rowLine.SetBackStyle(ui::Opaque);
    rowLine.SetBackColor(kLineColour);

    // The header: its bar, the column heads on it, the line under it and the column lines.
    ui::Label& bar = m.dictionaryElements.WordListHeadLabel();
    bar.SetContainer(&list);
    bar.SetAutoSize(false);
    bar.Move(0, 0, list.Width(), kHeaderHeight);
    bar.SetBackStyle(ui::Opaque);
    bar.SetVisible(true);
    const struct {
        int index;
        const char* caption;
        double left;
    } heads[] = {{dictionary::DictionaryElements::kWordListWordHead, "单词", kWordLeft},
                 {dictionary::DictionaryElements::kWordListPronHead, "音标", kWordLeft + 2000},
                 {dictionary::DictionaryElements::kWordListChineseHead, "释义", kWordLeft + 3600},
                 {dictionary::DictionaryElements::kWordListSetHead, "设置", kWordLeft + 7000}};
    for (const auto& h : heads) {
        ui::Label& head = m.Label1.LoadIfMissing(h.index);
        head.SetContainer(&list);
        head.SetAutoSize(true);
        head.SetBackStyle(ui::Transparent);
        head.SetCaption(h.caption);
        head.Move(h.left, kHeadTop);
        head.SetVisible(true);
        head.ZOrder(0);
    }
    for (int id = dictionary::DictionaryElements::kWordListHeadLine;
         id <= dictionary::DictionaryElements::kWordListRightLine; ++id) {
        ui::Label& line = m.Label1.LoadIfMissing(id);
        line.SetAutoSize(false);
        line.SetCaption("");
    }
    ui::Label& headLine = m.Label1[dictionary::DictionaryElements::kWordListHeadLine];
    headLine.SetContainer(&list);
    headLine.Move(kLineLeft, kHeaderHeight, std::max(0.0, list.Width() - 90), kLineThickness);
    for (int id = dictionary::DictionaryElements::kWordListFirstColumnLine;
         id <= dictionary::DictionaryElements::kWordListRightLine; ++id) {
        ui::Label& column = m.Label1[id];
        column.SetContainer(&list);
        column.Move(id == dictionary::DictionaryElements::kWordListFirstColumnLine ? 0 : column.Left(), 0,
                    kLineThickness, kHeaderHeight);
    }
    for (int id = dictionary::DictionaryElements::kWordListHeadLine;
         id <= dictionary::DictionaryElements::kWordListRightLine; ++id) {
        ui::Label& line = m.Label1[id];
        line.SetBackStyle(ui::Opaque);
        line.SetBackColor(kLineColour);
        line.SetVisible(true);
    }
    // The study modes' reset button: on the header bar over the settings column's head (its
    // left follows the rows), above the heads; the study modes show and hide it.
    ui::PictureBox& reset = m.Picture7.LoadIfMissing(dictionary::DictionaryElements::kWordListResetPicture);
    reset.SetContainer(&list);
    reset.Move(reset.Left(), 0, kResetWidth, kHeaderHeight);
    reset.ZOrder(0);
}

}  // namespace dictionary
