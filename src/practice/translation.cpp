// Translation practice: the lesson as rows whose Chinese, English or both lie under covers
// by the point mode; the cells' presses, releases and hover, the speaker icons, the reset
// and the settings popup.
#include "app/controls/audio_timers.h"
#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "layout/layout_elements.h"
#include "modes/face.h"
#include "modes/held_keys.h"
#include "practice/menu_entries.h"
#include "practice/practice.h"
#include "practice/practice_rules.h"
#include "practice/translation_key_sink_controls.h"
#include "practice/translation_page_controls.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/face.h"
#include "reading/page_colour.h"
#include "ui/guarded.h"

namespace practice {

namespace {

// Runs translation practice from the mouse and the menu, keeping a cell's covered state in its
// colours rather than in a flag. Choosing a point mode stores it in m.ClickMode and repaints the
// rows; the cell handlers then ask ResponseOf what a press or release means in that mode, and
// toggle, sound or play accordingly. PlayCurrentSentence takes no row, so its callers pass the row
// to MakeRowCurrent first. Many handlers finish by returning the focus to the key sink, whose
// arrow keys scroll the rows.
constexpr std::string_view kPressSound = "\\SETTING\\Sound\\MouDown.wav";
constexpr std::string_view kReleaseSound = "\\SETTING\\Sound\\MouUp.wav";
constexpr int kDefaultPointer = 0, kArrowPointer = 1;

}  // namespace

std::unique_ptr<Practice> MakePractice(app::MainForm& form) { return std::make_unique<Inside>(form); }

Inside::Inside(app::MainForm& form) : m(form) { LoadPanelControls(); }

// --- Cells: covered and shown are colours ---

bool Inside::EnglishCovered(int row) const {
    // Row 0 is the template: its text colour means "shown" and any other colour reads as covered,
    // so row text must not be recoloured without recolouring row 0 as well.
    return m.lessonTexts.Text2[row].ForeColor() != m.lessonTexts.Text2[0].ForeColor();
}

void Inside::SetEnglishCovered(int row, bool covered) {
    ui::TextBox& box = m.lessonTexts.Text2[row];
    // Text and background take the same cover colour, which leaves the words in the box but
    // unreadable. Uncovering restores row 0's text colour, the one EnglishCovered compares with.
    const long cover = m.presenterElements.EnglishCoverColorLabel().BackColor();
    box.SetForeColor(covered ? cover : m.lessonTexts.Text2[0].ForeColor());
    box.SetBackColor(covered ? cover : reading::PageColour(m));
}

bool Inside::ChineseCovered(int row) const {
    return m.lessonTexts.ChineseTextLabel[row].ForeColor() != m.lessonTexts.ChineseTextLabel[0].ForeColor();
}

void Inside::SetChineseCovered(int row, bool covered) {
    const ui::Label& tpl = m.lessonTexts.ChineseTextLabel[0];
    // The Chinese is hidden by giving its text the template's background colour. The label and its
    // frame change back style together, so the cover spans both.
    m.lessonTexts.ChineseTextLabel[row].SetForeColor(covered ? tpl.BackColor() : tpl.ForeColor());
    const int style = covered ? ui::Opaque : ui::Transparent;
    m.lessonTexts.ChineseTextLabel[row].SetBackStyle(style);
    m.lessonTexts.ChinesePointLabel[row].SetBackStyle(style);
}

// --- Point modes ---

void Inside::CoverRows() {
    const std::optional<RowCovers> covers = CoversOfPointMode(m.ClickMode);
    if (!covers) return;
    // Starts at 1 because row 0 holds the reference colours. Each row has its own guard, so a
    // failure in one does not keep the rest from being repainted.
    for (int i = 1; i <= m.AllSenCount; ++i) {
        ui::Guarded([&] {
            SetEnglishCovered(i, covers->english);
            m.lessonTexts.Text2[i].SetMousePointer(covers->english ? ui::kHandPointer : kArrowPointer);
            SetChineseCovered(i, covers->chinese);
            const int chinesePointer = covers->chinese ? ui::kHandPointer : kDefaultPointer;
            for (ui::Label* l : {&m.lessonTexts.ChineseTextLabel[i], &m.lessonTexts.ChinesePointLabel[i]}) {
                l->SetMousePointer(chinesePointer);
                l->SetVisible(true);
            }
        });
    }
}

void Inside::ApplyPointMode(int clickMode) {
    ui::Guarded([&] { m.layoutElements.TextModeTipLabel().SetCaption(PointModeTip(clickMode)); });
    // Stored before CoverRows, which reads m.ClickMode and takes no argument.
    m.ClickMode = clickMode;
    CoverRows();
}

void Inside::PointChinese() { ApplyPointMode(kPointChinese); }
void Inside::PointEnglish() { ApplyPointMode(kPointEnglish); }
void Inside::PointEnglishChinese() { ApplyPointMode(kPointBoth); }

void Inside::PointToRest() {
    CoverRows();
    m.translationPage.MainPicture.SetTop(0);
    // The thumb's top in its design, scaled: 255 at a ratio of 1, 382.5 at 1.5. It matches the
    // page being back at top 0.
    m.translationPage.MoveImage.SetTop(255 * m.DpiRatio);
    FocusKeySink();
}

void Inside::RSW_Click(int index) {
    ui::Guarded([&] { m.audio.VoicePause(); });
    switch (index) {
        case 0: PointEnglish(); break;
        case 1: PointChinese(); break;
        case 2: PointEnglishChinese(); break;
        // An index outside the three leaves the mode, the focus and the tick alone, though the
        // voice has already been paused.
        default: return;
    }
    FocusKeySink();
    PracticeMenusOf(m.form2).RSW.TickOnly(index);
}

// --- Shared steps ---

void Inside::MakeRowCurrent(int row) {
    // Set first, because the two calls below are not given the row. If either fails, the row is
    // still current.
    m.CurrentSentence = row;
    ui::Guarded([&] { m.presenter.ShowCurrentSen(); });
    ui::Guarded([&] { m.fillin.GetWord(); });
}

void Inside::PlayCurrentSentence() {
    // The position is set before playing starts. Each call is guarded separately, so ReadTimer is
    // enabled even if one of them fails.
    ui::Guarded([&] { m.audio.VoiceSetPosition(); });
    ui::Guarded([&] { m.audio.VoicePlay(); });
    m.audioTimers.ReadTimer.SetEnabled(true);
    ui::Guarded([&] { m.audio.CloseTimer(); });
}

// The key sink cannot take the focus while the window or the panel is hidden; the step
// is dropped then.
void Inside::FocusKeySink() {
    ui::Guarded([&] { m.translationKeySink.Combo1.SetFocus(); });
}

void Inside::PlayPressSound() { m.audio.PlayUiSound(kPressSound); }
void Inside::PlayReleaseSound() { m.audio.PlayUiSound(kReleaseSound); }

// --- The settings popup ---

void Inside::OpenSettingsPopup() {
    m.PopupMenu(PracticeMenusOf(m.form2).Yl);
    menus::MenuArray& items = PracticeMenusOf(m.form2).RSW;
    // The ticks are rebuilt from m.ClickMode: all three are cleared, then one is set. Entry order
    // is English 0, Chinese 1, both 2, as in RSW_Click; a mode outside these leaves none ticked.
    for (int k = 0; k <= 2; ++k) ui::Guarded([&] { items[k].SetChecked(false); });
    switch (m.ClickMode) {
        case kPointChinese: ui::Guarded([&] { items[1].SetChecked(true); }); break;
        case kPointEnglish: ui::Guarded([&] { items[0].SetChecked(true); }); break;
        case kPointBoth: ui::Guarded([&] { items[2].SetChecked(true); }); break;
        default: break;
    }
}

void Inside::OptionCommand_Click() { OpenSettingsPopup(); }

void Inside::MainPicture_MouseDown(int button) {
    if (button == ui::button::Right) OpenSettingsPopup();
    FocusKeySink();
}

void Inside::MainPicture_Click() {
    dictionary::HideWordPanel(m);
    FocusKeySink();
}

void Inside::TextModePicture_MouseUp() { dictionary::HideWordPanel(m); }

// --- The Chinese cell: its label and its cover frame ---

void Inside::ChineseCell_MouseDown(int row) {
    // A press only sounds; the cover changes on release.
    if (ResponseOf(m.ClickMode, RowCell::Chinese, RowAction::Press).sound) PlayPressSound();
}

void Inside::ChineseCell_MouseUp(int row, bool onText) {
    if (onText) dictionary::HideWordPanel(m);
    const RowResponse r = ResponseOf(m.ClickMode, RowCell::Chinese, RowAction::Release);
    if (r.sound) PlayReleaseSound();
    // Flips whatever the colours show now, so a second release restores the cell. Unlike an
    // English release, this does not make the row current.
    if (r.toggle) ui::Guarded([&] { SetChineseCovered(row, !ChineseCovered(row)); });
    FocusKeySink();
}

// A row whose English is covered plays once as the pointer enters it in the listening
// mode; moving between its English and its Chinese does not play it again.
void Inside::HoverRow(int row) {
    ui::Guarded([&] {
        // Leaves before TextHoverRow is touched. After row 4 has played, passing over an uncovered
        // row 5 and returning to row 4 stays silent; had row 5 been covered, it would play and row
        // 4 would play again on return.
        if (m.ClickMode != kPointBoth || !EnglishCovered(row)) return;
        if (TextHoverRow != row) {
            MakeRowCurrent(row);
            PlayCurrentSentence();
        }
        TextHoverRow = row;
    });
}

void Inside::ChineseCell_MouseMove(int row, bool onText) {
    HoverRow(row);
    if (onText) modes::ReleaseHeldKeys(m.modes);
}

// --- The English cell ---

void Inside::Text2_MouseDown(int row, int button) {
    if (button == ui::button::Left && ResponseOf(m.ClickMode, RowCell::English, RowAction::Press).sound)
        PlayPressSound();
}

void Inside::Text2_MouseUp(int row, int button, int shift, double x, double y) {
    if (button == ui::button::Right) {
        // The look-up makes the row current and returns the focus itself, so a right release
        // leaves here without toggling or playing.
        LookUpWordInRow(row, x, y);
        return;
    }
    if (button != ui::button::Left) return;
    const RowResponse r = ResponseOf(m.ClickMode, RowCell::English, RowAction::Release);
    if (r.sound) PlayReleaseSound();
    if (r.toggle) ui::Guarded([&] { SetEnglishCovered(row, !EnglishCovered(row)); });
    // Done for every left release, whatever the mode's response, and before playing, which works
    // without a row argument.
    MakeRowCurrent(row);
    if (r.play) PlayCurrentSentence();
    FocusKeySink();
}

void Inside::Text2_MouseMove(int row) {
    // Both comparisons form the condition: the Chinese and the combined modes give 1, any other
    // mode 2.
    m.reading.PointKind = m.ClickMode == kPointChinese || m.ClickMode == kPointBoth ? 1 : 2;
    HoverRow(row);
}

// --- The speaker icon ---

void Inside::HornImage_MouseDown(int row) {
    ui::Guarded([&] {
        ui::Image& icon = m.lessonTexts.HornImage[row];
        // HornImage_MouseUp subtracts these same amounts; change both together or the icon drifts
        // with each click.
        icon.Move(icon.Left() + 15, icon.Top() + 15 * m.DpiRatio);
    });
    PlayPressSound();
}

void Inside::HornImage_MouseUp(int row, int button) {
    m.reading.PointKind = 1;
    ui::Guarded([&] {
        ui::Image& icon = m.lessonTexts.HornImage[row];
        icon.Move(icon.Left() - 15, icon.Top() - 15 * m.DpiRatio);
    });
    PlayReleaseSound();
    MakeRowCurrent(row);
    PlayCurrentSentence();
    // A right release plays the sentence as well as opening the menu, which is left out while the
    // backup engine is in use.
    if (button == ui::button::Right && !m.audio.BackupEngine()) m.PopupMenu(audio::AudioMenusOf(m.form2).RightMenu);
    FocusKeySink();
}

}  // namespace practice
