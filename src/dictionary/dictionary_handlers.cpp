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
}

}  // namespace dictionary
