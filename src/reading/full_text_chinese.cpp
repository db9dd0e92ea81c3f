// Around the full-text page's English words: the Chinese lines check, the double-click
// Chinese pop-up, the Chinese lines' clicks, the sentence numbers and the note icons.
#include <algorithm>

#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "app/shown_states.h"
#include "audio/face.h"
#include "content/face.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "layout/face.h"
#include "menus/face.h"
#include "modes/face.h"
#include "practice/face.h"
#include "presenter/face.h"
#include "reading/clicked_sentence.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/reading.h"
#include "reading/row_wrap.h"
#include "ui/guarded.h"
#include "ui/shapes.h"

namespace reading {

namespace {

constexpr int kRightButton = 2;
constexpr std::string_view kShowNumbersCaption = "显示句子序号";

}  // namespace

void Inside::AllChineseCheckLabel_Click() {
    AllChineseCheck = std::string(1, ChineseLinesShown() ? '0' : '1');  // GCC 12 warns falsely on literals here
    SetEnglishMode();
    m.fullTextPage.AllDblClickTip.SetVisible(!ChineseLinesShown());
    m.layout.SetVScroll();
    m.layout.MainSen();
    HideChinesePopUp();
    m.dictionary.LoadWordList();
    m.layout.AllSen();
    m.dictionary.SetWordTop();
    m.practice.ListMode();
    m.content.WordListHover = 0;
    m.modes.SetModeFocus();
}

void Inside::AllWordTextLabel_DblClick(int n) {
    if (n < 1 || n > m.AllWordCount) return;
    const double r = m.DpiRatio;
    auto& words = m.fullTextWords.AllWordTextLabel;
    ui::PictureBox& tip = m.fullTextPage.AllChineseTip;
    GiveBackChinesePopUpRoom();
    if (!ChineseLinesShown()) {
        const ClickedSentence c =
            FindClickedSentence([&](int k) { return std::string_view(words[k].Caption()); }, m.AllWordCount, n);
        const ui::Label& first = words[std::min(c.previousEnd + 1, m.AllWordCount)];
        const ui::Label& end = words[c.endLabel];
        ui::Label& text = m.fullTextPage.AllChineseTipLabel;
        tip.SetVisible(true);
        text.SetCaption(m.lessonTexts.ChineseTextLabel.Exists(m.CurrentSentence)
                            ? m.lessonTexts.ChineseTextLabel[m.CurrentSentence].Caption()
                            : std::string());
        text.SetVisible(true);
        double left = words[1].Left();
        if (IsRunningTextCourse()) left = end.Top() != first.Top() ? end.Left() : first.Left();
        // Under the sentence's last line, however its words wrapped: the end label may stand
        // on an earlier line than the last word at a large font.
        double bottom = end.Top() + words[n].Height();
        for (int k = std::min(c.previousEnd + 1, m.AllWordCount); k <= c.endLabel; ++k)
            bottom = std::max(bottom, words[k].Top() + words[k].Height());
        tip.Move(left, bottom + 30 * r);
        text.SetAutoSize(true);
        WrapToRow(text, text.Height(), m.content.AllRowWidth, r);
        text.Move(30 * r, 45 * r);
        tip.SetWidth(text.Width() + 60 * r);
        tip.SetHeight(text.Height() + 90 * r);
        MakeRoomForChinesePopUp(bottom);
    }
    const double viewport = m.fullTextView.AllWordTextPicture.Width();
    if (tip.Left() + tip.Width() > viewport) tip.SetLeft(viewport - tip.Width() - 485 * r);
}

void Inside::HideChinesePopUp() {
    m.fullTextPage.AllChineseTip.SetVisible(false);
    GiveBackChinesePopUpRoom();
}

// The sentences stand 165 twips apart, less than the pop-up's height at any font: the next
// sentence goes down below the pop-up instead of being covered by it.
void Inside::MakeRoomForChinesePopUp(double sentenceBottom) {
    const ui::PictureBox& tip = m.fullTextPage.AllChineseTip;
    const ui::PictureBox& page = m.fullTextView.AllWordMainPicture;
    double nextTop = -1;
    for (const auto& owned : m.Controls()) {
        const ui::Control& c = *owned;
        if (c.Container() != &page || &c == &tip || !c.Visible() || c.kind() == ui::Kind::Line) continue;
        if (c.Top() >= sentenceBottom && (nextTop < 0 || c.Top() < nextTop)) nextTop = c.Top();
    }
    if (nextTop < 0) return;  // the last sentence: nothing under it
    const double room = tip.Top() + tip.Height() + 30 * m.DpiRatio - nextTop;
    if (room <= 0) return;
    ShiftPageFrom(sentenceBottom, room);
    chinesePopUpFrom_ = sentenceBottom + room;
    chinesePopUpRoom_ = room;
}

void Inside::GiveBackChinesePopUpRoom() {
    if (chinesePopUpRoom_ <= 0) return;
    ShiftPageFrom(chinesePopUpFrom_, -chinesePopUpRoom_);
    chinesePopUpRoom_ = 0;
}

void Inside::ShiftPageFrom(double from, double by) {
    ui::PictureBox& page = m.fullTextView.AllWordMainPicture;
    const ui::PictureBox& tip = m.fullTextPage.AllChineseTip;
    for (const auto& owned : m.Controls()) {
        ui::Control& c = *owned;
        if (c.Container() != &page || &c == &tip) continue;
        if (c.kind() == ui::Kind::Line) {
            auto& line = static_cast<ui::Line&>(c);
            if (line.Y1() <= from) continue;  // a line at `from` underlines the sentence above
            line.SetY1(line.Y1() + by);
            line.SetY2(line.Y2() + by);
        } else if (c.Top() >= from) {
            c.SetTop(c.Top() + by);
        }
    }
    page.SetHeight(std::max(0.0, page.Height() + by));
    // The bar follows the page's new length, so that a word list pushed below the view's foot
    // can be scrolled to, and a page that fits again stands at its top with no bar.
    const ui::PictureBox& view = m.fullTextView.AllWordTextPicture;
    if (page.Height() <= view.Height()) page.SetTop(0);
    else if (page.Top() + page.Height() < view.Height()) page.SetTop(view.Height() - page.Height());
    m.layout.SetVScroll();
}

void Inside::AllChineseLabel_Click() {
    dictionary::HideWordPanel(m);
    m.dictionaryElements.SenTipPicture().SetVisible(false);
}

void Inside::AllChineseLabel_MouseDown(int button) {
    if (button == kRightButton) OpenPageMenu();
}

void Inside::OpenPageMenu() {
    menus::SetKeySenCaption(m);
    m.PopupMenu(FullTextMenuOf(m.form2).AllModeSet);
}

void Inside::TheSenIndex() {
    const bool numbersWereShown = FullTextMenuOf(m.form2).ShowIndex.Caption() != kShowNumbersCaption;
    FullTextMenuOf(m.form2).ShowIndex.SetCaption(numbersWereShown ? kShowNumbersCaption : kHideNumbersCaption);
    for (int i = 1; i <= m.AllSenCount; ++i) {
        if (m.lessonTexts.SenNumLabel.Exists(i)) m.lessonTexts.SenNumLabel[i].SetVisible(!numbersWereShown);
        if (m.lessonTexts.AllVoiceImage.Exists(i)) m.lessonTexts.AllVoiceImage[i].SetVisible(numbersWereShown);
    }
    ShowSenNum = numbersWereShown ? 0 : 1;
    SetEnglishMode();
    m.layout.SetVScroll();
}

void Inside::NoteImage_Click(int i) {
    m.CurrentSentence = i;
    ui::Guarded([&] { m.presenter.ShowCurrentSen(); });
    ui::Guarded([&] { m.fillin.GetWord(); });
    ui::Guarded([&] { m.audio.VoicePause(); });
    m.content.SetAnnoShow();
}

}  // namespace reading
