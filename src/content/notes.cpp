// Sentence notes: the two note boxes store their text into the current sentence's record when they lose the
// focus, copy themselves into each other, and the note pop-up opens beside the sentence
// or the word panel.
#include "app/main_form.h"
#include "audio/audio.h"
#include "content/content.h"
#include "content/record_edits.h"
#include "menus/form2.h"
#include "modes/mode_table.h"
#include "presenter/presenter.h"
#include "reading/face.h"
#include "ui/guarded.h"
#include "video/video.h"

namespace content {

namespace {

constexpr std::string_view kFullScreenCaption = "退出全屏";

}  // namespace

void Content::SetRecord(int i, std::string text) {
    if (!m.BasicLabel.Exists(i)) return;
    m.BasicLabel[i].SetCaption(text);
    // The whole lesson is written from the unfiltered copy while the filter is on.
    if (ui::Label* copy = FilteredCopyOf(i)) copy->SetCaption(text);
}

ui::Label* Content::FilteredCopyOf(int sentence) const {
    if (!KeySenFilterOn()) return nullptr;
    const int index = m.reading.KeySenCopyIndex(sentence);
    return index >= 1 && m.Label2.Exists(index) ? &m.Label2[index] : nullptr;
}

void Content::StoreNote(int sentence, const std::string& text) {
    // What the boxes hold now is stored (or refused for good): it is no longer pending.
    if (sentence == noteSentence_) noteShown_ = text;
    if (!m.BasicLabel.Exists(sentence)) return;
    const auto record = WithNote(m.BasicLabel[sentence].Caption(), CleanFieldText(text));
    if (!record) return;  // a record without its six fields keeps what it holds
    SetRecord(sentence, *record);
    if (m.NoteImage.Exists(sentence)) m.NoteImage[sentence].SetVisible(!text.empty());
    SaveData();
    m.WordPicture.SetVisible(false);
}

void Content::AllNoteText_LostFocus() { StoreNote(m.CurrentSentence, m.AllNoteText.Text()); }
void Content::SenNoteText_LostFocus() { StoreNote(m.CurrentSentence, m.SenNoteText.Text()); }

void Content::NoteShown(int sentence) {
    noteSentence_ = sentence;
    noteShown_ = m.SenNoteText.Text();
}

void Content::StoreTypedNote() {
    if (noteSentence_ == 0) return;
    // The boxes copy into each other on every key; either may hold the newer text.
    const std::string& typed = m.SenNoteText.Text() != noteShown_ ? m.SenNoteText.Text() : m.AllNoteText.Text();
    if (typed == noteShown_) return;
    StoreNote(noteSentence_, typed);
}
void Content::AllNoteText_KeyUp() { m.SenNoteText.SetText(m.AllNoteText.Text()); }
void Content::AllNoteText_MouseDown() { m.SenNoteText.SetText(m.AllNoteText.Text()); }

void Content::SetAnnoShow() {
    if (!m.AllWordTextLabel.Exists(m.presenter.AllSenOffset)) return;
    const ui::Label& l = m.AllWordTextLabel[m.presenter.AllSenOffset];
    const double r = m.DpiRatio;
    ui::PictureBox& note = m.NotePicture();
    note.SetLeft(m.AllWordModePicture.Left() + l.Left() + l.Left() - m.AllWordTextPicture.Left() -
                 m.AllWordMainPicture.Left() - 375 * r);
    note.SetTop(m.AllWordModePicture.Top() + m.AllWordTextPicture.Top() + m.AllWordMainPicture.Top() + l.Top() +
                l.Height() + 60 * r);
    note.ZOrder(0);
    if (note.Left() + note.Width() > m.Width()) note.SetLeft(m.Width() - note.Width() - 230 * r);
    if (note.Top() + note.Height() > m.Height()) note.SetTop(m.Height() - note.Height() - 420 * r);
    note.SetVisible(true);
}

void Content::SetAllAnno_Click() { SetAnnoShow(); }

void Content::CenterNotePicture() {
    ui::PictureBox& note = m.NotePicture();
    note.ZOrder(0);
    note.SetLeft(static_cast<long>(m.Width() / 2) - static_cast<long>(note.Width() / 2));
    note.SetTop(static_cast<long>(m.Height() / 2) - static_cast<long>(note.Height() / 2));
    note.SetVisible(true);
}

void Content::WordSetAll_Click() {
    ui::PictureBox& note = m.NotePicture();
    const double r = m.DpiRatio;
    if (m.ModeIndex == modes::ModeVideo) {
        ui::Guarded([&] {
            if (m.form2.AllScreen.Caption() == kFullScreenCaption) m.form2.ToggleFullScreen();
            m.video.VideoPauseCommand_Click();
            if (!m.Option3.Value()) m.audio.videoForm.Hide();
        });
        CenterNotePicture();
        return;
    }
    if (m.ModeIndex == modes::ModeMini) {
        ui::Guarded([&] { m.reading.MiniClose(); });
        CenterNotePicture();
        return;
    }
    note.SetLeft(m.WordPicture.Left());
    note.SetTop(m.WordPicture.Top());
    note.ZOrder(0);
    if (note.Left() + note.Width() > m.Width()) note.SetLeft(m.Width() - note.Width() - 170 * r);
    if (note.Top() + note.Height() > m.Height()) note.SetTop(m.Height() - note.Height() - 420 * r);
    note.SetVisible(true);
}

}  // namespace content
