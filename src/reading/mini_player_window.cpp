// The mini player's strip: entering from the option strip, the layout of the current
// sentence, dragging by the grip, the Chinese line, the word tip of a right-clicked word,
// and leaving back to the mode and window state it was entered from.
#include "app/controls/audio_timers.h"
#include "app/controls/popup_buttons.h"
#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/audio_elements.h"
#include "audio/face.h"
#include "content/catalogue.h"
#include "content/face.h"
#include "dictation/face.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_tip_form.h"
#include "fillin/face.h"
#include "layout/face.h"
#include "layout/window_rect.h"
#include "modes/face.h"
#include "presenter/face.h"
#include "reading/mini_chinese_controls.h"
#include "reading/mini_player_menu.h"
#include "reading/mini_strip_controls.h"
#include "reading/reading.h"
#include "reading/reading_elements.h"
#include "reading/row_wrap.h"
#include "ui/guarded.h"
#include "video/face.h"
#include "video/subtitle_window.h"

namespace reading {

namespace {

constexpr int kLeftButton = 1, kRightButton = 2;
constexpr int kArrowPointer = 0;
constexpr std::string_view kChineseShownCaption = "隐藏中文", kChineseHiddenCaption = "显示中文";

// Looks at the last character only, and only at unaccented letters: "cat" counts as a word, while
// "," and "1990" count as separators.
bool EndsWithLetter(const std::string& s) {
    if (s.empty()) return false;
    const char c = s.back();
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }
double RightEdge(const ui::Control& c) { return c.Left() + c.Width(); }

}  // namespace

// Connects the strip's mouse events to their handlers and prepares element 0 of the word array,
// the hidden label that SetMiniMode uses as the anchor for the first word.
void Inside::BindMiniPlayer() {
    m.windowLayout.MiniLabel.MouseDown = [this](int, int, double, double) { MiniLabel_MouseDown(); };
    m.windowLayout.MiniLabel.MouseUp = [this](int, int, double, double) { MiniLabel_MouseUp(); };
    m.miniStrip.Image15.MouseDown = [this](int button, int, double x, double y) { Image15_MouseDown(button, x, y); };
    m.miniStrip.Image15.MouseMove = [this](int button, int, double x, double y) { Image15_MouseMove(button, x, y); };
    m.miniStrip.MiniEnglishTextLabel.MouseUp = [this](int i, int button, int, double, double) {
        MiniEnglishTextLabel_MouseUp(i, button);
    };
    m.tabs.MiniModePicture.MouseUp = [this](int, int, double, double) { OpenMiniMenu(); };
    m.miniChinese.MiniChineseTextLabel.MouseUp = [this](int, int, double, double) { OpenMiniMenu(); };

    // The strip's own look: the program's name on the grip, words and Chinese in black on it.
    ui::Label& title = m.readingElements.MiniTitleLabel();
    title.SetCaption("Tavrilo");
    title.SetFont({"新宋体", 9, true});
    title.SetForeColor(ui::color::White);
    title.SetBackStyle(0);
    ui::Label& word = m.miniStrip.MiniEnglishTextLabel[0];
    word.SetCaption("w");
    word.SetAutoSize(true);
    word.SetVisible(false);
    for (ui::Label* l : {&word, &m.miniChinese.MiniChineseTextLabel}) {
        l->SetAutoSize(true);
        l->SetBackStyle(0);
        l->SetForeColor(ui::color::Black);
    }
}

// The menu caption holds the state and names the opposite action: "隐藏中文" offers to hide the line,
// so the line is showing.
bool Inside::MiniChineseShown() const {
    return MiniPlayerMenuOf(m.form2).MiniChinese.Caption() == kChineseShownCaption;
}

// Above the screen, and hidden too: a window manager that keeps a few pixels of every window on
// the screen would leave the tip's foot standing at the screen's top.
void Inside::HideWordTip() {
    dictionary::Form3& tip = m.dictionary.Form3;
    tip.SetTop(-480 * m.DpiRatio);
    if (tip.IsLoaded()) tip.Hide();
}

void Inside::OpenMiniMenu() {
    HideWordTip();
    m.PopupMenu(MiniPlayerMenuOf(m.form2).MiniSet);
}

void Inside::MiniLabel_MouseDown() { m.layout.pressedLooks.Press(m.windowLayout.MiniLabel, 15 * m.DpiRatio); }

// Enters the mini player. The old mode must be saved before ModeIndex is overwritten, since
// MiniClose returns to it, and ModeIndex must be set before SetMiniMode, which does nothing in
// another mode. The strip gets its final size there, so the first Move only shrinks the window to
// the panel.
void Inside::MiniLabel_MouseUp() {
    m.layout.pressedLooks.Release(m.windowLayout.MiniLabel);
    const double r = m.DpiRatio;
    ui::PictureBox& panel = m.tabs.MiniModePicture;
    panel.Move(0, 0);
    m.Move(m.Left(), m.Top(), panel.Width(), panel.Height());
    m.Move(90 * r, 90 * r);
    ModeBeforeMini = m.ModeIndex;
    m.ModeIndex = modes::ModeMini;
    SetMiniMode();
    panel.SetVisible(true);
    panel.ZOrder(0);
    m.Form15.Hide();
    SenPlayCommand_Click();
    m.SetTopMost(true);
}

// Rebuilds the strip for the current sentence: word labels first, then the width, the Chinese line
// below the words, the height, and last the two buttons, which depend on the final width. Label i
// carries the caption of SenWordLabel i, and the right-click handler relies on these matching
// indices.
void Inside::SetMiniMode() {
    if (m.ModeIndex != modes::ModeMini) return;
    const double r = m.DpiRatio;
    const double screenWidth = m.env.Desktop().ScreenWidth();
    const double lineLimit = screenWidth - 150 * r;
    HideWordTip();

    ui::ControlArray<ui::Label>& words = m.miniStrip.MiniEnglishTextLabel;
    // Puts the anchor's right edge at 137 * r, so the first word starts there however wide the
    // anchor is.
    words[0].SetLeft(137 * r - words[0].Width());
    // Element 0 stays loaded, as the anchor and as the fallback for a sentence without tokens.
    for (int k = words.UBound(); k >= 1; --k)
        if (words.Exists(k)) words.Unload(k);
    const int count = m.presenter.SenWordCount;
    for (int i = 1; i <= count; ++i) {
        ui::Label& word = words.Load(i);
        word.SetVisible(true);
        word.SetCaption(m.wordRows.SenWordLabel.Exists(i) ? m.wordRows.SenWordLabel[i].Caption() : std::string());
        const ui::Label& previous = words[i - 1];
        word.Move(RightEdge(previous), previous.Top());
        const bool isWord = EndsWithLetter(word.Caption());
        // The pointer shape also marks which labels are words to the eye; the right-click handler
        // tests the same shape on the panel's own labels.
        word.SetMousePointer(isWord ? ui::kHandPointer : kArrowPointer);
        // Only words start a line; separators stay on theirs even past the limit.
        if (isWord && RightEdge(word) > lineLimit) {
            // The new row starts under the first word. With r = 1 and a screen 15360 wide the
            // limit is 15210, so a word at 15000 that is 400 wide ends at 15400 and moves down to
            // the first word's left edge.
            word.Move(words[1].Left(), Bottom(previous));
            m.SetLeft(60 * r);
        }
    }
    // A sentence without tokens: the Chinese line and the strip's size stand where the
    // first word would have started.
    const ui::Label& last = words[count];
    const double firstLeft = count >= 1 ? words[1].Left() : RightEdge(words[0]);

    ui::Label& chinese = m.miniChinese.MiniChineseTextLabel;
    ui::PictureBox& panel = m.tabs.MiniModePicture;
    chinese.SetLeft(firstLeft - 15 * r);
    // The order matters: text plus a margin, then the minimum, then the full line width if any row
    // was wrapped. With r = 1 a last word ending at 2000 gives 2180, raised to 2990. After a wrap
    // the last word's right edge says nothing about the longest row, so lineLimit replaces it.
    double width = RightEdge(last) + 180 * r;
    if (width < 2990 * r) width = 2990 * r;
    if (last.Top() > words[0].Top()) width = lineLimit;
    panel.SetWidth(width);
    m.Move(m.Left(), m.Top(), panel.Width(), panel.Height());
    // Pulls a strip that would pass the screen's right side back, leaving a margin of 60 * r.
    if (m.Left() + m.Width() > screenWidth - 60 * r) m.SetLeft(screenWidth - m.Width() - 60 * r);
    m.miniStrip.Image15.SetWidth(m.Width());

    chinese.SetTop(Bottom(last) + 50 * r);
    chinese.SetAutoSize(true);
    if (chinese.Width() > lineLimit)
        WrapToRow(chinese, m.readingElements.MiniChineseMeasureLabel().Height(), lineLimit - chinese.Left(), r);
    // This widening happens even while the Chinese line is hidden, so showing it later needs only
    // a new height from FitMiniHeight.
    if (RightEdge(chinese) > panel.Width()) {
        panel.SetWidth(RightEdge(chinese));
        m.SetWidth(panel.Width());
    }
    FitMiniHeight(MiniChineseShown());
    // The window may round its height to whole pixels; the panel follows what it got.
    panel.SetHeight(static_cast<double>(static_cast<long long>(m.Height())));

    ui::Button& close = m.popupButtons.Command12[audio::AudioElements::kMiniCloseCommand];
    ui::Button& minimise = m.popupButtons.Command12[audio::AudioElements::kMiniMinCommand];
    // At the strip's inside edge: its border would cut the button.
    close.SetLeft(panel.ScaleWidth() - close.Width());
    minimise.SetLeft(close.Left() - minimise.Width());
}

// Sets the panel's height from the lowest visible text, plus a margin, and gives the window the
// same height. The menu can call it on its own, so it falls back to element 0 when the array has
// no label for the current word count.
void Inside::FitMiniHeight(bool chineseShown) {
    const double r = m.DpiRatio;
    ui::Label& chinese = m.miniChinese.MiniChineseTextLabel;
    const ui::Label& last =
        m.miniStrip.MiniEnglishTextLabel[m.miniStrip.MiniEnglishTextLabel.Exists(m.presenter.SenWordCount)
                                             ? m.presenter.SenWordCount
                                             : 0];
    m.tabs.MiniModePicture.SetHeight((chineseShown ? Bottom(chinese) : Bottom(last)) + 90 * r);
    chinese.SetVisible(chineseShown);
    m.SetHeight(m.tabs.MiniModePicture.Height());
}

void Inside::MiniChinese_Click() {
    const bool show = !MiniChineseShown();
    MiniPlayerMenuOf(m.form2).MiniChinese.SetCaption(show ? kChineseShownCaption : kChineseHiddenCaption);
    // The flag runs opposite to its name: 0 while the line is shown, 1 while it is hidden.
    MiniShowChinese = show ? 0 : 1;
    FitMiniHeight(show);
}

// The left button starts a drag that Image15_MouseMove continues; any other button opens the menu.
// The tip is hidden because it would not move along with the strip.
void Inside::Image15_MouseDown(int button, double x, double y) {
    if (button != kLeftButton) {
        m.PopupMenu(MiniPlayerMenuOf(m.form2).MiniSet);
        return;
    }
    m.layout.GrabWindow(&m.miniStrip.Image15, x, y);
    HideWordTip();
}

void Inside::Image15_MouseMove(int button, double x, double y) {
    m.layout.DragWindow(&m.miniStrip.Image15, button, x, y);
}

// The left button opens the menu, the right one looks up a word. TokenIndex must be set before
// GetTokenWord, and the lookup must run before FillWordTip, which copies its result from the word
// panel. A right click also toggles the key-word mark.
void Inside::MiniEnglishTextLabel_MouseUp(int i, int button) {
    if (button == kLeftButton) {
        OpenMiniMenu();
        return;
    }
    if (button != kRightButton) return;
    if (m.wordRows.SenWordLabel.Exists(i) && m.wordRows.SenWordLabel[i].MousePointer() == ui::kHandPointer) {
        m.content.TokenIndex = i;
        m.content.GetTokenWord();
        ToggleKeyWord(i);
        ChooseAndLookUpWord(i);
        ui::Guarded([&] { FillWordTip(); });
        m.fillin.EnableWordCommand();
    }
    // On a separator nothing was looked up: the tip shows what and where it showed.
    m.dictionary.Form3.Show(false, &m);
}

// Lines up word, pronunciation and meaning in one row. Each label's left edge comes from the one
// before it, so the captions must be set, with AutoSize on, before any edge is measured.
void Inside::FillWordTip() {
    const double r = m.DpiRatio;
    dictionary::Form3& tip = m.dictionary.Form3;
    tip.Label1.SetAutoSize(true);
    tip.Label2.SetAutoSize(true);
    tip.Label3.SetAutoSize(true);
    tip.Label1.SetCaption(m.wordPanel.WordEnglishTextLabel.Caption());
    tip.Label2.SetCaption("[" + m.wordPanel.WordPronTextLabel.Caption() + "]");
    tip.Label3.SetCaption(m.wordPanel.WordChineseTextLabel.Caption());
    tip.Label2.SetLeft(RightEdge(tip.Label1) + 60 * r);
    tip.Label3.SetLeft(RightEdge(tip.Label2) + 60 * r);
    tip.SetWidth(RightEdge(tip.Label3) + 60 * r);
    tip.Shape1.Move(tip.Shape1.Left(), tip.Shape1.Top(), tip.Width(), tip.Height());

    const ui::Services& desktop = m.env.Desktop();
    const ui::Point mouse = desktop.CursorPosition();
    // The cursor position is scaled by 15 * r to window units: with r = 1, X = 100 gives 1500 +
    // 150 = 1650. A tip that would pass the screen's right side is moved back to end there.
    double left = mouse.X * 15 * r + 150 * r;
    if (left + tip.Width() > desktop.ScreenWidth()) left = desktop.ScreenWidth() - tip.Width();
    tip.Move(left, mouse.Y * 15 * r + 150 * r);
}

// Undoes the entry into the mini player: restores the mode, silences the reading, gives the window
// its normal or maximised place, then lays out the panels again. The mode comes back first because
// the final test reads it. The guarded steps are separate so that one failing does not stop the
// others.
void Inside::MiniClose() {
    const double r = m.DpiRatio;
    m.ModeIndex = ModeBeforeMini;
    m.tabs.MiniModePicture.SetVisible(false);
    m.audioTimers.ReadTimer.SetEnabled(false);
    m.audioTimers.Timer12.SetEnabled(false);
    ui::Guarded([&] { m.audio.VoicePause(); });
    m.Move(0, 0);
    const ui::Services& desktop = m.env.Desktop();
    const bool maximised = m.WindowsMode == "1";
    if (maximised) {
        const layout::WindowRect w = layout::MaxWindowRect(desktop.ScreenWidth(), desktop.ScreenHeight(),
                                                           m.GetTaskbarHeight(), m.DpiRatio, m.layout.WorkArea());
        m.Move(w.left, w.top, w.width, w.height);
    } else {
        // The normal size is also fitted to the work area, unlike the maximised one, whose
        // calculation takes the work area directly.
        const layout::WindowRect w = layout::KeptInside(
            layout::NormalWindowRect(desktop.ScreenWidth(), desktop.ScreenHeight(), m.DpiRatio), m.layout.WorkArea());
        m.Move(w.left, w.top, w.width, w.height);
    }
    ui::Guarded([&] { m.video.SetVideoForm(); });
    ui::Guarded([&] { m.video.SetNoteVideo(); });
    m.dictionary.Form3.Hide();
    ui::Guarded([&] {
        if (content::IsNoteBook(m.CurrentBook)) m.video.SetNoteTreeView();
        else m.video.SetBookTreeView();
    });
    ui::Guarded([&] { m.dictation.SetWriteSenLayout(); });
    // Runs only after the window has its maximised rectangle and the panels have been laid out.
    if (maximised) ui::Guarded([&] { m.layout.MaxCommand_Click(); });
    ui::Guarded([&] { m.layout.SetOptionPicture(); });
    ui::Guarded([&] { m.modes.SetModeFocus(); });
    m.SetTopMost(false);
    // ModeIndex is the restored mode here, so the subtitle window returns only if the mini player
    // was entered from video mode. It is placed before it is shown.
    if (m.ModeIndex == modes::ModeVideo) {
        PlaceSubtitleBarUnderVideo();
        m.Form15.Show();
    }
}

// Places the subtitle bar whatever the restored mode, whereas MiniClose does so only for video
// mode.
void Inside::MiniExit_Click(int) {
    MiniClose();
    PlaceSubtitleBarUnderVideo();
}

// If the position cannot be had, the step is skipped and the bar keeps its old top.
void Inside::PlaceSubtitleBarUnderVideo() {
    ui::Guarded([&] { m.Form15.SetTop(m.video.SubtitleBarTop()); });
}

}  // namespace reading
