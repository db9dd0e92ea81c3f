// Sentence notes: the two note boxes store their text into the current sentence's record when they lose the
// focus, copy themselves into each other, and the note pop-up opens beside the sentence
// or the word panel.
#include "app/controls/lesson_records.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "content/content.h"
#include "content/content_elements.h"
#include "content/note_popup_controls.h"
#include "content/record_edits.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_panel_shown.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "ui/guarded.h"
#include "video/face.h"
#include "video/menu_entries.h"
#include "video/video_form.h"

namespace content {

namespace {

constexpr std::string_view kFullScreenCaption = "退出全屏";

}  // namespace

void Inside::SetRecord(int i, std::string text) {
    if (!m.lessonRecords.BasicLabel.Exists(i)) return;
    m.lessonRecords.BasicLabel[i].SetCaption(text);
    // The whole lesson is written from the unfiltered copy while the filter is on.
    if (ui::Label* copy = FilteredCopyOf(i)) copy->SetCaption(text);
}

ui::Label* Inside::FilteredCopyOf(int sentence) const {
    if (!KeySenFilterOn()) return nullptr;
    const int index = m.reading.KeySenCopyIndex(sentence);
    return index >= 1 && m.lessonRecords.Label2.Exists(index) ? &m.lessonRecords.Label2[index] : nullptr;
}

void Inside::StoreNote(int sentence, const std::string& text) {
    // What the boxes hold now is stored (or refused for good): it is no longer pending.
    if (sentence == noteSentence_) noteShown_ = text;
    if (!m.lessonRecords.BasicLabel.Exists(sentence)) return;
    const auto record = WithNote(m.lessonRecords.BasicLabel[sentence].Caption(), CleanFieldText(text));
    if (!record) return;  // a record without its six fields keeps what it holds
    SetRecord(sentence, *record);
    if (m.lessonTexts.NoteImage.Exists(sentence)) m.lessonTexts.NoteImage[sentence].SetVisible(!text.empty());
    // A note that meets a change from outside is never dropped: merged into the record, or
    // kept beside the file. The page then shows the file, unless it was left cut, damaged
    // or replaced by a link: then the page keeps the note.
    SaveLesson(OnConflict::KeepAside);
    dictionary::HideWordPanel(m);
    ShowLessonAsOnDisk();
}

bool Inside::NoteBoxesOfLoadedLesson() const {
    // Once the tree has moved to another lesson, or the filter has changed which records are
    // in memory, a save would write the boxes' text into another record or another file.
    return noteSentence_ != 0 && m.NodeIndex == noteNode_ && KeySenFilterOn() == noteFiltered_;
}

void Inside::StoreNoteOfBoxes(const std::string& text) {
    if (NoteBoxesOfLoadedLesson()) StoreNote(noteSentence_, text);
}

void Inside::AllNoteText_LostFocus() { StoreNoteOfBoxes(m.notePopup.AllNoteText.Text()); }
void Inside::SenNoteText_LostFocus() {
    StoreNoteOfBoxes(m.sentenceNote.SenNoteText.Text());
    ShowNotePlaceholderWhenEmpty();
}

void Inside::NoteShown(int sentence) {
    noteSentence_ = sentence;
    noteShown_ = m.sentenceNote.SenNoteText.Text();
    noteNode_ = m.NodeIndex;
    noteFiltered_ = KeySenFilterOn();
}

void Inside::NoteBox_Change(ui::TextBox& changed, ui::TextBox& other) {
    // Whatever put the text there (a key, a paste, a drop, an input method, the program),
    // both boxes hold it, so the note is the same whichever box is left.
    other.SetText(changed.Text());
}

void Inside::SenNoteText_Change() {
    NoteBox_Change(m.sentenceNote.SenNoteText, m.notePopup.AllNoteText);
    ShowNotePlaceholderWhenEmpty();
}

void Inside::ShowNotePlaceholderWhenEmpty() {
    const ui::TextBox& box = m.sentenceNote.SenNoteText;
    const bool shown = m.presenter.SenChineseCheck == 1 && box.Visible();
    m.sentenceNoteRow.NoneNotePicture.SetVisible(shown && box.Text().empty() && !box.HasFocus());
}

bool Inside::NotePending() const {
    return NoteBoxesOfLoadedLesson() && m.sentenceNote.SenNoteText.Text() != noteShown_;
}

void Inside::StorePendingNote() {
    if (NotePending()) StoreNote(noteSentence_, m.sentenceNote.SenNoteText.Text());
}
void Inside::AllNoteText_KeyUp() { m.sentenceNote.SenNoteText.SetText(m.notePopup.AllNoteText.Text()); }
void Inside::AllNoteText_MouseDown() { m.sentenceNote.SenNoteText.SetText(m.notePopup.AllNoteText.Text()); }

void Inside::SetAnnoShow() {
    if (!m.fullTextWords.AllWordTextLabel.Exists(m.presenter.AllSenOffset)) return;
    const ui::Label& l = m.fullTextWords.AllWordTextLabel[m.presenter.AllSenOffset];
    const double r = m.DpiRatio;
    ui::PictureBox& note = m.contentElements.NotePicture();
    note.SetLeft(m.tabs.AllWordModePicture.Left() + l.Left() + l.Left() - m.fullTextView.AllWordTextPicture.Left() -
                 m.fullTextView.AllWordMainPicture.Left() - 375 * r);
    note.SetTop(m.tabs.AllWordModePicture.Top() + m.fullTextView.AllWordTextPicture.Top() +
                m.fullTextView.AllWordMainPicture.Top() + l.Top() + l.Height() + 60 * r);
    note.ZOrder(0);
    if (note.Left() + note.Width() > m.Width()) note.SetLeft(m.Width() - note.Width() - 230 * r);
    if (note.Top() + note.Height() > m.Height()) note.SetTop(m.Height() - note.Height() - 420 * r);
    note.SetVisible(true);
}

void Inside::SetAllAnno_Click() { SetAnnoShow(); }

void Inside::CenterNotePicture() {
    ui::PictureBox& note = m.contentElements.NotePicture();
    note.ZOrder(0);
    note.SetLeft(static_cast<long>(m.Width() / 2) - static_cast<long>(note.Width() / 2));
    note.SetTop(static_cast<long>(m.Height() / 2) - static_cast<long>(note.Height() / 2));
    note.SetVisible(true);
}

void Inside::WordSetAll_Click() {
    ui::PictureBox& note = m.contentElements.NotePicture();
    const double r = m.DpiRatio;
    if (m.ModeIndex == modes::ModeVideo) {
        ui::Guarded([&] {
            if (video::VideoMenusOf(m.form2).AllScreen.Caption() == kFullScreenCaption) m.video.ToggleFullScreen();
            m.video.VideoPauseCommand_Click();
            if (!m.audio.BackupEngine()) m.audio.videoForm.Hide();
        });
        CenterNotePicture();
        return;
    }
    if (m.ModeIndex == modes::ModeMini) {
        ui::Guarded([&] { m.reading.MiniClose(); });
        CenterNotePicture();
        return;
    }
    note.SetLeft(m.wordPanel.WordPicture.Left());
    note.SetTop(m.wordPanel.WordPicture.Top());
    note.ZOrder(0);
    if (note.Left() + note.Width() > m.Width()) note.SetLeft(m.Width() - note.Width() - 170 * r);
    if (note.Top() + note.Height() > m.Height()) note.SetTop(m.Height() - note.Height() - 420 * r);
    note.SetVisible(true);
}

}  // namespace content
