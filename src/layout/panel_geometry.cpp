// The fixed geometry of the two window states: caption buttons, the left column, the
// mode panels with their frames, the two page panels with their scroll bars, the rows at
// the foot of the exercise panels, the settings icons and the tips placed against the
// window. The maximised state stretches what the normal state puts at its fixed place.
#include <algorithm>

#include "app/controls/course.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "content/content_elements.h"
#include "dictation/dictation_bar_controls.h"
#include "dictation/dictation_elements.h"
#include "dictation/reverse_position_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_position_controls.h"
#include "dictation/word_dictation_position_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/face.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "layout/geometry.h"
#include "layout/layout.h"
#include "layout/layout_elements.h"
#include "modes/mode_index.h"
#include "modes/modes_elements.h"
#include "practice/ordering_position_controls.h"
#include "practice/recall_position_controls.h"
#include "practice/translation_page_controls.h"
#include "practice/translation_reset_controls.h"
#include "reading/full_text_chinese_check_controls.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/lesson_step_controls.h"
#include "reading/sentence_chinese_check_controls.h"
#include "reading/sentence_position_controls.h"
#include "ui/guarded.h"
#include "ui/text_metrics.h"
#include "video/floating_video_controls.h"
#include "video/video_bar_controls.h"
#include "video/video_elements.h"
#include "video/video_form.h"

