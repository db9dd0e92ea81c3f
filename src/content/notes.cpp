// Sentence notes: the two note boxes store their text into record f when they lose the
// focus, copy themselves into each other, and the note pop-up opens beside the sentence
// or the word panel.
#include "app/main_form.h"
#include "audio/audio.h"
#include "content/content.h"
#include "content/record_edits.h"
#include "menus/form2.h"
#include "modes/mode_table.h"
#include "presenter/presenter.h"
#include "reading/reading.h"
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

void Content::StoreNote(const std::string& text) {
    if (!m.BasicLabel.Exists(m.f)) return;
    const auto record = WithNote(m.BasicLabel[m.f].Caption(), CleanFieldText(text));
    if (!record) return;  // a record without its six fields keeps what it holds
    SetRecord(m.f, *record);
    if (m.NoteImage.Exists(m.f)) m.NoteImage[m.f].SetVisible(!m.SenNoteText.Text().empty());
    SaveData();
    m.WordPicture.SetVisible(false);
}

void Content::AllNoteText_LostFocus() { StoreNote(m.AllNoteText.Text()); }
void Content::SenNoteText_LostFocus() { StoreNote(m.SenNoteText.Text()); }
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
            if (m.form2.AllScreen.Caption() == kFullScreenCaption) m.form2.xxcc();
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
