#pragma once
// Dialogs and editors of the real window opened as their menu items open them, on the demo.
#include "app/main_form.h"
#include "content/face.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "editing/face.h"
#include "fillin/face.h"

namespace qt_test {

// "添加句子" into the first lesson of the first custom book.
inline void OpenAddSentence(app::MainForm& m) {
    m.PickBook = "[自建]课本1";
    m.content.PickIndex = 1;
    m.editing.ytg_Click(6);  // "添加句子"
}

// The word panel of the current sentence's first word.
inline void OpenWordPanel(app::MainForm& m) {
    m.content.TokenIndex = 1;
    m.fillin.CurrentWriteIndex = 1;
    m.content.GetTokenWord();
    m.dictionary.CurrentWord = m.content.TokenWord;
    m.dictionary.FindCurrentWord();
    m.dictionary.WordPictureSet();
    m.wordPanel.WordPicture.SetVisible(true);
}

}  // namespace qt_test