namespace layout {

namespace {

using M = app::MainControls;

constexpr int kSenFrame = 3, kVoiceFrame = 4, kTextFrame = 9, kAllFrame = 6;  // ModeShape
// The frames that take the sentence panel's frame's size, besides it and the voice panel's.
constexpr int kExerciseFrames[] = {8, 7, 10, 5, 0, 13};
constexpr int kFreeSpellingFrame = 7, kFillInFrame = 0;
constexpr double kFreeSpellingEdgeHeight = 6165;  // its designed height, the frames' designed height
constexpr int kSenIcon = 2, kWriteWordIcon = 3, kVideoIcon = 8, kFillInIcon = 7;  // Image10
// The icons that stand on the sentence panel's icon's left.
constexpr int kIconsLikeSen[] = {5, 1, 0, 9, 6};
constexpr int kHelpLine = 38, kHelpIcon = 1;  // sentence study's, which the others copy
constexpr int kWriteWordKeyLine = 42;         // Label1, word dictation's help line
constexpr double kRowLinkGap = 60;            // twips between word dictation's links and their neighbours
// How far the first-sentence notice's top stands above its panel's foot: inside the frame, above the
// foot row's help line.
constexpr double kFirstSenNoticeRise = 1050;

std::array<ui::PictureBox*, 7> PanelsLikeSen(app::MainForm& m) {
    return {&m.modePanels.OrderModePicture,     &m.modePanels.ClickWordModePicture,
            &m.modePanels.WriteWordModePicture, &m.modePanels.CurrentWordModePicture,
            &m.modePanels.BackModePicture,      &m.modePanels.VoiceModePicture,
            &m.spelling.WriteModePicture};
}

void SizeLike(ui::Control& c, const ui::Control& source) {
    c.SetWidth(source.Width());
    c.SetHeight(source.Height());
}

// What follows the exercise frames' sizes in both states: free spelling's edge line along
// its frame's right side, never below the frame's foot; fill-in's wait cover inside its
// frame; fill-in's button rows over its panel's foot.
void FollowExerciseFrames(app::MainForm& m) {
    const double d = m.DpiRatio;
    Try([&] {
        const ui::Shape& frame = m.tabs.ModeShape[kFreeSpellingFrame];
        ui::PictureBox& edge = m.Picture7[dictation::DictationElements::kFreeSpellingEdge];
        edge.SetLeft(frame.Width());
        edge.SetHeight(ui::Room(std::min(kFreeSpellingEdgeHeight * d, frame.Top() + frame.Height() - edge.Top())));
    });
    Try([&] {
        const ui::Shape& fillIn = m.tabs.ModeShape[kFillInFrame];
        m.fillInElements.CurrentWordWaitPicture().SetWidth(ui::Room(fillIn.Width() - 60 * d));
        m.fillInElements.CurrentWordWaitPicture().SetHeight(ui::Room(fillIn.Height() - 60 * d));
    });
    Try([&] { m.fillin.FitWordRows(); });
}

}  // namespace

void Inside::PlaceCaptionButtons() {
    Try([&] { m.windowFrame.ExitCommand.SetLeft(m.Width() - m.windowFrame.ExitCommand.Width()); });
    Try([&] { m.windowFrame.MaxCommand.SetLeft(m.windowFrame.ExitCommand.Left() - m.windowFrame.MaxCommand.Width()); });
    Try([&] { m.windowFrame.NormalCommand.SetLeft(m.windowFrame.MaxCommand.Left()); });
    Try([&] {
        m.windowFrame.MiniCommand.SetLeft(m.windowFrame.MaxCommand.Left() - m.windowFrame.MiniCommand.Width());
    });
    Try([&] {
        m.layoutElements.OptionPicture().SetLeft(m.Width() - m.layoutElements.OptionPicture().Width() -
                                                 1830 * m.DpiRatio);
    });
    Try([&] { m.windowFrame.VersionLabel.SetTop(m.Height() - 275 * m.DpiRatio); });
    Try([&] {
        m.windowFrame.mailLabel.SetTop(m.WindowsMode == "1" ? m.windowFrame.VersionLabel.Top() : 8280 * m.DpiRatio);
    });
}

void Inside::PlaceVideoPaneNormal() {
    const double d = m.DpiRatio;
    ui::PictureBox& pane = m.windowLayout.Picture6;
    pane.SetHeight(2310 * d);
    pane.SetWidth(2955 * d);
    Try([&] { m.videoElements.VideoPaneFrameLabel().SetWidth(pane.Width() + 15); });
    Try([&] { m.videoElements.VideoPaneEdgeLabel().SetLeft(pane.Left() + pane.Width()); });
    if (!m.audio.BackupEngine()) {
        // In video mode the player stays over the video area, where the window's later steps
        // put it: sized to the pane meanwhile, the window manager's late answer to that size
        // could shrink it to the pane's size over the video area.
        if (m.ModeIndex != modes::ModeVideo)
            Try([&] {
                video::VideoForm& player = m.audio.videoForm;
                player.SetHeight(pane.Height());
                player.SetWidth(pane.Width());
            });
        m.course.TreeView1.SetWidth(pane.Width());
    }
}

void Inside::PlaceNormalPanels() {
    const double d = m.DpiRatio;
    ui::PictureBox& sen = m.modePanels.SenModePicture;
    sen.SetWidth(8985 * d);
    sen.SetHeight(7065 * d);
    m.modePanels.BackModePicture.SetLeft(3125 * d);
    const double left = m.modePanels.BackModePicture.Left();
    sen.SetLeft(left);
    for (ui::PictureBox* p : PanelsLikeSen(m)) {
        p->SetLeft(left);
        SizeLike(*p, sen);
    }
    m.modePanels.VoiceModePicture.SetWidth(8985 * d);
    m.modePanels.VoiceModePicture.SetHeight(7065 * d);
    m.spelling.WriteModePicture.SetWidth(8985 * d);
    m.spelling.WriteModePicture.SetHeight(6990 * d);
    m.tabs.TextModePicture.Move(left - 15, m.tabs.TextModePicture.Top(), 9045 * d, 7065 * d);
    m.tabs.AllWordModePicture.Move(left - 15, m.tabs.AllWordModePicture.Top(), m.tabs.TextModePicture.Width(),
                                   m.tabs.TextModePicture.Height());
    m.videoBar.VideoModePicture.Move(left - 45, m.videoBar.VideoModePicture.Top(), 9075 * d, sen.Height());

    Try([&] {
        ui::Shape& frame = m.tabs.ModeShape[kSenFrame];
        frame.SetWidth(8925 * d);
        frame.SetHeight(6165 * d);
        m.tabs.ModeShape[kVoiceFrame].SetWidth(8925 * d);
        m.tabs.ModeShape[kVoiceFrame].SetHeight(6165 * d);
        for (int k : kExerciseFrames) Try([&] { SizeLike(m.tabs.ModeShape[k], frame); });
    });
    Try([&] {
        m.tabs.ModeShape[kTextFrame].SetWidth(8895 * d);
        m.tabs.ModeShape[kTextFrame].SetHeight(6240 * d);
        SizeLike(m.tabs.ModeShape[kAllFrame], m.tabs.ModeShape[kTextFrame]);
    });
    FollowExerciseFrames(m);
}

void Inside::PlaceMaxPanels() {
    const double d = m.DpiRatio;
    const double w = m.Width(), h = m.Height();
    auto stretch = [&](ui::PictureBox& p) {
        p.SetWidth(ui::Room(w - 90 * d - p.Left()));
        p.SetHeight(ui::Room(h - 400 * d - p.Top()));
    };
    stretch(m.tabs.TextModePicture);
    SizeLike(m.tabs.AllWordModePicture, m.tabs.TextModePicture);
    stretch(m.modePanels.SenModePicture);
    for (ui::PictureBox* p : PanelsLikeSen(m)) SizeLike(*p, m.modePanels.SenModePicture);
    m.videoBar.VideoModePicture.SetWidth(ui::Room(w - 90 * d - m.videoBar.VideoModePicture.Left()));
    m.videoBar.VideoModePicture.SetHeight(m.modePanels.SenModePicture.Height());

    Try([&] {
        ui::Shape& frame = m.tabs.ModeShape[kSenFrame];
        frame.SetWidth(ui::Room(m.modePanels.SenModePicture.Width() - 90 * d));
        frame.SetHeight(ui::Room(m.modePanels.SenModePicture.Height() - 960 * d));
        Try([&] { SizeLike(m.tabs.ModeShape[kVoiceFrame], frame); });
        for (int k : kExerciseFrames) Try([&] { SizeLike(m.tabs.ModeShape[k], frame); });
    });
    FollowExerciseFrames(m);
}

// The page's scroll bar against the view's right and bottom inside edges, where the view's
// border does not cut its arrow buttons; the full text's bar follows it.
static void PlaceBarInsideView(app::MainForm& m) {
    const ui::PictureBox& view = m.translationPage.TextPicture;
    m.windowLayout.VScrollImage.SetLeft(view.ScaleWidth() - m.windowLayout.VScrollImage.Width());
    m.windowLayout.DownCommand.SetTop(view.ScaleHeight() - m.windowLayout.DownCommand.Height());
}

// The pieces of both bars that follow the translation bar's track and buttons, the lesson
// buttons right-aligned in their panel and the tips over the bottom rows.
static void FollowPageBars(app::MainForm& m) {
    const double d = m.DpiRatio;
    const double trackLeft = m.windowLayout.VScrollImage.Left();
    for (int k : {layout::LayoutElements::kIdleBarIcon, layout::LayoutElements::kIdleDownIcon,
                  layout::LayoutElements::kAllWordIdleBarIcon, layout::LayoutElements::kAllWordIdleDownIcon})
        Try([&] { m.IconImage[k].SetLeft(trackLeft); });
    Try([&] {
        m.IconImage[layout::LayoutElements::kIdleDownIcon].SetTop(
            m.IconImage[layout::LayoutElements::kAllWordIdleDownIcon].Top());
    });
    for (ui::Control* c :
         {static_cast<ui::Control*>(&m.windowLayout.UpCommand), static_cast<ui::Control*>(&m.windowLayout.DownCommand),
          static_cast<ui::Control*>(&m.translationPage.MoveImage)})
        c->SetLeft(trackLeft + 15 * d);
    m.translationPage.MoveImage.SetTop(255 * d);
    m.fullTextPage.AllWordVScrollImage.SetLeft(trackLeft);
    m.fullTextPage.AllWordUpCommand.SetLeft(m.windowLayout.UpCommand.Left());
    m.fullTextPage.AllWordDownCommand.Move(m.windowLayout.DownCommand.Left(), m.windowLayout.DownCommand.Top());
    m.fullTextView.AllWordMoveImage.Move(m.translationPage.MoveImage.Left(), m.translationPage.MoveImage.Top());
    ui::Button& next = m.lessonSteps.NextLessonCommand;
    ui::Button& back = m.lessonSteps.BackLessonCommand;
    next.Move(m.tabs.TextModePicture.Width() - next.Width() - 350 * d, back.Top());
    back.SetLeft(next.Left() - back.Width() - 45 * d);
    m.translationReset.ResetCommand.Move(next.Left(), next.Top());
    m.windowLayout.OptionCommand.Move(back.Left(), back.Top());
    InsideOf(m.layout).PlaceDblClickTip();
}

void Inside::PlaceDblClickTip() {
    const double d = m.DpiRatio;
    // Beside the check, raised as far as the page's panel needs to hold the whole tip
    // inside its border (two pixels at each edge, the children placed inside it).
    const double room = m.tabs.AllWordModePicture.Height() - 4 * 15 * d;
    m.fullTextPage.AllDblClickTip.SetTop(std::min(m.fullTextChineseCheck.AllChineseCheckLabel.Top() - 45 * d,
                                                  room - m.fullTextPage.AllDblClickTip.Height()));
}

void Inside::PlaceNormalPageBars() {
    const double d = m.DpiRatio;
    m.translationPage.TextPicture.SetWidth(8865 * d);
    m.translationPage.TextPicture.SetHeight(6210 * d);
    SizeLike(m.fullTextView.AllWordTextPicture, m.translationPage.TextPicture);
    Try([&] { m.IconImage[layout::LayoutElements::kAllWordIdleDownIcon].SetTop(5430 * d); });
    PlaceBarInsideView(m);
    m.lessonSteps.BackLessonCommand.SetTop(6660 * d);
    m.fullTextChineseCheck.AllChineseCheckLabel.SetTop(6750 * d);
    m.fullTextChineseCheck.AllChineseCheckImage.SetTop(6735 * d);
    Try([&] { m.layoutElements.TextModeTipLabel().SetTop(6780 * d); });
    Try([&] { m.IconImage[layout::LayoutElements::kHelpRowIcons[7]].SetTop(6735 * d); });
    FollowPageBars(m);
}

void Inside::PlaceMaxPageBars() {
    const double d = m.DpiRatio;
    ui::PictureBox& view = m.translationPage.TextPicture;
    view.SetWidth(ui::Room(m.tabs.TextModePicture.Width() - 150 * d));
    view.SetHeight(ui::Room(m.tabs.TextModePicture.Height() - 560 * d - view.Top()));
    SizeLike(m.fullTextView.AllWordTextPicture, view);
    Try([&] {
        ui::Image& idleDown = m.IconImage[layout::LayoutElements::kAllWordIdleDownIcon];
        idleDown.SetTop(view.Height() - idleDown.Height() - 15 * d);
    });
    PlaceBarInsideView(m);
    m.lessonSteps.BackLessonCommand.SetTop(m.tabs.TextModePicture.Height() - 465 * d);
    m.fullTextChineseCheck.AllChineseCheckLabel.SetTop(m.tabs.TextModePicture.Height() - 360 * d);
    m.fullTextChineseCheck.AllChineseCheckImage.SetTop(m.fullTextChineseCheck.AllChineseCheckLabel.Top());
    Try([&] { m.layoutElements.TextModeTipLabel().SetTop(m.fullTextChineseCheck.AllChineseCheckLabel.Top()); });
    Try([&] {
        m.IconImage[layout::LayoutElements::kHelpRowIcons[7]].SetTop(m.layoutElements.TextModeTipLabel().Top() -
                                                                     45 * d);
    });
    FollowPageBars(m);
}

// Every exercise panel's foot copies sentence study's help line and icon and the
// position labels' places from the sources each state sets.
static void FollowBottomRows(app::MainForm& m) {
    const double lineTop = m.Label1[kHelpLine].Top();
    const double iconTop = m.IconImage[kHelpIcon].Top();
    for (int k : layout::LayoutElements::kHelpRowLabels) Try([&] { m.Label1[k].SetTop(lineTop); });
    for (int k : {5, 3, 6, 8, 15}) Try([&] { m.IconImage[k].SetTop(iconTop); });
    m.recallPosition.ClickWordHelpIcon.SetTop(iconTop);
    for (int k : {modes::ModesElements::kMoreHelpLabels[3], modes::ModesElements::kMoreHelpLabels[0],
                  modes::ModesElements::kMoreHelpLabels[1], modes::ModesElements::kMoreHelpLabels[2]})
        Try([&] { m.Label1[k].SetTop(lineTop); });
    const double posLeft = m.sentencePosition.SenPosLabel.Left(), posTop = m.recallPosition.ClickSenPosLabel.Top();
    for (ui::Label* l : {&m.recallPosition.ClickSenPosLabel, &m.spellingPosition.PenSenPosLabel,
                         &m.wordDictationPosition.WriteSenPosLabel, &m.orderingPosition.OrderSenPosLabel,
                         &m.reversePosition.BackSenPosLabel})
        l->SetLeft(posLeft);
    for (ui::Label* l : {&m.sentencePosition.SenPosLabel, &m.spellingPosition.PenSenPosLabel,
                         &m.wordDictationPosition.WriteSenPosLabel, &m.orderingPosition.OrderSenPosLabel,
                         &m.reversePosition.BackSenPosLabel})
        l->SetTop(posTop);
    Try([&] { m.fillInElements.CurrentWordPosLabel().SetTop(posTop); });
    // The free-spelling panel is shorter than the others: its foot keeps the same distance
    // from its own bottom, so the help line's last row stays inside it.
    const double lift = m.modePanels.SenModePicture.Height() - m.spelling.WriteModePicture.Height();
    if (lift > 0) {
        Try([&] { m.Label1[dictation::DictationElements::kPenKeyLine].SetTop(lineTop - lift); });
        Try([&] { m.Label1[modes::ModesElements::kMoreHelpLabels[3]].SetTop(lineTop - lift); });
        Try([&] { m.IconImage[5].SetTop(iconTop - lift); });
        m.spellingPosition.PenSenPosLabel.SetTop(posTop - lift);
    }
    Try([&] {
        m.Label1[fillin::FillInElements::kRecordWordSourceLabel].SetTop(
            m.Label1[fillin::FillInElements::kRecordWordHead].Top());
    });
    Try([&] {
        m.fillInElements.RecordWordPosLabel().Move(m.fillInElements.CurrentWordPosLabel().Left(),
                                                   m.fillInElements.CurrentWordPosLabel().Top());
    });
    // The sentence panel's Chinese check stands left of the position labels, which are
    // right-aligned in the same row.
    const double d = m.DpiRatio;
    Try([&] { m.sentenceChineseCheck.SenChineseCheckImage.Move(posLeft - 750 * d, iconTop + 15 * d); });
    ui::Label& caption = m.windowLayout.SenShowChineseLabel;
    caption.Move(m.sentenceChineseCheck.SenChineseCheckImage.Left() + 330 * d,
                 m.sentenceChineseCheck.SenChineseCheckImage.Top());
    // Its box, drawn in the panel's colour, ends where the counter begins: over the counter
    // it hid the counter's first digit.
    caption.SetWidth(std::max(0.0, posLeft - caption.Left()));
}

void Inside::PlaceWriteRowLinks() {
    const double d = m.DpiRatio;
    ui::Label& link = m.dictationBar.WriteSetLabel;
    double rowEnd = m.wordDictationPosition.WriteSenPosLabel.Left();
    if (m.WriteTestMode == 1)
        rowEnd = std::min(rowEnd,
                          m.dictationElements.TestProgressPicture().Left() - m.modePanels.WriteWordModePicture.Left());
    link.Move(rowEnd - link.Width() - kRowLinkGap * d, m.Label1[kHelpLine].Top());
    // "更多" follows the help line's text, clear of the row's right end, which test mode's
    // progress row takes; where the row is too short for both, it stands whole left of "设置",
    // over the end of the help line as "设置" is.
    const ui::TextMetrics& metrics = m.env.Metrics();
    const ui::Label& keys = m.Label1[kWriteWordKeyLine];
    ui::Label& more = m.Label1[modes::ModesElements::kMoreHelpLabels[0]];
    const double afterKeys = keys.Left() + metrics.TextWidth(keys.Font(), keys.Caption()) + kRowLinkGap * d;
    const double beforeLink = link.Left() - metrics.TextWidth(more.Font(), more.Caption()) - kRowLinkGap * d;
    more.SetLeft(std::min(afterKeys, beforeLink));
    // Both lie in the help line's box, which is wider than its text and drawn on the panel's
    // colour: they stand in front of it, "设置" also in front of the end of the wider "更多" box.
    more.ZOrder(0);
    link.ZOrder(0);
}

void Inside::PlaceNormalBottomRows() {
    const double d = m.DpiRatio;
    Try([&] { m.Label1[kHelpLine].SetTop(6780 * d); });
    Try([&] { m.IconImage[kHelpIcon].SetTop(6735 * d); });
    m.recallPosition.ClickSenPosLabel.SetTop(6735 * d);
    m.sentencePosition.SenPosLabel.SetLeft(m.modePanels.SenModePicture.Width() -
                                           m.sentencePosition.SenPosLabel.Width() - 270 * d);
    Try([&] {
        ui::Label& pos = m.fillInElements.CurrentWordPosLabel();
        pos.SetLeft(m.modePanels.CurrentWordModePicture.Width() - pos.Width() - 270 * d);
    });
    Try([&] { m.Label1[fillin::FillInElements::kRecordWordHead].SetTop(6780 * d); });
    Try([&] { m.IconImage[fillin::FillInElements::kWordHelpIcon].SetTop(6735 * d); });
    Try([&] { FollowBottomRows(m); });
    Try([&] { PlaceWriteRowLinks(); });
}

void Inside::PlaceMaxBottomRows() {
    const double d = m.DpiRatio;
    Try([&] { m.Label1[kHelpLine].SetTop(m.modePanels.SenModePicture.Height() - 370 * d); });
    Try([&] { m.IconImage[kHelpIcon].SetTop(m.Label1[kHelpLine].Top() - 45 * d); });
    m.recallPosition.ClickSenPosLabel.SetTop(m.modePanels.ClickWordModePicture.Height() - 360 * d);
    Try([&] {
        m.Label1[fillin::FillInElements::kRecordWordHead].SetTop(m.modePanels.VoiceModePicture.Height() - 365 * d);
    });
    Try([&] {
        m.IconImage[fillin::FillInElements::kWordHelpIcon].SetTop(
            m.Label1[fillin::FillInElements::kRecordWordHead].Top() - 45 * d);
    });
    m.sentencePosition.SenPosLabel.SetLeft(m.modePanels.SenModePicture.Width() -
                                           m.sentencePosition.SenPosLabel.Width() - 330 * d);
    Try([&] {
        ui::Label& pos = m.fillInElements.CurrentWordPosLabel();
        pos.SetLeft(m.modePanels.CurrentWordModePicture.Width() - pos.Width() - 315 * d);
    });
    Try([&] { FollowBottomRows(m); });
    Try([&] { PlaceWriteRowLinks(); });
}

static void FollowIcons(app::MainForm& m) {
    const double d = m.DpiRatio;
    const double senLeft = m.windowLayout.Image10[kSenIcon].Left();
    for (int k : kIconsLikeSen) Try([&] { m.windowLayout.Image10[k].SetLeft(senLeft); });
    Try([&] { m.windowLayout.Image10[kVideoIcon].SetLeft(senLeft + 138 * d); });
    Try([&] { m.windowLayout.Image10[kFillInIcon].SetLeft(m.windowLayout.Image10[kWriteWordIcon].Left()); });
}

void Inside::PlaceNormalIcons() {
    Try([&] { m.windowLayout.Image10[kSenIcon].SetLeft(8355 * m.DpiRatio); });
    Try([&] { m.windowLayout.Image10[kWriteWordIcon].SetLeft(8475 * m.DpiRatio); });
    Try([&] { FollowIcons(m); });
}

void Inside::PlaceMaxIcons() {
    Try([&] { m.windowLayout.Image10[kSenIcon].SetLeft(m.modePanels.SenModePicture.Width() - 625 * m.DpiRatio); });
    Try([&] { m.windowLayout.Image10[kWriteWordIcon].SetLeft(m.windowLayout.Image10[kSenIcon].Left()); });
    Try([&] { FollowIcons(m); });
}

void Inside::PlaceTips(bool maximised) {
    const double d = m.DpiRatio;
    const double w = m.Width(), h = m.Height();
    Try([&] { m.dictationElements.TestProgressPicture().SetTop(maximised ? h - 910 * d : 8295 * d); });
    Try([&] { m.contentElements.NextLessonTip().SetTop(h - 550 * d); });
    Try([&] { m.videoElements.SubtitleTip().SetTop(h - 565 * d); });
    Try([&] { m.contentElements.BackToFirstTip().SetLeft(m.modePanels.SenModePicture.Left()); });
    Try([&] { m.modesElements.FirstSenNotice().SetLeft(m.modePanels.SenModePicture.Left()); });
    // The first-sentence notice stands low in the panel, clear of the sentence, its words and
    // choices above and the help line below.
    Try([&] {
        const ui::PictureBox& panel = m.modePanels.SenModePicture;
        m.modesElements.FirstSenNotice().SetTop(panel.Top() + panel.Height() - kFirstSenNoticeRise * d);
    });
    m.floatingVideo.Picture13.Move(w - m.floatingVideo.Picture13.Width() - 700 * d, 2175 * d);
}

void Inside::PlaceWordListWidths() {
    const double d = m.DpiRatio;
    Try([&] {
        ui::Label& edge = m.Label1[dictionary::DictionaryElements::kWordListEdgeLabel];
        edge.SetLeft(m.fullTextView.AllWordMainPicture.Width());
        m.wordList.WordListPicture.SetWidth(edge.Left() + 30 * d);
    });
    const double rowWidth = m.wordList.WordListPicture.Width() - 90 * d;
    m.wordListRows.WordLineLabel[0].SetWidth(rowWidth);
    Try([&] { m.dictionaryElements.WordListHeadLabel().SetWidth(m.wordList.WordListPicture.Width()); });
    Try([&] {
        m.Label1[dictionary::DictionaryElements::kWordListHeadLine].SetWidth(m.wordListRows.WordLineLabel[0].Width());
    });
    if (m.dictionary.WordListCount > 0) {
        for (int k = 1; k <= m.wordListRows.WordEnglishLabel.Count() - 1; ++k)
            Try([&] { m.wordListRows.WordLineLabel[k].SetWidth(rowWidth); });
    }
}

}  // namespace layout
