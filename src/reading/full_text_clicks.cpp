// The mouse on the full-text page's words: a left click makes the clicked sentence the
// current one and plays it, and places the beginner tips beside the word.
#include "app/main_form.h"
#include "audio/audio.h"
#include "content/content.h"
#include "fillin/fill_in.h"
#include "menus/form2.h"
#include "modes/modes.h"
#include "presenter/presenter.h"
#include "reading/clicked_sentence.h"
#include "reading/reading.h"
#include "ui/guarded.h"

namespace reading {

namespace {

constexpr int kLeftButton = 1;

}  // namespace

ClickedSentence Reading::UnderlineClickedSentence(int n) {
    auto& words = m.AllWordTextLabel;
    const ClickedSentence c = FindClickedSentence([&](int k) { return std::string_view(words[k].Caption()); },
                                                  m.AllWordCount, n);
    for (int k = 1; k <= m.AllWordCount; ++k) {
        if (m.AllWordLine.Exists(k)) m.AllWordLine[k].SetVisible(k > c.previousEnd && k <= c.endLabel);
    }
    if (c.previousEnd >= 1 && m.AllWordLine.Exists(c.previousEnd)) m.AllWordLine[c.previousEnd].SetVisible(true);
    m.f = c.sentence;
    return c;
}

void Reading::AllWordTextLabel_MouseDown(int) { FocusPage(); }

void Reading::AllWordTextLabel_MouseUp(int n, int button) {
    if (n < 1 || n > m.AllWordCount) return;
    PointKind = 1;
    if (button == kLeftButton) LeftClickOnWord(n);
    m.SenTipPicture().SetVisible(false);
    m.modes.SetModeFocus();
}

void Reading::LeftClickOnWord(int n) {
    const double r = m.DpiRatio;
    m.NoteReadSen = true;
    ++AllClickCount;
    const ui::Label& word = m.AllWordTextLabel[n];
    const double tipLeft = word.Left() + word.Width() + 60 * r, tipTop = word.Top() + word.Height() + 30 * r;
    ui::PictureBox& rightClickTip = m.AllRightClickTip();
    rightClickTip.SetVisible(AllClickCount <= 1 && m.RunCount <= 2);
    rightClickTip.Move(tipLeft, tipTop);
    m.ChangeEngineTip.SetVisible(AllClickCount == 2 && m.RunCount <= 1);
    m.ChangeEngineTip.Move(tipLeft, tipTop);

    m.CurrentReadCount = 0;
    UnderlineClickedSentence(n);
    // Each step stands on its own: one that fails is skipped.
    ui::Guarded([&] { m.presenter.ShowCurrentSen(); });
    ui::Guarded([&] { m.fillin.GetWord(); });
    ui::Guarded([&] { m.audio.VoiceSetPosition(); });
    if (m.modes.AllReadCount > 0) ui::Guarded([&] { m.audio.VoicePlay(); });
    m.ReadTimer.SetEnabled(true);
    ui::Guarded([&] { m.audio.CloseTimer(); });
    m.WordPicture.SetVisible(false);
    m.form2.PauseReadLesson.SetCaption("暂停朗读");
    m.content.SetAllKeySen();
}

}  // namespace reading
