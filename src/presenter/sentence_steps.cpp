// The opening steps of showing a sentence: bound of the current sentence, player volumes, the record's
// fields, the texts of every panel, the note and the per-sentence resets.
#include "app/controls/lesson_texts.h"
#include "app/controls/spoken_text.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "audio/playback_rules.h"
#include "base/number.h"
#include "base/text.h"
#include "content/face.h"
#include "content/note_popup_controls.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/menu_entries.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/word_dictation_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "platform/media_player.h"
#include "presenter/guarded.h"
#include "presenter/presenter.h"
#include "presenter/sentence_rules.h"
#include "reading/mini_chinese_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "video/subtitle_window.h"

namespace presenter {
namespace {

constexpr long kStripColour = ui::RGB(1, 76, 182);

}  // namespace

// A number out of range goes back to 1, not to the nearest end: 13 in a lesson of 12 becomes 1. In
// an empty lesson it is 1 as well, which is still above LastSentence, so CurrentRecord stays null.
void Inside::BoundSentence() {
    if (m.CurrentSentence < 1 || m.CurrentSentence > LastSentence()) m.CurrentSentence = 1;
}

void Inside::SetPlayerVolumes() {
    if (BackupEngine()) return;
    // A volume set to 0 by hand is lifted back at the next sentence; others are kept.
    for (platform::MediaPlayer* p : {m.audio.LessonMediaPlayer(), m.audio.WordMediaPlayer()})
        if (p && p->Volume() == 0) p->SetVolume(100);
}

void Inside::ResetInputState() {
    HoldRepeat = false;
    ChosenWordIndex = 0;
    // Enabled only while the box holds text, so the button's state is taken afresh from the box at
    // each sentence.
    Guarded([&] { m.fillInEntry.Command7[2].SetEnabled(!m.fillInEntry.CurrentWordWriteText.Text().empty()); });
}

// Element 0 supplies the resting colour and is never painted itself. With sentence 3 of 5 current,
// segments 1 to 3 take the strip colour and 4 and 5 go back to the resting one, which is what
// makes a step backwards look right.
void Inside::ColourSentenceStrip() {
    const ui::Label* base = At(m.lessonTexts.Label3, 0);
    if (!base) return;
    const long baseColour = base->BackColor();
    for (int i = 1; i <= m.AllSenCount; ++i) {
        ui::Label* segment = At(m.lessonTexts.Label3, i);
        if (!segment) continue;
        segment->SetBackColor(i <= m.CurrentSentence ? kStripColour : baseColour);
    }
}

// The sentence shown before is not remembered, so every underline is hidden first and then the
// current one is shown.
void Inside::ShowTranslationUnderline() {
    for (int i = 1; i <= m.AllSenCount; ++i)
        if (ui::Line* line = At(m.lessonTexts.SenLine, i)) line->SetVisible(false);
    if (ui::Line* line = At(m.lessonTexts.SenLine, m.CurrentSentence)) line->SetVisible(true);
}

// Splits the current record once and keeps the results in members for the later steps. With no
// record the text is empty: the positions become 0, the fields empty and both times 0, so nothing
// of the previous sentence remains.
void Inside::ParseRecord() {
    const ui::Label* basic = CurrentRecord();
    const std::string record = basic ? basic->Caption() : std::string();
    const SentenceRecord r = ParseSentenceRecord(record);
    HashPos1 = r.hashPos[0];
    HashPos2 = r.hashPos[1];
    HashPos3 = r.hashPos[2];
    HashPos4 = r.hashPos[3];
    HashPos5 = r.hashPos[4];
    HashPos6 = r.hashPos[5];
    // The fields of r are views into the local record, so whatever is kept must be copied into a
    // string before this method returns.
    startText_ = std::string(r.start);
    endText_ = std::string(r.end);
    // Both engines read a time by its leading number (none is 0), never keeping the
    // previous sentence's: seconds, or milliseconds on the backup engine.
    const auto engine = BackupEngine() ? audio::PlayEngine::Backup : audio::PlayEngine::Default;
    m.StretchStart = audio::MediaTime::FromSeconds(base::Val(r.start), engine);
    m.StretchEnd = audio::MediaTime::FromSeconds(base::Val(r.end), engine);
    StoredNote = std::string(r.anno);
    // Kept as text; ShowDoneMarks compares it with "1".
    DictationPassMark = std::string(r.done);
}

// Sets the English and Chinese texts and rebuilds the word labels between them. The words come
// from the record itself, not from the caption set here, so the two sources have to agree for the
// panels to match.
void Inside::FillTexts() {
    const bool inLesson = CurrentRecord() != nullptr;
    Guarded([&] {
        m.spokenText.SenEnglishTextLabel.SetCaption(
            inLesson ? m.lessonTexts.EnglishTextLabel[m.CurrentSentence].Caption() : "");
    });
    SetSenWordLabels();
    Guarded([&] {
        m.sentenceChinese.SenChineseLabel.SetCaption(
            inLesson ? m.lessonTexts.ChineseTextLabel[m.CurrentSentence].Caption() : "");
    });
    // Read back from the label, so the other three Chinese texts repeat what the sentence panel
    // really holds.
    const std::string& chinese = m.sentenceChinese.SenChineseLabel.Caption();
    m.Form15.Label2.SetCaption(chinese);
    m.miniChinese.MiniChineseTextLabel.SetAutoSize(true);
    m.miniChinese.MiniChineseTextLabel.SetCaption(chinese);
    m.wordStudyChinese.VoiceChineseTextLabel.SetCaption(chinese);
}

// The menu item names what a click would do, not the present state: it offers to show the English
// while WriteEnglishCheck is 0 and to hide it otherwise. The second branch copies
// SenEnglishTextLabel, so FillTexts must have run.
void Inside::FillFreeSpellingEnglish() {
    if (WriteEnglishCheck == 0) {
        m.dictation.SetWriteSenEnglishLabel();
        dictation::DictationMenusOf(m.form2).SetEnglishText.SetCaption("显示英文");
    } else {
        m.spellingLines.WriteSenEnglishLabel.SetCaption(m.spokenText.SenEnglishTextLabel.Caption());
        m.spellingLines.RichTextBox2.SetText(m.spokenText.SenEnglishTextLabel.Caption());
        dictation::DictationMenusOf(m.form2).SetEnglishText.SetCaption("隐藏英文");
    }
}

void Inside::ShowNote() {
    // Only the display is trimmed; StoredNote keeps the text as the record has it. The picture
    // test below reads the trimmed box, so a note of spaces alone counts as none.
    m.sentenceNote.SenNoteText.SetText(base::Trim(StoredNote));
    m.sentenceNoteRow.NoneNotePicture.SetVisible(SenChineseCheck == 1 && m.sentenceNote.SenNoteText.Text().empty());
    m.notePopup.AllNoteText.SetText(m.sentenceNote.SenNoteText.Text());
    m.content.NoteShown(m.CurrentSentence);
}

// Clears what was typed and cued for the previous sentence. CueStep is back at 0 before
// SetCueStart is called.
void Inside::ResetDictationInput() {
    m.wordDictation.WriteWordText.SetText("");
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
    CueStep = 0;
    m.fillin.SetCueStart();
}

void Inside::ShowDoneMarks() {
    // Only the exact text "1" counts as passed. A short record without this field gives an empty
    // mark and so no picture.
    const bool passed = DictationPassMark == "1";
    // Outside this test mode the picture is left as it was, neither shown nor hidden. The reverse
    // picture below depends in the same way on its menu item being checked.
    if (m.WriteTestMode == 1) m.dictationElements.WriteSenDonePicture().SetVisible(passed);
    Guarded([&] {
        if (dictation::DictationMenusOf(m.form2).BackTestSet[1].Checked())
            m.dictationElements.BackSenDonePicture().SetVisible(passed);
    });
}

}  // namespace presenter
