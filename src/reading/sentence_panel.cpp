// Sentence study's panel: its word clicks, the Chinese sentence and its note, the
// navigation and replay buttons, and the panel's tips and menus.
#include "app/controls/loader_timers.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/shown_states.h"
#include "audio/ab_tip_controls.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "content/catalogue.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "content/note_popup_controls.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/back_to_first_tip.h"
#include "fillin/face.h"
#include "modes/face.h"
#include "presenter/face.h"
#include "reading/reading.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_check_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "reading/sentence_start_controls.h"
#include "reading/sentence_study_menu.h"
#include "ui/guarded.h"

namespace reading {

namespace {

constexpr int kRightButton = 2;

}  // namespace

// The order matters: the index is set before GetTokenWord, and the word it leaves in TokenWord
// must be in CurrentWord before the dictionary's search and the reading aloud.
void Inside::LookUpToken(int token) {
    m.content.TokenIndex = token;
    m.content.GetTokenWord();
    m.dictionary.CurrentWord = m.content.TokenWord;
    m.dictionary.FindCurrentWord();
    m.dictionary.WordPictureSet();
    m.audio.ReadWord();
}

// The index is stored first because SetSenKeyWord is given no argument.
void Inside::ToggleKeyWord(int i) {
    m.fillin.CurrentWriteIndex = i;
    ui::Guarded([&] { m.content.SetSenKeyWord(); });
}

// The same index serves as the presenter's chosen word and as the content's token, so both must be
// set from one click.
void Inside::ChooseAndLookUpWord(int i) {
    m.presenter.ChosenWordIndex = i;
    ui::Guarded([&] { m.fillin.GetWord(); });
    LookUpToken(i);
}

// Only a label that exists and shows the hand pointer reacts. The right button toggles the key
// word; another button calls SetAllKeySen and, with Shift held outside a note book, SetNote as
// well. Either way the word is then chosen, looked up and its panel shown.
void Inside::SenWordLabel_MouseUp(int i, int button) {
    if (!m.wordRows.SenWordLabel.Exists(i) || m.wordRows.SenWordLabel[i].MousePointer() != ui::kHandPointer) return;
    m.content.TokenIndex = i;
    m.content.GetTokenWord();
    // The token is already set at this point, ahead of both branches; LookUpToken sets it again
    // later for callers that come without it.
    if (button == kRightButton) {
        ToggleKeyWord(i);
    } else {
        ui::Guarded([&] { m.content.SetAllKeySen(); });
        if (!content::IsNoteBook(m.CurrentBook) && m.modes.ShiftDown) ui::Guarded([&] { m.content.SetNote(); });
    }
    ChooseAndLookUpWord(i);
    dictionary::ShowWordPanel(m);
    m.fillin.EnableWordCommand();
}

void Inside::HideBackToFirstTip() {
    // The tip stays while the mouse rests on it (which stops its timer).
    if (m.contentElements.BackToFirstTip().Visible() && !m.loaderTimers.TipHideTimer().Enabled())
        m.contentElements.BackToFirstTip().SetVisible(false);
}

// A back-to-first tip whose timer still runs is left for the timer; one whose timer has stopped
// goes with this move.
void Inside::SenModePicture_MouseMove() {
    if (m.abTip.ABTip.Visible()) m.abTip.ABTip.SetVisible(false);
    HideBackToFirstTip();
}

void Inside::SenModePicture_MouseDown(int button) {
    if (button == kRightButton) m.PopupMenu(SentenceStudyMenuOf(m.form2).SenModeSet);
}

// Covers the Chinese for the moment: SenChineseCheck, the menu caption and the check picture keep
// their state, unlike in SenModeChinese_Click.
void Inside::SenChineseLabel_Click() {
    dictionary::HideWordPanel(m);
    app::ShowChineseOrCover(m.sentenceChinese.SenChineseLabel, m.readingElements.SenChineseCoverLabel(), false);
    m.sentenceNoteRow.NoneNotePicture.SetVisible(false);
    m.sentenceNote.SenNoteText.SetVisible(false);
}

// A check of 1 becomes 0 and any other value becomes 1. The menu caption, check picture, Chinese
// line and note all follow this one flag, so they have to change together.
void Inside::SenModeChinese_Click() {
    const bool shown = m.presenter.SenChineseCheck != 1;
    m.presenter.SenChineseCheck = shown ? 1 : 0;
    SentenceStudyMenuOf(m.form2).SenModeChinese.SetCaption(app::ChineseCaption(shown));
    app::ShowPictureFile(m, m.sentenceChineseCheck.SenChineseCheckImage, shown ? app::kCheckShown : app::kCheckHidden);
    app::ShowChineseOrCover(m.sentenceChinese.SenChineseLabel, m.readingElements.SenChineseCoverLabel(), shown);
    m.sentenceNote.SenNoteText.SetVisible(shown);
    // The placeholder needs both conditions: it stays hidden over a note that has text, and also
    // when the note box itself is hidden.
    m.sentenceNoteRow.NoneNotePicture.SetVisible(shown && m.sentenceNote.SenNoteText.Text().empty());
}

// The placeholder is hidden before the focus moves, so it is gone even if the box does not take
// the focus.
void Inside::NoneNotePicture_Click() {
    m.sentenceNoteRow.NoneNotePicture.SetVisible(false);
    ui::Guarded([&] { m.sentenceNote.SenNoteText.SetFocus(); });
    dictionary::HideWordPanel(m);
}

// The placeholder lies over the empty box: once the learner is in the box, by a click on the
// placeholder or into the box itself, it gives way to what is typed.
void Inside::SenNoteText_GotFocus() { m.sentenceNoteRow.NoneNotePicture.SetVisible(false); }

// Each key release copies the whole text, so the note popup's box holds the same note as this one.
void Inside::SenNoteText_KeyUp() { m.notePopup.AllNoteText.SetText(m.sentenceNote.SenNoteText.Text()); }

// The right-click menu opens only while the backup engine is not in use.
void Inside::SenPlayCommand_MouseDown(int button) {
    if (button == kRightButton && !m.audio.BackupEngine()) m.PopupMenu(audio::AudioMenusOf(m.form2).RightMenu);
}

// Starting the timer after showing the tip also keeps it up while the mouse crosses the panel,
// because HideBackToFirstTip leaves a tip alone while its timer runs.
void Inside::SenBegainCommand_MouseMove() {
    fillin::ShowBackToFirstTipUnder(m, m.sentenceStart.SenBegainCommand);
    m.loaderTimers.TipHideTimer().SetEnabled(true);
}

}  // namespace reading
