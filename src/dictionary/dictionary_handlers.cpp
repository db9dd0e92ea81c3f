// The Click handlers of the word menus.
#include "app/main_form.h"
#include "dictionary/dictionary.h"
#include "menus/form2.h"

namespace dictionary {

void Dictionary::BindHandlers() {
    m.form2.AddKeyWord.Click = [this] { AddKeyWord_Click(); };
    m.form2.CutThisWord.Click = [this] { CutThisWord_Click(); };
    m.form2.CutListWord.Click = [this] { CutListWord_Click(); };
    m.form2.EditSet.Click = [this](int i) { EditSet_Click(i); };
    m.form2.WebFindWord.Click = [this](int i) { WebFindWord_Click(i); };
    m.form2.Entry("SetKeyWord").Click = [this] { SetKeyWord_Click(); };
    m.form2.CloseWordList.Click = [this] { CloseWordList_Click(); };
    m.form2.ListAddWord.Click = [this] { ListAddWord_Click(); };
    m.form2.ListDelWord.Click = [this] { ListDelWord_Click(); };
    m.form2.LookWordFind.Click = [this] { LookWordFind_Click(); };
    m.form2.WebListWord.Click = [this](int i) { WebListWord_Click(i); };
    m.WordListPicture.Click = [this] { WordListPicture_Click(); };
    Form3.OnLoad = [this] { Form3.Form_Load(m.DpiRatio); };
    Form3.Image1.Click = [this] { WordMoreSet(); };
    m.WordListPicture.MouseMove = [this](int, int, double, double) { WordListPicture_MouseMove(); };
    BuildWordList();
    BindWordListRows();
    BindWordPanel();
}

// The row templates of the word list (element 0 of each array, never a row).
void Dictionary::BuildWordList() {
    ui::PictureBox& list = m.WordListPicture;
    for (auto* a : {&m.WordEnglishLabel, &m.WordPronLabel, &m.WordChineseLabel, &m.WordLineLabel,
                    &m.EnglishClickLabel, &m.ChineseClickLabel}) {
        ui::Label& tpl = (*a)[0];
        tpl.SetContainer(&list);
        tpl.SetVisible(false);
    }
    for (auto* a : {&m.WordEnglishLabel, &m.WordPronLabel, &m.WordChineseLabel}) (*a)[0].SetAutoSize(true);
    m.WordEnglishLabel[0].SetCaption("1");
    m.WordPronLabel[0].SetCaption("[]       ");
    m.WordChineseLabel[0].SetCaption(std::string(kUnknownMeaning));
    m.EnglishClickLabel[0].SetBackStyle(ui::Transparent);
    m.ChineseClickLabel[0].SetBackStyle(ui::Transparent);
    for (auto* a : {&m.WordReadImage, &m.WordAddImage}) {
        (*a)[0].SetContainer(&list);
        (*a)[0].SetVisible(false);
    }
}

}  // namespace dictionary
