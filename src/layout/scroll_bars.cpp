// The two custom scroll bars: shown only while their page overhangs its view, and the
// current sentence brought to the middle of the view with the thumb in step.
#include "app/controls/lesson_texts.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "layout/layout.h"
#include "layout/layout_elements.h"
#include "layout/page_bar.h"
#include "practice/translation_page_controls.h"
#include "presenter/face.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "ui/guarded.h"

#include <cstdlib>

namespace layout {

namespace {

// One page, its view and its bar.
struct Bar {
    ui::PictureBox& view;
    ui::PictureBox& page;
    ui::Button& up;
    ui::Button& down;
    ui::Image& thumb;
    ui::Image& track;
    ui::Image& idleBar;
    ui::Image& idleDown;
};

Bar FullTextBar(app::MainForm& m) {
    return {m.fullTextView.AllWordTextPicture,
            m.fullTextView.AllWordMainPicture,
            m.fullTextPage.AllWordUpCommand,
            m.fullTextPage.AllWordDownCommand,
            m.fullTextView.AllWordMoveImage,
            m.fullTextPage.AllWordVScrollImage,
            m.IconImage.LoadIfMissing(layout::LayoutElements::kAllWordIdleBarIcon),
            m.IconImage.LoadIfMissing(layout::LayoutElements::kAllWordIdleDownIcon)};
}

Bar TranslationBar(app::MainForm& m) {
    return {m.translationPage.TextPicture,
            m.translationPage.MainPicture,
            m.windowLayout.UpCommand,
            m.windowLayout.DownCommand,
            m.translationPage.MoveImage,
            m.windowLayout.VScrollImage,
            m.IconImage.LoadIfMissing(layout::LayoutElements::kIdleBarIcon),
            m.IconImage.LoadIfMissing(layout::LayoutElements::kIdleDownIcon)};
}

void ShowBar(const Bar& b) {
    const bool overhangs = b.page.Height() > b.view.Height();
    for (ui::Control* c : {static_cast<ui::Control*>(&b.up), static_cast<ui::Control*>(&b.down),
                           static_cast<ui::Control*>(&b.thumb), static_cast<ui::Control*>(&b.track)})
        c->SetVisible(overhangs);
    b.idleBar.SetVisible(!overhangs);
    b.idleDown.SetVisible(!overhangs);
}

void PlaceThumb(const Bar& b, double dpi) { PageBar{b.page, b.view, b.up, b.down, b.thumb, dpi}.PlaceThumb(); }

// The anchor's top edge to the middle of the view, within the page's two ends. Returns
// false when the page fits its view and nothing moved.
bool Centre(const Bar& b, const ui::Control& anchor, double dpi) {
    if (!(b.page.Height() > b.view.Height())) return false;
    b.page.SetTop(b.view.Height() / 2 - anchor.Top());
    PlaceThumb(b, dpi);
    const float range = float(b.page.Height() - b.view.Height());
    if (range < float(-b.page.Top())) {
        b.page.SetTop(b.view.Height() - b.page.Height());
        PlaceThumb(b, dpi);
    }
    if (b.page.Top() > 0) {
        b.page.SetTop(0);
        PlaceThumb(b, dpi);
    }
    return true;
}

// Lines a desktop scrolls for one notch of the wheel, each an arrow button's step here.
constexpr int kStepsPerNotch = 3;

// The notches press the arrow button of their way, by the button's own click; a page whose
// bar is not shown (it fits its view) stays where it is, as its hidden buttons cannot be pressed.
void PressArrows(ui::Button& up, ui::Button& down, int notches) {
    ui::Button& arrow = notches > 0 ? up : down;
    for (int i = 0; i < kStepsPerNotch * std::abs(notches); ++i) {
        if (!arrow.IsShown() || !arrow.IsEffectivelyEnabled()) return;
        arrow.RaiseClick();
    }
}

}  // namespace

void Inside::BindWheelScrolling() {
    ui::Button& allUp = m.fullTextPage.AllWordUpCommand;
    ui::Button& allDown = m.fullTextPage.AllWordDownCommand;
    m.fullTextView.AllWordTextPicture.MouseWheel = [&allUp, &allDown](int notches) {
        PressArrows(allUp, allDown, notches);
    };
    ui::Button& rowsUp = m.windowLayout.UpCommand;
    ui::Button& rowsDown = m.windowLayout.DownCommand;
    m.translationPage.TextPicture.MouseWheel = [&rowsUp, &rowsDown](int notches) {
        PressArrows(rowsUp, rowsDown, notches);
    };
}

void Inside::SetVScroll() {
    ui::Guarded([&] { ShowBar(FullTextBar(m)); });
    ui::Guarded([&] { ShowBar(TranslationBar(m)); });
}

void Inside::AllSen() {
    ui::Guarded([&] {
        const int anchor = m.presenter.AllSenOffset;
        if (m.fullTextWords.AllWordTextLabel.Exists(anchor))
            Centre(FullTextBar(m), m.fullTextWords.AllWordTextLabel[anchor], m.DpiRatio);
    });
    if (m.CurrentSentence == 1) m.fullTextView.AllWordMainPicture.SetTop(0);
}

void Inside::MainSen() {
    ui::Guarded([&] {
        if (m.lessonTexts.EnglishTextLabel.Exists(m.CurrentSentence))
            Centre(TranslationBar(m), m.lessonTexts.EnglishTextLabel[m.CurrentSentence], m.DpiRatio);
    });
}

}  // namespace layout
