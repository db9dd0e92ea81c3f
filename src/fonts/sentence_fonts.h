#pragma once
// The fonts of the sentence panels, the subtitles and the mini player. Each kind of text
// has one master control; what the master passes on (face, size, or the size times a
// factor) to the panels' labels, input boxes and measuring labels is one table, read by
// start-up when it restores the saved fonts and by the font menus after a change.
#include <span>

namespace app {
class MainForm;
}
namespace ui {
class Control;
}

namespace fonts {

// Left margin of the word rows in twips before DpiRatio: the first word of every row of
// the word panels starts here, whatever the font.
inline constexpr double fwl = 390;

// The controls whose font others take.
enum class FontMaster {
    SentenceEnglish,   // SenWordLabel(0)
    SentenceChinese,   // SenChineseLabel
    SubtitleEnglish,   // Form15.Label1(0)
    SubtitleChinese,   // Form15.Label2
    MiniEnglish,       // MiniEnglishTextLabel(0)
    MiniChinese,       // MiniChineseTextLabel
    WordDictationBox,  // WriteWordText, itself a copy of the sentence English font
};
ui::Control& MasterOf(app::MainForm& m, FontMaster master);

struct FontCopy {
    ui::Control& (*target)(app::MainForm& m);
    FontMaster from;
    bool face;          // takes the master's face name
    double sizeFactor;  // takes the master's size times this; 0 keeps its own size
};

// Every copy, the copies of a master after the master itself has its font.
std::span<const FontCopy> FontCopies();

// The copies of one master, in table order; each face and each size is a step of its
// own, so a size the control refuses leaves its face set, and the rest go on.
void CopyFontsOf(app::MainForm& m, FontMaster master);

// The faces that never follow a master: "pron" for the word panel's phonetic, "Times New
// Roman" for the phrase words, the video tip and the sentence numbers.
void SetFixedFaces(app::MainForm& m);

// The word rows' margin: SenWordLabel(0) ends at fwl x DpiRatio in its font, so word 1
// starts there; the other panels' templates take its Left.
void PlaceWordRowMargin(app::MainForm& m);

// Word-in-sentence study's stack in its fonts: the current word, 150 twips x DpiRatio
// below it the phonetic, 150 below that the meaning, 230 below that the word row, whose
// template then ends at the margin in its own font.
void StackWordStudyPanel(app::MainForm& m);

}  // namespace fonts
