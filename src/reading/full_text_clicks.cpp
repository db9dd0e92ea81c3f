// The mouse on the full-text page's words and speaker icons: a left click makes the
// clicked sentence the current one and plays it, a right click looks the word up, and
// Ctrl and Shift add the key-mark and notebook actions.
#include <algorithm>

#include "app/controls/audio_timers.h"
#include "app/controls/lesson_records.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "content/catalogue.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "menus/face.h"
#include "modes/face.h"
#include "modes/held_keys.h"
#include "presenter/face.h"
#include "reading/change_engine_tip_controls.h"
#include "reading/clicked_sentence.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/reading.h"
#include "ui/guarded.h"

namespace reading {

namespace {

constexpr int kLeftButton = 1, kRightButton = 2;
constexpr std::string_view kMouseDownSound = "\\SETTING\\Sound\\MouDown.wav";
constexpr std::string_view kMouseUpSound = "\\SETTING\\Sound\\MouUp.wav";
// The speaker icon's pressed look: 15 twips whatever the screen scale.
constexpr double kPressOffset = 15;

}  // namespace

bool Inside::KeySenFilterOn() const { return FullTextMenuOf(m.form2).PointSen.Caption() == kFilterOnCaption; }

ClickedSentence Inside::UnderlineClickedSentence(int n) {
    auto& words = m.fullTextWords.AllWordTextLabel;
    const ClickedSentence c =
        FindClickedSentence([&](int k) { return std::string_view(words[k].Caption()); }, m.AllWordCount, n);
    for (int k = 1; k <= m.AllWordCount; ++k) {
        if (m.fullTextWords.AllWordLine.Exists(k))
            m.fullTextWords.AllWordLine[k].SetVisible(k > c.previousEnd && k <= c.endLabel);
    }
    if (c.previousEnd >= 1 && m.fullTextWords.AllWordLine.Exists(c.previousEnd))
        m.fullTextWords.AllWordLine[c.previousEnd].SetVisible(true);
    m.CurrentSentence = c.sentence;
    return c;
}

void Inside::AllWordTextLabel_MouseDown(int) { FocusPage(); }

void Inside::AllWordTextLabel_MouseUp(int n, int button) {
    if (n < 1 || n > m.AllWordCount) return;
    PointKind = 1;
    if (button == kLeftButton) LeftClickOnWord(n);
    else if (button == kRightButton) RightClickOnWord(n);
    m.dictionaryElements.SenTipPicture().SetVisible(false);
    m.modes.SetModeFocus();
}

void Inside::KeepPageTipsWhole() {
    ui::PictureBox& page = m.fullTextView.AllWordMainPicture;
    for (const ui::PictureBox* tip : {&m.contentElements.AllRightClickTip(), &m.changeEngineTip.ChangeEngineTip}) {
        if (!tip->Visible() || tip->Container() != &page) continue;
        const double roomInView = m.fullTextView.AllWordTextPicture.ScaleHeight() - page.Top() - page.Height();
        const double grow = std::min(tip->Top() + tip->Height() - page.ScaleHeight(), roomInView);
        if (grow > 0) page.SetHeight(page.Height() + grow);
    }
}

// A tip beside a word near the page's right or bottom end moves back onto the page, so that
// none of its text is cut off; a short page first grows to hold it.
void Inside::PlaceBesideWord(ui::PictureBox& tip, double left, double top) {
    const ui::PictureBox& page = m.fullTextView.AllWordMainPicture;
    tip.SetTop(top);
    KeepPageTipsWhole();
    tip.Move(std::max(0.0, std::min(left, page.ScaleWidth() - tip.Width())),
             std::max(0.0, std::min(top, page.ScaleHeight() - tip.Height())));
}

void Inside::LeftClickOnWord(int n) {
    const double r = m.DpiRatio;
    m.NoteReadSen = true;
    ++AllClickCount;
    const ui::Label& word = m.fullTextWords.AllWordTextLabel[n];
    const double tipLeft = word.Left() + word.Width() + 60 * r, tipTop = word.Top() + word.Height() + 30 * r;
    ui::PictureBox& rightClickTip = m.contentElements.AllRightClickTip();
    rightClickTip.SetVisible(AllClickCount <= 1 && RunCount <= 2);
    PlaceBesideWord(rightClickTip, tipLeft, tipTop);
    // The release that ends a double-click comes after the Chinese pop-up it opened: the tip
    // would stand over that pop-up.
    m.changeEngineTip.ChangeEngineTip.SetVisible(AllClickCount == 2 && RunCount <= 1 &&
                                                 !m.fullTextPage.AllChineseTip.Visible());
    PlaceBesideWord(m.changeEngineTip.ChangeEngineTip, tipLeft, tipTop);

    m.CurrentReadCount = 0;
    UnderlineClickedSentence(n);
    // Each step stands on its own: one that fails is skipped.
    ui::Guarded([&] { m.presenter.ShowCurrentSen(); });
    ui::Guarded([&] { m.fillin.GetWord(); });
    ui::Guarded([&] { m.audio.VoiceSetPosition(); });
    if (m.modes.AllReadCount > 0) ui::Guarded([&] { m.audio.VoicePlay(); });
    m.audioTimers.ReadTimer.SetEnabled(true);
    ui::Guarded([&] { m.audio.CloseTimer(); });
    dictionary::HideWordPanel(m);
    audio::AudioMenusOf(m.form2).PauseReadLesson.SetCaption("暂停朗读");
    ui::Guarded([&] { m.content.SetAllKeySen(); });
    if (m.modes.ShiftDown) ui::Guarded([&] { FileOrDeleteInNotebook(); });
}

void Inside::FileOrDeleteInNotebook() {
    // The deletion refuses by itself while only key sentences are shown.
    if (!content::IsNoteBook(m.CurrentBook)) m.content.SetNote();
    else m.content.ToDel();
}

void Inside::RightClickOnWord(int n) {
    m.NoteReadSen = false;
    auto& words = m.fullTextWords.AllWordTextLabel;
    n = LookUpLabel([&](int k) { return std::string_view(words[k].Caption()); }, m.AllWordCount, n);
    AllCurrentWord = n;
    m.contentElements.AllRightClickTip().SetVisible(false);
    const ClickedSentence c = UnderlineClickedSentence(n);
    ui::Guarded([&] { m.presenter.ShowCurrentSen(); });
    // A neighbour that is no word of the sentence (a lone punctuation token, the end
    // label) names nothing to look up: nothing is looked up or added to the dictionary.
    const int token = n - c.previousEnd;
    if (m.content.IsSentenceWord(token)) ui::Guarded([&] { LookUpClickedWord(token); });
    const bool noRecording = content::IsCustomBook(m.CurrentBook) &&
                             m.lessonRecords.BasicLabel.Exists(m.CurrentSentence) &&
                             content::HasNoAudioMark(m.lessonRecords.BasicLabel[m.CurrentSentence].Caption());
    if (!noRecording) {
        // The player waits at the sentence's start.
        ui::Guarded([&] { m.audio.VoiceSetPosition(); });
        ui::Guarded([&] { m.audio.VoicePlay(); });
        ui::Guarded([&] { m.audio.VoicePause(); });
    }
}

void Inside::LookUpClickedWord(int token) {
    m.content.TokenIndex = token;
    m.content.GetTokenWord();
    SetAllKeyWord();
    m.presenter.ChosenWordIndex = m.content.TokenIndex;
    m.fillin.GetWord();
    m.audioTimers.ReadTimer.SetEnabled(false);
    // The toggle and the practice word may have moved the token state: read it again.
    LookUpToken(token);
    dictionary::ShowWordPanel(m);
    m.fillin.EnableWordCommand();
}

void Inside::AllVoiceImage_MouseDown(int i) {
    ui::Image& icon = m.lessonTexts.AllVoiceImage[i];
    icon.Move(icon.Left() + kPressOffset, icon.Top() + kPressOffset);
    m.audio.PlayUiSound(kMouseDownSound);
}

void Inside::AllVoiceImage_MouseUp(int i, int button) {
    PointKind = 1;
    ++AllVoiceClickCount;
    ui::Image& icon = m.lessonTexts.AllVoiceImage[i];
    icon.Move(icon.Left() - kPressOffset, icon.Top() - kPressOffset);
    m.audio.PlayUiSound(kMouseUpSound);
    m.CurrentSentence = i;
    ui::Guarded([&] { m.presenter.ShowCurrentSen(); });
    ui::Guarded([&] { m.fillin.GetWord(); });
    ui::Guarded([&] { m.audio.VoiceSetPosition(); });
    ui::Guarded([&] { m.audio.VoicePlay(); });
    m.audioTimers.ReadTimer.SetEnabled(true);
    ui::Guarded([&] { m.audio.CloseTimer(); });
    if (!m.audio.BackupEngine()) {
        m.changeEngineTip.ChangeEngineTip.SetVisible(AllVoiceClickCount <= 3 && RunCount == 1);
        m.changeEngineTip.ChangeEngineTip.SetTop(icon.Top() + 330 * m.DpiRatio);
        if (button == kRightButton) {
            // The speed menu opens beside the tip the same click shows: the tip stays with it.
            engineTipWithMenu_ = true;
            m.PopupMenu(audio::AudioMenusOf(m.form2).RightMenu);
            engineTipWithMenu_ = false;
        }
    }
    FocusPage();
}

void Inside::AllVoiceImage_MouseMove(int i) {
    m.lessonTexts.AllVoiceImage[i].SetToolTipText("本课共有" + std::to_string(LastSentence()) + "句，当前是第" +
                                                  std::to_string(i) + "句");
}

void Inside::AllWordTextPicture_MouseMove() {
    if (m.menus.WordStudyIndex == 3) m.loaderTimers.WordHoverReadTimer().Stop();
    ClearHeldKeysInNotebook();
}

void Inside::ClearHeldKeysInNotebook() {
    // In the notebook a Shift held over the page must not delete on the next click.
    if (!content::IsNoteBook(m.CurrentBook)) return;
    modes::ReleaseHeldKeys(m.modes);
}

}  // namespace reading
