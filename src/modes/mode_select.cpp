// ModeSelect: the window made to agree with ModeIndex, every step on its own.
#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "content/catalogue.h"
#include "content/content_elements.h"
#include "content/recording_rule.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/menu_entries.h"
#include "dictation/progress_row_place.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_shown.h"
#include "dictionary/word_tip_form.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/first_word_notice_controls.h"
#include "fillin/hint_box_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "modes/mode_table.h"
#include "modes/modes.h"
#include "modes/modes_elements.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "ui/guarded.h"
#include "video/face.h"
#include "video/floating_video_controls.h"
#include "video/video_form.h"

namespace modes {
namespace {

// Brings panels, tabs, video output, hint box and test progress into line with ModeIndex after it
// has been set. ModeSelect first settles whether the lesson is a video lesson and corrects an
// impossible mode, then runs its helpers, which read the settled mode. Left-over notices, tips and
// letter counts are cleared on the way, so the hint keys start afresh in the new mode.
constexpr double kHintBoxWidth = 1860, kHintBorderInset = 45;

}  // namespace

void Inside::ModeSelect() {
    using ui::Guarded;
    const bool videoCourse = content::IsVideoLesson(m.CurrentBook, m.LessonIndex);
    if (videoCourse) Guarded([&] { m.tabs.VideoTabCaption.SetCaption("视频播放"); });
    Guarded([&] { m.dictation.SetWriteMode(); });
    // Video mode without a video lesson falls back to full-text browse. This must precede
    // ShowModePanel, which picks the panel from ModeIndex.
    if (m.ModeIndex == ModeVideo && !videoCourse) {
        m.ModeIndex = ModeAll;
        MoveTabMarker();
    }
    ShowModePanel();
    Guarded([&] { dictionary::HideWordPanel(m); });
    Guarded([&] { m.hintBoxFrame.WordCuePicture.SetVisible(false); });
    PlaceVideoOutput(videoCourse);
    Guarded([&] {
        // The entry's caption serves as the state: while it offers to stop the reading, the pause
        // entry is set to offer to continue.
        if (audio::AudioMenusOf(m.form2).AllReadLesson.Caption() == "停止朗读")
            audio::AudioMenusOf(m.form2).PauseReadLesson.SetCaption("继续朗读");
    });
    Guarded([&] { m.audio.CloseTimer(); });
    // With both counts at 0 the next F2 starts again from the beginning of the word.
    m.fillin.FillInLetterCount = 0;
    m.dictation.HintBoxLetterCount = 0;
    for (ui::PictureBox* notice : {&m.fillInElements.RecordFirstWordNotice(), &m.modesElements.FirstSenNotice(),
                                   &m.firstWordNotice.CurrentWordFirstNotice})
        Guarded([&] { notice->SetVisible(false); });
    ResetHintBox();
    Guarded([&] { m.contentElements.BackToFirstTip().SetVisible(false); });
    Guarded([&] { m.reading.AlignFirstSentenceIcons(); });
    ShowTestProgress();
    Guarded([&] {
        // A notebook gets its tree only when PointKind is 1; otherwise the tree is left as it is.
        if (!content::IsNoteBook(m.CurrentBook)) m.video.SetBookTreeView();
        else if (m.reading.PointKind == 1) m.video.SetNoteTreeView();
    });
    for (ui::PictureBox* tip :
         {&m.fillInElements.CueAutoFillTip(), &m.fillInElements.PhraseCueTip(), &m.dictionaryElements.SenTipPicture()})
        Guarded([&] { tip->SetVisible(false); });
    Guarded([&] { m.dictation.SetWriteSenLayout(); });
    Guarded([&] {
        // The video tab and the title icon are alternatives: exactly one of the two is asked to
        // show.
        m.tabs.TabImage[ModeVideo].SetVisible(videoCourse);
        m.tabs.VideoTabCaption.SetVisible(videoCourse);
        m.modesElements.TitleIcon().SetVisible(!videoCourse);
    });
    Guarded([&] { m.video.SetMovieSize(); });
    Guarded([&] { m.dictionary.Form3.Hide(); });
}

// The mini player's panel is shown by its own entry: in mode 12 the panels stay as they are.
void Inside::ShowModePanel() {
    const ModeRow& shown = Row(m.ModeIndex);
    // A mode without a panel function changes no panel, so the one on screen stays.
    if (!shown.panel || m.ModeIndex == ModeMini) return;
    ui::Guarded([&] { shown.beforePanel(m); });
    // One pass shows the wanted panel and hides the others, between the row's own before and after
    // steps. A row whose function yields no panel is passed over.
    for (const ModeRow& row : Rows()) {
        if (row.mode == ModeMini) continue;
        if (ui::PictureBox* panel = row.panel(m)) ui::Guarded([&] { panel->SetVisible(row.mode == m.ModeIndex); });
    }
    ui::Guarded([&] { shown.afterPanel(m); });
}

void Inside::PlaceVideoOutput(bool videoCourse) {
    // The backup engine has its own video window, so the player form below is not touched while it
    // is in use.
    if (m.audio.BackupEngine()) {
        ui::Guarded([&] {
            if (videoCourse) m.audio.ShowBackupVideoWindow();
            else m.floatingVideo.Picture13.SetVisible(false);
        });
        return;
    }
    ui::Guarded([&] { m.floatingVideo.Picture13.SetVisible(false); });
    ui::Guarded([&] {
        video::VideoForm& player = m.audio.videoForm;
        // The player is shown only if already loaded, so changing mode does not load it; the mini
        // player hides it even for a video lesson.
        if (m.ModeIndex == ModeMini || !videoCourse) player.Hide();
        else if (player.IsLoaded()) player.Show(false, &m);
    });
}

void Inside::ResetHintBox() {
    const double r = m.DpiRatio;
    ui::Guarded([&] {
        m.hintBoxFrame.WordCuePicture.SetWidth(kHintBoxWidth * r);
        m.fillin.SetOrderWidth();
        // Both shapes copy the width read back from the box, so they must follow SetOrderWidth. If
        // the box stays at 1860 with a ratio of 1, the inner shape gets 1815.
        m.hintBox.Shape1.SetWidth(m.hintBoxFrame.WordCuePicture.Width());
        m.tabs.CueBoxShape().SetWidth(m.hintBoxFrame.WordCuePicture.Width() - kHintBorderInset * r);
    });
    ui::Guarded([&] { m.fillin.SetCueStart(); });
}

void Inside::ShowTestProgress() {
    // Word dictation takes its test state from WriteTestMode, reverse dictation from a menu entry,
    // whose existence is checked before it is indexed.
    const bool test = (m.ModeIndex == ModeWriteWord && m.WriteTestMode == 1) ||
                      (m.ModeIndex == ModeBack && dictation::DictationMenusOf(m.form2).BackTestSet.Exists(1) &&
                       dictation::DictationMenusOf(m.form2).BackTestSet[1].Checked());
    ui::Guarded([&] {
        m.dictationElements.TestProgressPicture().SetVisible(test);
        // Called after the row's visibility is set, and also when the row is hidden, so the layout
        // follows both changes.
        dictation::GiveWayToProgressRow(m);
        if (!test) return;
        const bool passed = m.presenter.DictationPassMark == "1";
        // SpaceKey reads these pictures: while one is visible, a finished test sentence goes on
        // even with a score below the pass mark.
        m.dictationElements.WriteSenDonePicture().SetVisible(passed);
        m.dictationElements.BackSenDonePicture().SetVisible(passed);
    });
}

}  // namespace modes
