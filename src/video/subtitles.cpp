// The subtitle overlay of video mode: the words laid out in lines over the bottom of the
// video, the word click with its tip, the clicks that fall through the see-through parts,
// the English and Chinese switches, and the sentence strip under the video.
#include <vector>

#include "app/controls/audio_timers.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/shown_states.h"
#include "audio/face.h"
#include "content/catalogue.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_shown.h"
#include "dictionary/word_tip_form.h"
#include "fillin/face.h"
#include "modes/face.h"
#include "presenter/face.h"
#include "presenter/sentence_rules.h"
#include "reading/face.h"
#include "reading/sentence_chinese_text.h"
#include "ui/guarded.h"
#include "video/menu_entries.h"
#include "video/subtitle_check_controls.h"
#include "video/subtitle_layout.h"
#include "video/subtitle_window.h"
#include "video/video.h"
#include "video/video_bar_controls.h"
#include "video/video_elements.h"
#include "video/video_output_controls.h"
#include "video/video_timer_controls.h"

namespace video {

namespace {

constexpr double kTipBelowWords = 90;        // twips, the same at every resolution
constexpr double kSubtitleSideMargin = 120;  // twips at 96 dpi, kept between the letters and the video's sides

double Right(const ui::Control& c) { return c.Left() + c.Width(); }
double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

}  // namespace

void Inside::BindSubtitles() {
    Form15& bar = m.Form15;
    bar.Label1.Click = [this](int i) { SubtitleLabel_Click(i); };
    bar.Label1.MouseMove = [this](int i, int, int, double, double) { SubtitleLabel_MouseMove(i); };
    m.videoOutputs.Picture8.MouseUp = [this](int, int, double, double) { Picture8_MouseUp(); };
    m.videoOutputs.Picture8.MouseMove = [this](int, int, double, double) { Picture8_MouseMove(); };
    m.videoBar.Picture4.MouseDown = [this](int, int, double, double) { Picture4_MouseDown(); };
    m.videoBar.Picture4.MouseMove = [this](int, int, double, double) { Picture4_MouseMove(); };
    m.subtitleChecks.Image12.MouseUp = [this](int, int, double, double) { Image12_MouseUp(); };
    m.subtitleChecks.Image13.MouseUp = [this](int, int, double, double) { Image13_MouseUp(); };
    m.lessonTexts.Label3.Click = [this](int i) { Label3_Click(i); };
    m.lessonTexts.Label3.MouseMove = [this](int i, int, int, double, double) { Label3_MouseMove(i); };
}

// --- Layout ---

void Inside::LayOutSubtitles() {
    Form15& bar = m.Form15;
    const double k = m.DpiRatio;
    const double w = bar.Width();
    const int n = m.presenter.SenWordCount;

    // The words of the sentence, as far as their labels exist.
    std::vector<SubtitleWord> words;
    for (int i = 1; i <= n && bar.Label1.Exists(i); ++i) {
        const ui::Label& l = bar.Label1[i];
        words.push_back({l.Left(), l.Top(), l.Width(), l.Height(), presenter::EndsInLetter(l.Caption())});
    }
    LayOutSubtitleWords(words, w, m.presenter.VideoWordWidth, kSubtitleSideMargin * k);
    const bool english = VideoEnglishCheck == 1;
    for (std::size_t j = 0; j < words.size(); ++j) {
        ui::Label& l = bar.Label1[int(j) + 1];
        l.Move(words[j].left, words[j].top);
        if (english) l.SetVisible(true);
    }

    LayOutChineseLine(w);
    // The last word line: with no words, the template's place.
    const ui::Label* last = bar.Label1.Exists(n) ? &bar.Label1[n] : nullptr;
    ui::Guarded([&] {
        if (last) bar.Label2.SetTop(Bottom(*last) + 30 * k);
    });
    ui::Guarded([&] {
        if (VideoChineseCheck == 1) bar.SetHeight(Bottom(bar.Label2) + 160 * k);
        else if (last) bar.SetHeight(Bottom(*last) + 235 * k);
    });
    ui::Guarded([&] { bar.Move(SubtitleBarLeft(), SubtitleBarTop()); });
}

// One line as wide as its text; a line wider than the bar wraps into as many lines as it
// spans, each a "点击" wider than its share, centred either way.
void Inside::LayOutChineseLine(double barWidth) {
    ui::Label& chinese = m.Form15.Label2;
    chinese.SetWordWrap(false);
    chinese.SetAutoSize(true);
    const ui::Label& measure = m.videoElements.SubtitleMeasureLabel();
    const double room = SubtitleRoom(barWidth, kSubtitleSideMargin * m.DpiRatio);
    const ChineseLineBox box =
        FitChineseLine(chinese.Width(), chinese.Height(), room, measure.Width(), measure.Height());
    if (box.wrapped) {
        chinese.SetAutoSize(false);
        chinese.SetWordWrap(true);
        chinese.SetHeight(box.height);
        chinese.SetWidth(box.width);
    }
    chinese.SetLeft(barWidth / 2 - chinese.Width() / 2);
}

// --- Hitting the words ---

ui::Point Inside::PointerTwips() const {
    const ui::Point p = m.env.Desktop().CursorPosition();
    const double scale = 15 * m.DpiRatio;
    return {p.X * scale, p.Y * scale};
}

int Inside::SubtitleWordAt(ui::Point screen) const {
    const Form15& bar = m.Form15;
    for (int i = 1; i <= m.presenter.SenWordCount && bar.Label1.Exists(i); ++i) {
        const ui::Label& l = bar.Label1[i];
        if (l.MousePointer() != ui::kHandPointer) continue;
        if (screen.X < bar.Left() + Right(l) && screen.Y < bar.Top() + Bottom(l)) return i;
    }
    return 0;
}

std::optional<bool> Inside::InSubtitleWordBox(ui::Point screen, double below) const {
    const Form15& bar = m.Form15;
    const int n = m.presenter.SenWordCount;
    if (n < 1 || !bar.Label1.Exists(1) || !bar.Label1.Exists(n)) return std::nullopt;
    const ui::Label& first = bar.Label1[1];
    const ui::Label& last = bar.Label1[n];
    const double left = bar.Left() + first.Left(), top = bar.Top() + first.Top();
    const double right = bar.Left() + Right(last), bottom = bar.Top() + Bottom(last) + below;
    return screen.X >= left && screen.X <= right && screen.Y >= top && screen.Y <= bottom;
}

// --- The word click ---

void Inside::SubtitleLabel_Click(int i) {
    if (m.Form15.Label1[i].MousePointer() != ui::kHandPointer) return;
    m.Form15.VideoIndex = i;
    VideoWord();
}

void Inside::VideoWord() {
    const int i = m.Form15.VideoIndex;
    if (!m.wordRows.SenWordLabel.Exists(i) || m.wordRows.SenWordLabel[i].MousePointer() != ui::kHandPointer) return;
    m.content.TokenIndex = i;
    m.content.GetTokenWord();
    ui::Guarded([&] { m.content.SetAllKeySen(); });
    if (!content::IsNoteBook(m.CurrentBook) && m.modes.ShiftDown) ui::Guarded([&] { m.content.SetNote(); });
    m.reading.ChooseAndLookUpWord(i);
    ui::Guarded([&] { m.reading.FillWordTip(); });
    m.fillin.EnableWordCommand();
    m.dictionary.Form3.Show(false, &m);
}

// Moving onto another word hides the tip of the clicked one.
void Inside::SubtitleLabel_MouseMove(int i) {
    if (i != m.Form15.VideoIndex) m.dictionary.Form3.Hide();
}

// A click that fell through the see-through parts of the overlay picks the word whose
// right and bottom edges lie beyond it.
void Inside::Picture8_MouseUp() {
    const int i = SubtitleWordAt(PointerTwips());
    if (i == 0) return;
    m.Form15.VideoIndex = i;
    VideoWord();
}

void Inside::Picture8_MouseMove() {
    m.videoElements.VideoSenTipPicture().SetVisible(false);
    const std::optional<bool> inside = InSubtitleWordBox(PointerTwips(), kTipBelowWords);
    if (inside.value_or(true)) return;
    m.dictionary.Form3.Hide();
    m.videoElements.VideoSenTipPicture().SetVisible(false);
}

void Inside::Picture4_MouseDown() {
    dictionary::HideWordPanel(m);
    m.dictionary.Form3.Hide();
}

void Inside::Picture4_MouseMove() {
    for (ui::PictureBox* tip :
         {&m.contentElements.NextLessonTip(), &m.videoElements.SubtitleTip(), &m.videoElements.VideoSenTipPicture()})
        if (tip->Visible()) tip->SetVisible(false);
}

// --- The switches ---

void Inside::ShowEnglishSubtitles(bool shown) {
    VideoEnglishCheck = shown ? 1 : 0;
    VideoMenusOf(m.form2).VideoSetEnglish.SetCaption(shown ? "关闭英文字幕" : "显示英文字幕");
    Form15& bar = m.Form15;
    // The hidden words keep their places: nothing is laid out again.
    for (int i = 1; i <= m.presenter.SenWordCount && bar.Label1.Exists(i); ++i) bar.Label1[i].SetVisible(shown);
}

void Inside::ShowChineseSubtitles(bool shown) {
    VideoChineseCheck = shown ? 1 : 0;
    VideoMenusOf(m.form2).VideoSetChinese.SetCaption(shown ? "关闭中文字幕" : "显示中文字幕");
    m.Form15.Label2.SetVisible(shown);
    // The overlay's height depends on the Chinese line.
    LayOutSubtitles();
}

void Inside::Image12_MouseUp() {
    const bool shown = VideoEnglishCheck != 1;
    app::ShowPictureFile(m, m.subtitleChecks.Image12,
                         shown ? app::kEnglishSubtitlesShown : app::kEnglishSubtitlesHidden);
    ShowEnglishSubtitles(shown);
}

void Inside::Image13_MouseUp() {
    const bool shown = VideoChineseCheck != 1;
    app::ShowPictureFile(m, m.subtitleChecks.Image13,
                         shown ? app::kChineseSubtitlesShown : app::kChineseSubtitlesHidden);
    ShowChineseSubtitles(shown);
}

void Inside::VideoSetEnglish_Click() { ShowEnglishSubtitles(VideoEnglishCheck == 0); }

void Inside::VideoSetChinese_Click() { ShowChineseSubtitles(VideoChineseCheck == 0); }

// --- The sentence strip ---

// Plays on from sentence i, the sentence following the video.
void Inside::Label3_Click(int i) {
    ShowPlaying(true);
    m.audioTimers.ReadTimer.SetEnabled(false);
    m.CurrentSentence = i;
    ShowSentence();
    m.audio.VoiceSetPosition();
    m.audio.VoicePlay();
    m.videoTimer.VideoTimer.SetEnabled(true);
}

// The English of sentence i in a tip over the strip, kept inside the panel.
void Inside::Label3_MouseMove(int i) {
    ui::PictureBox& tip = m.videoElements.VideoSenTipPicture();
    tip.SetVisible(true);
    if (i == VideoSenTipIndex) return;
    VideoSenTipIndex = i;
    const double k = m.DpiRatio;
    ui::Label& text = m.videoElements.VideoSenTipLabel();
    ui::Guarded([&] { text.SetCaption(m.lessonTexts.EnglishTextLabel[i].Caption()); });
    tip.SetWidth(text.Width() + 210 * k);
    tip.SetLeft(m.lessonTexts.Label3[i].Left());
    const double panel = m.videoBar.VideoModePicture.Width();
    if (Right(tip) > panel) tip.SetLeft(panel - tip.Width() - 60 * k);
    if (tip.Left() < 0) tip.SetLeft(0);
}

// --- The overlay's words after the engine switch and the lesson load ---

void Inside::RebuildSubtitleWords() {
    Form15& bar = m.Form15;
    if (!bar.IsLoaded()) bar.Load();
    bar.Hide();
    const int n = m.wordRows.SenWordLabel.UBound();
    for (int i = 1; i <= n; ++i)
        if (bar.Label1.Exists(i)) bar.Label1.Unload(i);
    for (int i = 1; i <= n; ++i) {
        ui::Label& word = bar.Label1.Load(i);
        const ui::Label& previous = bar.Label1[i - 1];
        if (m.wordRows.SenWordLabel.Exists(i)) word.SetCaption(m.wordRows.SenWordLabel[i].Caption());
        word.Move(Right(previous), previous.Top());
    }
    bar.Label2.SetCaption(reading::SentenceChinese(m));
}

void Inside::GrowSubtitleWordLabels() {
    for (int i = 1; i <= m.content.LongestSenTokenCount; ++i) m.Form15.Label1.LoadIfMissing(i);
}

}  // namespace video
