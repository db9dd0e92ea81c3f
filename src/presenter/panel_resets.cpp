// Per-sentence resets of the video window, free spelling's check image, word ordering and
// reverse dictation, the banners and the mini window.
#include "app/controls/sentence_measures.h"
#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_check_controls.h"
#include "modes/mode_index.h"
#include "practice/face.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_tip_controls.h"
#include "presenter/guarded.h"
#include "presenter/presenter.h"
#include "reading/face.h"
#include "reading/mini_player_menu.h"
#include "reading/page_colour.h"
#include "video/menu_entries.h"
#include "video/video_bar_controls.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"

namespace presenter {

void Inside::PlaceVideoWindow() {
    if (BackupEngine() || video::VideoMenusOf(m.form2).AllScreen.Caption() != "全屏播放" ||
        m.ModeIndex != modes::ModeVideo)
        return;
    const double r = m.DpiRatio;
    Guarded([&] {
        m.audio.videoForm.Move(m.Left() + m.videoBar.VideoModePicture.Left() + 75 * r, m.Top() + 2030 * r,
                               m.videoOutputs.Picture8.Width(), m.videoOutputs.Picture8.Height());
    });
}

void Inside::CentreEnglishCheckImage() {
    ui::Image& check = m.spellingCheck.EnglishCheckImage;
    check.SetTop(640 * m.DpiRatio + m.sentenceMeasures.SenEnglishMeasureLabel.Height() / 2 - check.Height() / 2);
}

void Inside::ResetOrderingAndReverse() {
    practice::Practice& order = m.practice;
    order.OrderNextWord = 0;
    Guarded([&] { order.OrderNextSlot(); });
    order.OrderWrongCount = 0;
    m.dictation.BackWordIndex = 0;
    // A sentence with nothing to unmask keeps the banner this walk raises, so the learner
    // goes on from it as from any finished sentence; ordering's banner is hidden again.
    Guarded([&] { m.dictation.FindNextBack(); });
    m.orderingTip.OrderRightTip.SetVisible(false);
    const long page = reading::PageColour(m);
    for (int i = 1; i <= BlankCount; ++i)
        if (ui::Label* choice = At(m.orderingChoices.ShowClickLabel, i)) choice->SetBackColor(page);
    order.OrderHoverIndex = 0;
    Guarded([&] { m.dictationElements.BackWordRightTip().SetVisible(false); });
    m.resultsAndReverseInput.BackText.SetText("");
}

void Inside::PrepareBanners() {
    Guarded([&] { m.dictation.SetWritePicture(); });
    Guarded([&] {
        ui::PictureBox& banner = m.dictationElements.BackSenDoneTip();
        banner.SetWidth(m.dictationElements.BackSenDoneText().Width() + 180 * m.DpiRatio);
        m.tabs.BackSenDoneBorder().SetWidth(banner.Width());
    });
}

void Inside::ResetMiniWindow() {
    Guarded([&] { m.reading.SetMiniMode(); });
    reading::MiniPlayerMenuOf(m.form2).MiniPause.SetCaption("暂停");
}

}  // namespace presenter
