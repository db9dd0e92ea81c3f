#pragma once
// The steps of the mode switch that belong to one mode, named in that mode's row
// (mode_table.cpp) and run with its panel.
namespace app {
class MainForm;
}

namespace modes::panel_steps {

// Full-text browse: the Chinese-lines check and the lesson buttons shown, the translation
// reset button hidden. Translation practice: the other way round.
void FullText(app::MainForm& m);
void TranslationPractice(app::MainForm& m);
// Sentence study: the A-B repeat back to its start.
void SentenceStudy(app::MainForm& m);
// Word dictation: the automatic hint, unless the sentence is done or a word-step key is held.
void WordDictation(app::MainForm& m);
// Free spelling: the comparison state reset and the English hint's red mark removed.
void FreeSpelling(app::MainForm& m);
// Word fill-in: its blank's underline where word dictation's underline of the word is.
void WordFillIn(app::MainForm& m);
// Word fill-in and word-in-sentence study: their word buttons, before the panel shows.
void WordButtons(app::MainForm& m);

}  // namespace modes::panel_steps
