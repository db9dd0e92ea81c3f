// The sentence font menu: the English and the Chinese font of the sentence panels (their
// word labels, Chinese lines, typing boxes, free spelling's line and the measuring labels
// the layouts read), chosen in the font dialog or put back to their defaults; then FitSentencePanelLabels
// derives the secondary labels and the lesson is laid out again.
#include <array>

#include "app/controls/sentence_measures.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "content/face.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/spelling_check_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/spelling_measure_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_row_controls.h"
#include "fonts/font_factors.h"
#include "fonts/font_rules.h"
#include "fonts/fonts.h"
#include "fonts/sentence_fonts.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/recall_chinese_controls.h"
#include "practice/recall_row_controls.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"

namespace fonts {

namespace {

using F = app::MainForm;
using C = app::MainControls;
using Targets = std::vector<ui::Control*>;

constexpr double kEnglishCheckTop = 735;  // twips x DpiRatio: free spelling's check after the restore

ui::Control& EnglishMaster(F& m) { return m.wordRows.SenWordLabel[0]; }
ui::Control& ChineseMaster(F& m) { return m.sentenceChinese.SenChineseLabel; }

Targets SenChinese(F& m) { return {&m.sentenceChinese.SenChineseLabel}; }
Targets TypingBoxes(F& m) { return {&m.fillInEntry.CurrentWordWriteText, &m.wordDictation.WriteWordText}; }
Targets EnglishMeasures(F& m) {
    return {&m.settingsElements.InputMeasureLabel(), &m.settingsElements.MinInputWidthLabel(),
            &m.sentenceMeasures.SenEnglishMeasureLabel};
}
// The English ones first take the Chinese font too: the layouts read them so.
Targets SixMeasures(F& m) {
    return {&m.sentenceMeasures.SenChineseMeasureLabel,   &m.sentenceMeasures.SenEnglishMeasureLabel,
            &m.settingsElements.InputMeasureLabel(),      &m.settingsElements.MinInputWidthLabel(),
            &m.readingElements.MiniEnglishMeasureLabel(), &m.readingElements.MiniChineseMeasureLabel()};
}
Targets FreeSpellingLine(F& m) {
    return {&m.spellingLines.WriteSenEnglishLabel, &m.spellingLines.RichTextBox2, &m.spelling.WriteText};
}
Targets OtherChineseLines(F& m) {
    return {&m.spellingLines.WriteSenChineseLabel, &m.recallChinese.ClickWordChineseLabel};
}
Targets VoiceAndWriteChinese(F& m) {
    return {&m.wordStudyChinese.VoiceChineseTextLabel, &m.wordDictationChinese.WriteWordChineseLabel};
}
Targets VoiceChinese(F& m) { return {&m.wordStudyChinese.VoiceChineseTextLabel}; }
Targets WriteWordChinese(F& m) { return {&m.wordDictationChinese.WriteWordChineseLabel}; }
Targets NoteBox(F& m) { return {&m.sentenceNote.SenNoteText}; }
Targets TenCovers(F& m) { return Label1s<114, 115, 116, 117, 118, 119, 120, 121, 151, 122>(m); }
Targets ElevenCovers(F& m) { return Label1s<114, 115, 116, 117, 118, 119, 120, 121, 151, 122, 144>(m); }

// The word-label arrays: seven take the English size as it is, word-in-sentence study's
// row its share of it (FitSentencePanelLabels).
using WordArray = ui::ControlArray<ui::Label>& (*)(F&);
constexpr WordArray kSevenArrays[] = {&ArrayOf<&app::WordRowControls::SenWordLabel>,
                                      &ArrayOf<&dictation::ReverseDictationRowControls::BackLabel>,
                                      &ArrayOf<&practice::OrderingChoiceControls::ShowClickLabel>,
                                      &ArrayOf<&dictation::WordDictationRowControls::WriteWordLabel>,
                                      &ArrayOf<&practice::OrderingSlotControls::OrderLabel>,
                                      &ArrayOf<&practice::RecallRowControls::ClickWordLabel>,
                                      &ArrayOf<&fillin::FillInRowControls::CurrentWordSenLabel>};
constexpr WordArray kRecordArray = &ArrayOf<&fillin::WordStudyRowControls::RecordWordLabel>;

Targets ElementsOf(F& m, bool withRecord, bool further) {
    Targets out;
    auto add = [&](WordArray a) {
        const auto& array = a(m);
        if (!further) {
            out.push_back(&array[0]);
            return;
        }
        for (int i = 1; i <= array.UBound(); ++i)
            if (array.Exists(i)) out.push_back(&array[i]);
    };
    for (WordArray a : kSevenArrays) add(a);
    if (withRecord) add(kRecordArray);
    return out;
}
Targets SevenTemplates(F& m) { return ElementsOf(m, false, false); }
Targets EightTemplates(F& m) { return ElementsOf(m, true, false); }
Targets SevenFurther(F& m) { return ElementsOf(m, false, true); }
Targets EightFurther(F& m) { return ElementsOf(m, true, true); }
Targets FiveTemplates(F& m) {
    return {&m.reverseDictationRow.BackLabel[0], &m.orderingChoices.ShowClickLabel[0],
            &m.wordDictationRow.WriteWordLabel[0], &m.orderingSlots.OrderLabel[0], &m.recallRow.ClickWordLabel[0]};
}

const std::array kEnglish = {
    ChosenFace(TypingBoxes),
    ChosenSize(TypingBoxes),
    ChosenFace(EnglishMeasures),
    ChosenSize(EnglishMeasures),
    ChosenSize(Zero<&dictation::SpellingMeasureControls::Label4>),
    ChosenFace(Zero<&dictation::SpellingMeasureControls::Label4>),
    ChosenSize(SevenTemplates),  // word-in-sentence study's template by FitSentencePanelLabels
    ChosenSize(FreeSpellingLine),
    ChosenFace(FreeSpellingLine),
    ChosenFace(EightTemplates),
    ChosenSize(SevenFurther),
    ChosenFace(EightFurther),
    ChosenFace(One<&fillin::FillInElements::RecordCurrentWordLabel>),
    FaceOf(WriteWordChinese, ChineseMaster),  // the face, not the size
};

const std::array kChinese = {
    ChosenSize(SenChinese),
    ChosenFace(SenChinese),
    SizeOf(SixMeasures, ChineseMaster),
    FaceOf(SixMeasures, ChineseMaster),
    SizeOf(OtherChineseLines, ChineseMaster),
    FaceOf(OtherChineseLines, ChineseMaster),
    SizeOf(TenCovers, ChineseMaster),
    FaceOf(ElevenCovers, ChineseMaster),
    FaceOf(VoiceChinese, ChineseMaster),
    SizeOf(WriteWordChinese, ChineseMaster),  // the size, not the face
};

const std::array kDefaults = {
    FixedFace(TypingBoxes, "Arial"),
    FixedSize(TypingBoxes, 18),
    FixedSize(Zero<&app::WordRowControls::SenWordLabel>, 18),
    FixedSize(FiveTemplates, 18),
    SizeOf(Zero<&fillin::WordStudyRowControls::RecordWordLabel>, EnglishMaster, kRecordRowFactor),
    FixedSize(Zero<&fillin::FillInRowControls::CurrentWordSenLabel>, 18),
    FixedFace(EightTemplates, "Arial"),
    FixedFace(EnglishMeasures, "Arial"),
    SizeOf(EnglishMeasures, EnglishMaster),
    SizeOf(Zero<&dictation::SpellingMeasureControls::Label4>, EnglishMaster),
    FaceOf(Zero<&dictation::SpellingMeasureControls::Label4>, EnglishMaster),
    FixedSize(EightFurther, 18),
    FixedFace(EightFurther, "Arial"),
    FixedSize(SenChinese, 10.5),
    FixedFace(SenChinese, "新宋体"),
    SizeOf(SixMeasures, ChineseMaster),
    FaceOf(SixMeasures, ChineseMaster),
    SizeOf(OtherChineseLines, ChineseMaster),
    FaceOf(OtherChineseLines, ChineseMaster),
    SizeOf(ElevenCovers, ChineseMaster),
    FaceOf(ElevenCovers, ChineseMaster),
    SizeOf(VoiceAndWriteChinese, ChineseMaster),
    FaceOf(VoiceAndWriteChinese, ChineseMaster),
};

// After FitSentencePanelLabels: the note box follows the Chinese size.
const std::array kNoteBox = {SizeOf(NoteBox, ChineseMaster, kHintFactor)};
// Free spelling's line keeps a default of its own.
const std::array kFreeSpellingDefaults = {FixedSize(FreeSpellingLine, 15), FixedFace(FreeSpellingLine, "Arial")};

}  // namespace

void Inside::SenSize_Click(int index) {
    // One trap for the command: its first refused step ends it, the rest undone.
    try {
        switch (index) {
            case 0: {
                if (!AskAndApply(m, EnglishMaster(m), kEnglish)) return;
                // Placed once face and size are both set, so the right edge lies at the
                // margin in the font the words are drawn in.
                PlaceWordRowMargin(m);
                FitSentencePanelLabels();
                break;
            }
            case 1: {
                if (!AskAndApply(m, ChineseMaster(m), kChinese)) return;
                FitSentencePanelLabels();
                ApplyRules(m, kNoteBox);
                break;
            }
            case 3: {
                ApplyRules(m, kDefaults);
                ui::Label& sen = m.wordRows.SenWordLabel[0];
                sen.SetLeft(fwl * m.DpiRatio - sen.Width());
                FitSentencePanelLabels();
                ApplyRules(m, kNoteBox);
                ApplyRules(m, kFreeSpellingDefaults);
                m.content.LoadData();
                m.spellingCheck.EnglishCheckImage.SetTop(kEnglishCheckTop * m.DpiRatio);
                return;
            }
            default: return;  // the separator
        }
        m.content.LoadData();
    } catch (const ui::Error&) {
    }
}

}  // namespace fonts
