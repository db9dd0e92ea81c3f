// The preview pane beside the course tree: its size steps in the maximised window, the
// cut-out the player window shows, the course tree under it, the size menu, and the
// notebook's video sentence by sentence.
#include <gtest/gtest.h>

#include <memory>

#include "app/controls/course.h"
#include "app/controls/mode_panels.h"
#include "app/controls/popup_buttons.h"
#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "app/special_fields.h"
#include "audio/audio_elements.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "content/face.h"
#include "dictation/spelling_controls.h"
#include "dictionary/word_panel_controls.h"
#include "layout/face.h"
#include "menus/face.h"
#include "menus/form4.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "support/study_window.h"
#include "video/floating_video_controls.h"
#include "video/floating_video_surface_controls.h"
#include "video/preview_pane.h"
#include "video/subtitle_window.h"
#include "video/video.h"
#include "video/video_bar_controls.h"
#include "video/video_elements.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"
#include "video/video_timer_controls.h"

namespace video {
namespace preview_pane_layout_test {

using testing_support::StudyWindow;

// Course name that switches on the notebook's behaviour: with it in CurrentBook, a sentence's
// video is looked up by NoteCurrentBook and NoteLessonIndex instead of by CurrentBook and
// LessonIndex.
constexpr const char* kNoteBook = "我的笔记本";
// DpiRatio is a single-precision figure, as start-up computes it.
constexpr double kTolerance = 0.01;

// Builds a window whose layout is scaled for the given resolution. DpiRatio is 96 divided by the
// dpi, so 96 gives 1 and 120 gives 0.8, and a design width of 3955 becomes 3164 at 120.
std::unique_ptr<StudyWindow> WindowAt(int dpi) {
    return std::make_unique<StudyWindow>(3, [dpi](ui::HeadlessServices& s) { s.dpi = dpi; });
}

// Compares a control's place and size with a rectangle given as left, top, width, height, allowing
// for the rounding in scaled layouts.
void Near(const ui::Control& c, const ui::Rect& r) {
    EXPECT_NEAR(c.Left(), r.Left, kTolerance);
    EXPECT_NEAR(c.Top(), r.Top, kTolerance);
    EXPECT_NEAR(c.Width(), r.Width, kTolerance);
    EXPECT_NEAR(c.Height(), r.Height, kTolerance);
}

// Fixture for tests on one window, at 96 dpi unless told otherwise. The ratio is then 1, which is
// why many tests below can compare unscaled design figures with EXPECT_EQ.
class PreviewPane : public testing::Test {
protected:
    explicit PreviewPane(int dpi = 96) : w(WindowAt(dpi)), m(w->m) {
        w->StopPlayback();
        // Kind 1 stands for a sentence pointed at last. With it, the book's tree sizing leaves the
        // player window as it finds it when the lesson has no video; with kind 2, the word list,
        // it hides the window.
        m.reading.PointKind = 1;
        m.ModeIndex = modes::ModeSen;
    }
    video::VideoForm& player() { return m.audio.videoForm; }
    // The player control inside the player window. Its rectangle is relative to that window and
    // may start at negative offsets and run past the far edges, so that the window shows a cut-out
    // of the picture.
    ui::Control& area() { return player().WindowsMediaPlayer1; }
    void OnLesson(const char* course, int lesson) {
        m.CurrentBook = course;
        m.LessonIndex = lesson;
    }
    // Makes a notebook sentence current by naming the lesson it was taken from. The lesson is text
    // here, unlike the integer LessonIndex of an ordinary course.
    void OnNoteSentence(const char* source, const char* lesson) {
        m.CurrentBook = kNoteBook;
        m.NoteCurrentBook = source;
        m.NoteLessonIndex = lesson;
    }
    // Keeps the two option buttons and PlayEngine in agreement, 1 being the backup engine and 2
    // the usual one, so that code reading either source sees the same choice.
    void UseBackupEngine(bool backup) {
        m.engine.Option3.SetValue(backup);
        m.engine.Option4.SetValue(!backup);
        m.audio.PlayEngine = backup ? 1 : 2;
    }
    // Sets the state without laying anything out. A test still has to call VideoSizeZoom, a layout
    // command or a notebook routine before the controls reflect the step.
    void Maximised(int step) {
        m.WindowsMode = "1";
        m.content.VideoSizeIndex = step;
    }
    void ExpectPaneShown(bool shown) {
        EXPECT_EQ(m.windowLayout.Picture6.Visible(), shown);
        EXPECT_EQ(m.videoElements.VideoPaneFrameLabel().Visible(), shown);
        const double k = m.DpiRatio;
        // The tree's top tells whether the sizing really ran: it sits 15 design units below a
        // shown pane, and at 1665 when there is none. The pane's own top and height are read live,
        // so this holds for whatever step is in force.
        EXPECT_NEAR(m.course.TreeView1.Top(),
                    shown ? m.windowLayout.Picture6.Top() + m.windowLayout.Picture6.Height() + 15 * k : 1665 * k,
                    kTolerance);
    }
    menus::Form4& form4() { return m.menus.Form4; }
    bool LargerEnabled() { return form4().VideoSize[menus::Form4::kLargerVideo].Enabled(); }
    bool SmallerEnabled() { return form4().VideoSize[menus::Form4::kSmallerVideo].Enabled(); }

    // Declared before m because members are initialised in declaration order and m binds to the
    // form inside this window. Swapping the two would bind the reference through a pointer not yet
    // set.
    std::unique_ptr<StudyWindow> w;
    app::MainForm& m;
};

// Every step at two resolutions and for the three kinds of cut-out: the pane, its backing
// and edge, the player's cut-out, the player window, the tree and the study panels.
TEST(PreviewPaneSteps, TheMaximisedPaneByStepCourseAndResolution) {
    // The expected figures are already scaled. Step 2 is 3955 by 3310 by design, hence 3164 by
    // 2648 at 120 dpi, and the panels start 170 design units right of the pane's width: (3955 +
    // 170) * 0.8 = 3300. The first row's cut-out offsets stay at -175 and -295 at 120 dpi, while
    // the second row's -30 and -245 shrink to -24 and -196.
    const struct {
        int dpi;
        const char* course;
        int lesson;
        int step;
        double paneHeight, paneWidth, panelsLeft;
        ui::Rect cut;
    } cases[] = {
        {120, "新概念第二册视频版", 1, 2, 2648, 3164, 3300, {-175, -295, 3754, 3238}},
        {120, "走遍美国", 1, 2, 2648, 3164, 3300, {-24, -196, 3588, 3072}},
        {120, "365天口语大全", 2, 4, 4248, 4764, 4900, {0, 0, 4764, 4248}},
        {96, "新概念第一册视频版", 3, 1, 2810, 3455, 3625, {-150, -210, 3845, 3200}},
        {96, "实用英语情景会话", 1, 3, 4310, 4955, 5125, {-30, -405, 5820, 5175}},
        {96, "老友记第一季", 4, 4, 5310, 5955, 6125, {-45, -580, 7200, 6555}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.course << " step " << c.step << " at " << c.dpi << " dpi");
        // A fresh window for each row, since the resolution is fixed when the window is built and
        // nothing sized by an earlier row may carry over.
        const auto w = WindowAt(c.dpi);
        app::MainForm& m = w->m;
        const double k = m.DpiRatio;
        m.ModeIndex = modes::ModeSen;
        m.CurrentBook = c.course;
        m.LessonIndex = c.lesson;
        m.WindowsMode = "1";
        m.content.VideoSizeIndex = c.step;
        // Hidden first, so that finding the player visible afterwards proves that VideoSizeZoom
        // went on to the tree sizing, which is what shows it.
        m.audio.videoForm.Hide();
        m.video.VideoSizeZoom();
        EXPECT_NEAR(m.windowLayout.Picture6.Height(), c.paneHeight, kTolerance);
        EXPECT_NEAR(m.windowLayout.Picture6.Width(), c.paneWidth, kTolerance);
        EXPECT_NEAR(m.videoElements.VideoPaneFrameLabel().Width(), c.paneWidth + 15 * k, kTolerance);
        EXPECT_NEAR(m.videoElements.VideoPaneEdgeLabel().Left(), m.windowLayout.Picture6.Left() + c.paneWidth,
                    kTolerance);
        Near(m.audio.videoForm.WindowsMediaPlayer1, c.cut);
        EXPECT_NEAR(m.audio.videoForm.Width(), c.paneWidth, kTolerance);
        EXPECT_NEAR(m.audio.videoForm.Height(), c.paneHeight, kTolerance);
        EXPECT_NEAR(m.course.TreeView1.Width(), c.paneWidth, kTolerance);
        // The tree sizing ran: a video lesson shows the pane and its player over it.
        EXPECT_TRUE(m.windowLayout.Picture6.Visible());
        EXPECT_TRUE(m.audio.videoForm.Visible());
        EXPECT_NEAR(m.course.TreeView1.Top(), m.windowLayout.Picture6.Top() + c.paneHeight + 15 * k, kTolerance);
        // The tree's bottom edge stays 400 design units above the form's height, so a larger pane
        // takes its room from the tree.
        EXPECT_NEAR(m.course.TreeView1.Height(), m.Height() - 400 * k - m.course.TreeView1.Top(), kTolerance);
        EXPECT_NEAR(m.modePanels.BackModePicture.Left(), c.panelsLeft, kTolerance);
        for (const ui::Control* panel :
             {&m.modePanels.OrderModePicture, &m.modePanels.SenModePicture, &m.modePanels.VoiceModePicture,
              &m.spelling.WriteModePicture, &m.modePanels.ClickWordModePicture, &m.modePanels.WriteWordModePicture,
              &m.modePanels.CurrentWordModePicture})
            EXPECT_NEAR(panel->Left(), c.panelsLeft, kTolerance) << panel->Name();
        // These panels start slightly left of the others, by 15 design units here and 45 for the
        // video panel. At step 1 and 96 dpi that gives 3610 and 3580 against 3625.
        EXPECT_NEAR(m.tabs.TextModePicture.Left(), c.panelsLeft - 15 * k, kTolerance);
        EXPECT_NEAR(m.tabs.AllWordModePicture.Left(), c.panelsLeft - 15 * k, kTolerance);
        EXPECT_NEAR(m.videoBar.VideoModePicture.Left(), c.panelsLeft - 45 * k, kTolerance);
    }
}

TEST_F(PreviewPane, ThePanesBackingAndEdgeLineHaveTheirColours) {
    EXPECT_EQ(m.videoElements.VideoPaneFrameLabel().BackColor(), ui::RGB(203, 221, 239));
    EXPECT_EQ(m.videoElements.VideoPaneEdgeLabel().BackColor(), ui::RGB(234, 234, 234));
    EXPECT_EQ(m.videoElements.VideoPaneEdgeLabel().Width(), 15);
}

TEST_F(PreviewPane, NoStepAndTheBackupEngineSizeNothing) {
    OnLesson("走遍美国", 1);
    // A valid sizing at step 2 first, so that the snapshot holds figures that a wrongly accepted
    // step would visibly change.
    Maximised(2);
    m.video.VideoSizeZoom();
    struct Snapshot {
        ui::Rect pane, cut, tree;
        double panels;
        // Memberwise and exact, without a tolerance: when nothing is sized, no coordinate is
        // written, so there is no rounding to allow for.
        bool operator==(const Snapshot&) const = default;
    };
    const auto take = [&] {
        const auto rect = [](const ui::Control& c) { return ui::Rect{c.Left(), c.Top(), c.Width(), c.Height()}; };
        return Snapshot{rect(m.windowLayout.Picture6), rect(area()), rect(m.course.TreeView1),
                        m.modePanels.BackModePicture.Left()};
    };
    const Snapshot before = take();
    // A different lesson, so that a tree sizing would show in the tree's place.
    OnLesson("英语口语8000句", 1);
    // Steps run from 1 to 4, so 0 and 5 test both sides of the range. The third row has a valid
    // step, which leaves the engine as the sole reason for doing nothing.
    const struct {
        const char* what;
        int step, mode;
        bool backup;
    } cases[] = {{"step 0", 0, modes::ModeSen, false},
                 {"step 5", 5, modes::ModeSen, false},
                 {"backup engine", 3, modes::ModeSen, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseBackupEngine(c.backup);
        m.ModeIndex = c.mode;
        m.content.VideoSizeIndex = c.step;
        m.video.VideoSizeZoom();
        EXPECT_TRUE(take() == before);
        // The new course has no video, so a tree sizing would have hidden the pane. Its still
        // being visible shows that VideoSizeZoom returned before that call too.
        EXPECT_TRUE(m.windowLayout.Picture6.Visible()) << "the tree sizing did not run";
    }
}

// In video mode the video has its own panel: the left column is the design's, narrow,
// whatever size the preview had in the mode before; the pane itself is left as it was.
TEST_F(PreviewPane, VideoModeTakesTheDesignsLeftColumnWhateverThePaneWas) {
    OnLesson("走遍美国", 1);
    Maximised(2);
    m.video.VideoSizeZoom();
    // An assertion rather than an expectation: unless step 2 has widened the column to 3955, the
    // narrow 2955 checked below would prove nothing.
    ASSERT_EQ(m.course.TreeView1.Width(), 3955);
    const ui::Rect pane{m.windowLayout.Picture6.Left(), m.windowLayout.Picture6.Top(), m.windowLayout.Picture6.Width(),
                        m.windowLayout.Picture6.Height()};
    m.ModeIndex = modes::ModeVideo;
    // The step in force is still 2, yet the mode outranks it. The panels go to 2955 + 170 = 3125,
    // and the video panel starts 45 further left.
    m.video.VideoSizeZoom();
    EXPECT_EQ(m.course.TreeView1.Width(), 2955);
    EXPECT_EQ(m.modePanels.BackModePicture.Left(), 3125);
    EXPECT_EQ(m.modePanels.SenModePicture.Left(), 3125);
    EXPECT_EQ(m.videoBar.VideoModePicture.Left(), 3125 - 45);
    EXPECT_EQ(m.windowLayout.Picture6.Width(), pane.Width);
    EXPECT_EQ(m.windowLayout.Picture6.Height(), pane.Height);
}

TEST_F(PreviewPane, TheNotebooksSourceChoosesTheCutOutOnlyInTheNotebook) {
    Maximised(2);
    // The source is of the kind with the -175 and -295 offsets. CurrentBook itself names the
    // notebook, so the kind can come from NoteCurrentBook alone.
    OnNoteSentence("新概念第三册视频版", "4");
    m.video.VideoSizeZoom();
    EXPECT_EQ(area().Left(), -175);
    EXPECT_EQ(area().Top(), -295);
    EXPECT_EQ(area().Width(), 3955 + 590);
    // An ordinary course afterwards has its own kind, whatever the notebook showed.
    OnLesson("走遍美国", 1);
    m.video.VideoSizeZoom();
    EXPECT_EQ(area().Left(), -30);
    EXPECT_EQ(area().Top(), -245);
    EXPECT_EQ(area().Width(), 3955 + 530);
}

// The pane, the player window and the tree by course, lesson, mode, engine and what the
// learner pointed at last.
TEST_F(PreviewPane, TheTreeSizingByCourseModeEngineAndPointer) {
    // Unchanged means that the sizing must not touch the player window, which differs from Hidden
    // when the window was showing beforehand.
    enum Player { Shown, Hidden, Unchanged };
    // In the 365 course the even lessons tried here have video and the odd ones do not, but 298 is
    // even and has none. The backup engine row uses pointer kind 2 to show that the engine check
    // comes before the pointer: the player is left alone rather than hidden.
    const struct {
        const char* what;
        const char* course;
        int lesson, mode;
        bool backup;
        int pointKind;
        bool pane;
        Player player;
    } cases[] = {
        {"video course", "走遍美国", 1, modes::ModeSen, false, 1, true, Shown},
        {"video course, full text", "走遍美国", 1, modes::ModeAll, false, 2, true, Shown},
        {"video mode shows it in its panel", "走遍美国", 1, modes::ModeVideo, false, 1, false, Hidden},
        {"mini player", "走遍美国", 1, modes::ModeMini, false, 1, true, Hidden},
        {"even lesson of 365", "365天口语大全", 12, modes::ModeSen, false, 1, true, Shown},
        {"odd lesson of 365", "365天口语大全", 13, modes::ModeSen, false, 1, false, Unchanged},
        {"365 lesson 298", "365天口语大全", 298, modes::ModeSen, false, 2, false, Hidden},
        {"no video, sentence pointed at", "英语口语8000句", 1, modes::ModeSen, false, 1, false, Unchanged},
        {"no video, word list pointed at", "英语口语8000句", 1, modes::ModeSen, false, 2, false, Hidden},
        {"backup engine", "走遍美国", 1, modes::ModeSen, true, 2, false, Unchanged},
        {"the notebook", kNoteBook, 1, modes::ModeSen, false, 1, false, Unchanged},
    };
    for (const auto& c : cases) {
        // Both starting states are needed: from a hidden window, Hidden and Unchanged look alike,
        // and from a shown one, Shown and Unchanged do.
        for (bool shownBefore : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (shownBefore ? ", player shown" : ", player hidden"));
            OnLesson(c.course, c.lesson);
            m.ModeIndex = c.mode;
            UseBackupEngine(c.backup);
            m.reading.PointKind = c.pointKind;
            if (shownBefore) player().Show(false, &m);
            else player().Hide();
            // The pane starts in the opposite state to the expected one, and the tree gets a
            // height of 1000 that no sizing gives, so a routine that did nothing would fail here.
            m.windowLayout.Picture6.SetVisible(!c.pane);
            m.course.TreeView1.SetHeight(1000);
            m.video.SetBookTreeView();
            ExpectPaneShown(c.pane);
            // For Unchanged the expected state is the one set up before the call; the other two
            // outcomes do not depend on it.
            const bool expected = c.player == Shown || (c.player == Unchanged && shownBefore);
            EXPECT_EQ(player().Visible(), expected);
            if (expected) {
                // A shown player must belong to the main form, as an owned window stays above its
                // owner and so remains over the pane.
                EXPECT_EQ(player().Owner(), &m);
            }
            const double k = m.DpiRatio;
            if (c.mode == modes::ModeMini) {
                EXPECT_EQ(m.course.TreeView1.Height(), 1000) << "the mini player keeps the tree's height";
            } else {
                EXPECT_NEAR(m.course.TreeView1.Height(), m.Height() - 400 * k - m.course.TreeView1.Top(), kTolerance);
                EXPECT_NEAR(m.videoElements.VideoPaneFrameLabel().Height(), m.windowLayout.Picture6.Height() + 30 * k,
                            kTolerance);
            }
        }
    }
}

// The normal window has one pane size, 2955 by 2310, and the cut-out depends on course and lesson.
// The first course changes at lesson 2: its picture moves from -30, 0 to -150, -90. The picture
// reaches past the pane, for example -30 + 3120 = 3090 against 2955.
TEST_F(PreviewPane, TheNormalWindowsCutOutAndNoAutomaticStart) {
    const struct {
        const char* course;
        int lesson;
        ui::Rect cut;
    } cases[] = {
        {"实用英语情景会话", 1, {-30, 0, 3120, 2350}},
        {"实用英语情景会话", 2, {-150, -90, 3300, 2475}},
        {"新概念第四册视频版", 9, {-150, -90, 3300, 2475}},
        {"365天口语大全", 4, {-105, 0, 3170, 2355}},
        {kNoteBook, 1, {-30, 0, 3120, 2350}},
    };
    platform::MediaPlayer* lesson = m.audio.LessonMediaPlayer();
    // Stops the test if there is no lesson player, since the loop dereferences the pointer.
    ASSERT_TRUE(lesson);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.course << " " << c.lesson);
        OnLesson(c.course, c.lesson);
        // Switched on again for each row, so that finding it off afterwards is the work of the
        // call just made and not of an earlier row.
        lesson->SetAutoStart(true);
        m.video.PlacePlayerInNormalWindow();
        Near(area(), c.cut);
        EXPECT_FALSE(lesson->AutoStart());
    }
    UseBackupEngine(true);
    OnLesson("365天口语大全", 4);
    // A rectangle that no course uses. On the backup engine it must survive the call even though
    // the lesson set above has video.
    area().Move(1, 2, 3, 4);
    m.video.PlacePlayerInNormalWindow();
    Near(area(), {1, 2, 3, 4});
}

// The normal window's own layout puts the cut-out on the player for its course.
TEST(PreviewPaneNormal, TheNormalLayoutGivesThePaneItsOneSizeAndTheCutOut) {
    const auto w = WindowAt(120);
    app::MainForm& m = w->m;
    m.ModeIndex = modes::ModeSen;
    m.CurrentBook = "365天口语大全";
    m.LessonIndex = 2;
    // Runs the whole layout rather than the placing routine alone, so it also covers the order in
    // which the layout sizes the pane, places the cut-out and shows the player. The design figures
    // are multiplied by 0.8 for 120 dpi.
    m.layout.NormalCommand_Click();
    EXPECT_NEAR(m.windowLayout.Picture6.Height(), 2310 * 0.8, kTolerance);
    EXPECT_NEAR(m.windowLayout.Picture6.Width(), 2955 * 0.8, kTolerance);
    Near(m.audio.videoForm.WindowsMediaPlayer1, {-105 * 0.8, 0, 3170 * 0.8, 2355 * 0.8});
    EXPECT_NEAR(m.audio.videoForm.Width(), 2955 * 0.8, kTolerance);
    EXPECT_TRUE(m.windowLayout.Picture6.Visible());
    EXPECT_TRUE(m.audio.videoForm.Visible());
}

// The whole layout of either window state puts the player window over the pane outside
// video mode and over the video area in it, with the subtitles only there.
TEST_F(PreviewPane, ThePlayerWindowAndTheSubtitlesAfterEachWindowLayout) {
    const struct {
        const char* what;
        const char* course;
        int lesson, mode;
        bool backup;
        const char* windowsMode;
        bool pane, player, subtitles;
    } cases[] = {
        {"video course, maximised", "走遍美国", 1, modes::ModeSen, false, "1", true, true, false},
        {"video course, normal window", "走遍美国", 1, modes::ModeSen, false, "0", true, true, false},
        {"video mode, maximised", "走遍美国", 1, modes::ModeVideo, false, "1", false, true, true},
        {"video mode, normal window", "365天口语大全", 2, modes::ModeVideo, false, "0", false, true, true},
        {"no video", "英语口语8000句", 1, modes::ModeSen, false, "1", false, false, false},
        {"odd lesson of 365, normal window", "365天口语大全", 3, modes::ModeAll, false, "0", false, false, false},
        {"backup engine", "走遍美国", 1, modes::ModeSen, true, "1", false, false, false},
    };
    // With the word list pointed at, the tree sizing hides the player for a lesson without video.
    // Kind 1 would leave it in whatever state the layout had put it.
    m.reading.PointKind = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseBackupEngine(c.backup);
        OnLesson(c.course, c.lesson);
        m.ModeIndex = c.mode;
        // Step 3 applies to the maximised rows, giving a pane width of 4955. The normal window
        // ignores it and keeps 2955.
        m.content.VideoSizeIndex = 3;
        player().Hide();
        m.Form15.Hide();
        // Converted to std::string so that the text is compared; two const char pointers would
        // compare by address.
        if (std::string(c.windowsMode) == "1") m.layout.MaxCommand_Click();
        else m.layout.NormalCommand_Click();
        EXPECT_EQ(m.windowLayout.Picture6.Visible(), c.pane);
        EXPECT_EQ(player().Visible(), c.player);
        EXPECT_EQ(m.Form15.Visible(), c.subtitles);
        // The position checks below concern a player that is showing; for the other rows its place
        // has no meaning.
        if (!c.player) continue;
        if (c.mode == modes::ModeVideo) {
            // Positions are relative to the screen because the player is a window of its own, so
            // the form's left and top are added to the place of the panel or pane it must cover.
            EXPECT_EQ(player().Left(), m.Left() + m.videoBar.VideoModePicture.Left() + 75);
            EXPECT_EQ(player().Top(), m.Top() + 2030);
            EXPECT_EQ(player().Width(), m.videoOutputs.Picture8.Width());
        } else {
            EXPECT_EQ(player().Left(), m.Left() + 105);
            EXPECT_EQ(player().Top(), m.Top() + 1670);
            EXPECT_EQ(player().Width(), m.windowLayout.Picture6.Width());
            EXPECT_EQ(player().Height(), m.windowLayout.Picture6.Height());
            EXPECT_EQ(m.windowLayout.Picture6.Width(), std::string(c.windowsMode) == "1" ? 4955 : 2955);
            EXPECT_EQ(m.course.TreeView1.Top(), m.windowLayout.Picture6.Top() + m.windowLayout.Picture6.Height() + 15);
        }
    }
}

TEST_F(PreviewPane, TheSizeMenuStepsOneWayAndTheOtherAndTheLayoutFollows) {
    OnLesson("走遍美国", 1);
    Maximised(3);
    // Lays the window out at step 3 before the menu is used, so that the changes checked in the
    // loop come from the menu choices. EnableVideoSizeMenu then brings the two items in line with
    // that step.
    m.layout.MaxCommand_Click();
    m.video.EnableVideoSizeMenu();
    const struct {
        int item, step;
        bool larger, smaller;
    } steps[] = {
        {menus::Form4::kLargerVideo, 4, false, true}, {menus::Form4::kSmallerVideo, 3, true, true},
        {menus::Form4::kSmallerVideo, 2, true, true}, {menus::Form4::kSmallerVideo, 1, true, false},
        {menus::Form4::kLargerVideo, 2, true, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        // The choice is queued before the popup opens, because PopupMenu is the call that consumes
        // it. The steps build on one another: starting at 3, the choices lead to 4, 3, 2, 1 and
        // back to 2, so the rows cannot be reordered.
        w->d.ChooseInNextPopup(form4().VideoSize[s.item]);
        m.PopupMenu(form4().VideoWin);
        EXPECT_EQ(m.content.VideoSizeIndex, s.step);
        // A menu choice also updates the remembered size, which a later lesson load uses to decide
        // the step to put in force.
        EXPECT_EQ(m.content.CurrentVideoSize, s.step);
        EXPECT_EQ(LargerEnabled(), s.larger);
        EXPECT_EQ(SmallerEnabled(), s.smaller);
        // The maximised layout ran again with the new step.
        EXPECT_EQ(m.windowLayout.Picture6.Width(), PaneStepOf(s.step)->width);
        EXPECT_EQ(m.modePanels.SenModePicture.Left(), PaneStepOf(s.step)->panelsLeft);
        EXPECT_TRUE(m.windowLayout.Picture6.Visible());
    }
    EXPECT_EQ(form4().VideoSize[0].Caption(), "放大视频");
    EXPECT_EQ(form4().VideoSize[1].Caption(), "缩小视频");
}

TEST_F(PreviewPane, AStepAtItsEndCannotBeChosenFurther) {
    OnLesson("走遍美国", 1);
    for (int step : {1, 4}) {
        Maximised(step);
        m.video.EnableVideoSizeMenu();
        // The item that would leave the range: larger at step 4, smaller at step 1.
        const int blocked = step == 4 ? menus::Form4::kLargerVideo : menus::Form4::kSmallerVideo;
        w->d.ChooseInNextPopup(form4().VideoSize[blocked]);
        m.PopupMenu(form4().VideoWin);
        EXPECT_EQ(m.content.VideoSizeIndex, step) << "a disabled item is out of reach";
    }
}

TEST_F(PreviewPane, TheNotebookFitsItsTreeLastAfterTheSizeMenu) {
    // The notebook is the hard case for the menu, because the general tree sizing treats it as a
    // course without a pane. The notebook's own sizing therefore has to run after the layout, or
    // the pane would stay hidden.
    OnNoteSentence("走遍美国", "3");
    Maximised(2);
    m.video.EnableVideoSizeMenu();
    w->d.ChooseInNextPopup(form4().VideoSize[menus::Form4::kLargerVideo]);
    m.PopupMenu(form4().VideoWin);
    EXPECT_EQ(m.content.VideoSizeIndex, 3);
    // The layout's own tree sizing hid the pane for the notebook; its tree sizing showed it again.
    ExpectPaneShown(true);
    EXPECT_TRUE(player().Visible());
}

// Wherever a step is put in force, the two items follow it exactly: a lesson load that
// brings step 2 or 3 after step 1 enables both.
TEST_F(PreviewPane, ALessonLoadSetsBothItemsByTheStep) {
    // The chosen size and the step in force can differ: a course without video goes to step 1 even
    // though 4 was chosen, and the choice is kept separately in CurrentVideoSize.
    const struct {
        const char* course;
        int chosen, step;
        bool larger, smaller;
    } cases[] = {
        {"走遍美国", 3, 3, true, true},
        {"走遍美国", 2, 2, true, true},
        {"走遍美国", 4, 4, false, true},
        {"英语口语8000句", 4, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.course << " " << c.chosen);
        OnLesson(c.course, 1);
        Maximised(1);
        m.video.EnableVideoSizeMenu();
        // Leaves the menu as for step 4, with larger off and smaller on. The first two rows then
        // need larger enabled again, and the last one needs both items reversed.
        Maximised(4);
        m.video.EnableVideoSizeMenu();
        m.content.CurrentVideoSize = c.chosen;
        m.modes.VideoSetupSteps();
        EXPECT_EQ(m.content.VideoSizeIndex, c.step);
        EXPECT_EQ(LargerEnabled(), c.larger);
        EXPECT_EQ(SmallerEnabled(), c.smaller);
    }
}

TEST_F(PreviewPane, TheSavedStepStartsTheSizeAndAnUnusableOneStartsAtOne) {
    const struct {
        const char* field;
        int step;
    } cases[] = {{"1", 1}, {"3", 3}, {"4", 4}, {"0", 1}, {"5", 1}, {"-2", 1}, {"abc", 1}, {"", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Starts from 2, which no row expects, so a result of 1 shows that the fallback was
        // written and not merely left over.
        m.content.VideoSizeIndex = 2;
        app::settings::RestoreVideoSize(m, c.field);
        EXPECT_EQ(m.content.VideoSizeIndex, c.step);
    }
}

TEST(PreviewPaneStartUp, TheSavedStepIsInForceWithItsMenuItems) {
    // Start-up through Load ends differently from the restoring call tested above: a saved "0"
    // gives step 2 here and step 1 there. Both the step in force and the remembered size must
    // agree afterwards.
    const struct {
        const char* saved;
        int step;
        bool larger, smaller;
    } cases[] = {{"4", 4, false, true},
                 {"1", 1, true, false},
                 // A step the pane has not takes the first start's step.
                 {"0", 2, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        testing_support::ProgramFixture fx;
        // Written before Load, which reads the saved size from field 105. A new fixture for each
        // row keeps one row's settings out of the next.
        fx.WriteSettings({{105, c.saved}});
        app::MainForm& m = fx.Form();
        m.Load();
        EXPECT_EQ(m.content.VideoSizeIndex, c.step);
        EXPECT_EQ(m.content.CurrentVideoSize, c.step);
        EXPECT_EQ(m.menus.Form4.VideoSize[0].Enabled(), c.larger);
        EXPECT_EQ(m.menus.Form4.VideoSize[1].Enabled(), c.smaller);
    }
}

// --- The notebook's video ---

TEST_F(PreviewPane, NotebookSentencesShowThePaneByTheirSource) {
    // The same lesson rules as for an ordinary course, now applied to the sentence's source:
    // lesson 12 of the 365 course has video, while 13 and 298 do not.
    const struct {
        const char* source;
        const char* lesson;
        bool video;
    } cases[] = {
        {"365天口语大全", "12", true},
        {"365天口语大全", "13", false},
        {"365天口语大全", "298", false},
        {"老友记第三季", "5", true},
        {"走遍美国", "1", true},
        {"英语口语8000句", "1", false},
        {"", "", false},
    };
    for (const char* windowsMode : {"0", "1"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.source << "~" << c.lesson << " window " << windowsMode);
            m.WindowsMode = windowsMode;
            m.content.VideoSizeIndex = 1;
            OnNoteSentence(c.source, c.lesson);
            player().Show(false, &m);
            // The two routines work as a pair in this order: SetNoteVideo sizes and shows the
            // player for a sentence with video, then SetNoteTreeView settles the pane, the tree
            // and whether the player stays. Unlike the book's tree sizing, the second hides the
            // player for a sentence without video even with pointer kind 1.
            m.video.SetNoteVideo();
            EXPECT_TRUE(player().Visible()) << "a sentence without video leaves the window to the tree sizing";
            m.video.SetNoteTreeView();
            ExpectPaneShown(c.video);
            EXPECT_EQ(player().Visible(), c.video);
        }
    }
}

TEST_F(PreviewPane, TheNotebooksPaneSizesByWindowState) {
    // An ordinary lesson of this kind of course would get -150, -90 in the normal window. The
    // notebook gets -30, 0 there whatever the source is, so the source matters in the maximised
    // window alone.
    OnNoteSentence("新概念第一册视频版", "2");
    player().Hide();
    // Maximised: the step in force and the source's cut-out (kind A).
    Maximised(1);
    m.video.SetNoteVideo();
    EXPECT_TRUE(player().Visible());
    EXPECT_EQ(player().Owner(), &m);
    Near(area(), {-150, -210, 3455 + 390, 2810 + 390});
    EXPECT_EQ(m.windowLayout.Picture6.Width(), 3455);
    // Normal window: the one size, and the notebook's row of the normal cut-out.
    m.WindowsMode = "0";
    // Called again on the same sentence after the wider maximised sizing, so the pane, its
    // backing, the player and the tree all have to shrink from 3455 to 2955.
    m.video.SetNoteVideo();
    EXPECT_EQ(m.windowLayout.Picture6.Height(), 2310);
    EXPECT_EQ(m.windowLayout.Picture6.Width(), 2955);
    EXPECT_EQ(m.videoElements.VideoPaneFrameLabel().Width(), 2955 + 15);
    EXPECT_EQ(m.videoElements.VideoPaneEdgeLabel().Left(), m.windowLayout.Picture6.Left() + 2955);
    EXPECT_EQ(player().Width(), 2955);
    EXPECT_EQ(player().Height(), 2310);
    EXPECT_EQ(m.course.TreeView1.Width(), 2955);
    Near(area(), {-30, 0, 3120, 2350});
}

TEST_F(PreviewPane, TheNotebooksVideoInTheMiniPlayerVideoModeAndOnTheBackupEngine) {
    OnNoteSentence("走遍美国", "1");
    // The mini player hides the video window but keeps the pane visible and the tree's height,
    // here the marker value 1000, untouched.
    m.ModeIndex = modes::ModeMini;
    player().Show(false, &m);
    m.course.TreeView1.SetHeight(1000);
    m.video.SetNoteVideo();
    EXPECT_FALSE(player().Visible());
    m.video.SetNoteTreeView();
    EXPECT_EQ(m.course.TreeView1.Height(), 1000);
    EXPECT_TRUE(m.windowLayout.Picture6.Visible());

    m.ModeIndex = modes::ModeVideo;
    // Shown again before each further part, since the previous part hid it and a later check for
    // hidden would otherwise pass by itself.
    player().Show(false, &m);
    m.video.SetNoteTreeView();
    ExpectPaneShown(false);
    EXPECT_FALSE(player().Visible());

    m.ModeIndex = modes::ModeSen;
    UseBackupEngine(true);
    player().Show(false, &m);
    // A size that matches no step and no normal layout, so any sizing by SetNoteVideo would show
    // in the width.
    player().Move(100, 100, 1234, 987);
    m.video.SetNoteVideo();
    EXPECT_EQ(player().Width(), 1234) << "nothing on the backup engine";
    // Turned on by hand so that the tree sizing has something to hide. On the backup engine it
    // still takes the pane away and moves the tree up, although it leaves the player alone.
    m.windowLayout.Picture6.SetVisible(true);
    m.video.SetNoteTreeView();
    ExpectPaneShown(false);
    EXPECT_TRUE(player().Visible()) << "the backup engine leaves the player window alone";
}

TEST_F(PreviewPane, OutsideTheNotebookItsRoutinesDoNothing) {
    OnLesson("英语口语8000句", 1);
    // The notebook's source names a video lesson, so the one thing that stops the routines is that
    // CurrentBook is not the notebook.
    m.NoteCurrentBook = "走遍美国";
    m.NoteLessonIndex = "1";
    player().Hide();
    m.windowLayout.Picture6.SetVisible(false);
    const double top = m.course.TreeView1.Top();
    m.video.SetNoteVideo();
    m.video.SetNoteTreeView();
    EXPECT_FALSE(player().Visible());
    EXPECT_FALSE(m.windowLayout.Picture6.Visible());
    EXPECT_EQ(m.course.TreeView1.Top(), top);
}

// Moving through a notebook whose sentences come from a video lesson and from an audio
// lesson shows and hides the pane sentence by sentence.
TEST(NotebookVideo, ThePaneFollowsTheNotebookSentenceBySentence) {
    StudyWindow w(3);
    app::MainForm& m = w.m;
    // Three notebook entries whose last field names the origin as course, tilde, lesson. The first
    // and third come from lessons with video and the middle one from a course without, so the pane
    // must both disappear and come back.
    w.fx.WriteDocument("\\Book\\我的笔记本\\1.dat", "*^Hi$hi$$$$$^#嗨#0.2#1#####365天口语大全~12#*"
                                                    "^Go$go$$$$$^#走#0.2#1#####英语口语8000句~1#*"
                                                    "^Run$run$$$$$^#跑#0.2#1#####走遍美国~2#*");
    w.fx.OpenNode(11);
    // Checks that the opened node really is the notebook; otherwise the sentences would follow the
    // ordinary course rules and the loop would test something else.
    ASSERT_EQ(m.CurrentBook, kNoteBook);
    m.reading.PointKind = 1;
    const bool expected[] = {true, false, true};
    for (int f = 1; f <= 3; ++f) {
        SCOPED_TRACE(f);
        // Sentences count from 1 and the array from 0, hence f - 1. ShowCurrentSen has to bring
        // the source of the new sentence into force by itself, as the test sets none.
        m.CurrentSentence = f;
        m.presenter.ShowCurrentSen();
        EXPECT_EQ(m.windowLayout.Picture6.Visible(), expected[f - 1]);
        EXPECT_EQ(m.audio.videoForm.Visible(), expected[f - 1]);
    }
}

// --- The backup engine's floating window and the video area's picture ---

TEST_F(PreviewPane, TheFloatingWindowDragsWithTheLeftButtonAlone) {
    UseBackupEngine(true);
    m.floatingVideo.Picture13.SetVisible(true);
    m.floatingVideo.Picture13.Move(5000, 2000);
    // The window moves by the pointer's distance from the point pressed: left 5000 - 100 + 400 =
    // 5300, top 2000 - 50 + 350 = 2300. The press records that point whichever button is used, and
    // the move requires the left button held by itself, which is why the last row moves and the
    // one with both buttons does not.
    const struct {
        const char* what;
        int pressed, held;
        double left, top;
    } cases[] = {
        {"left button", ui::button::Left, ui::button::Left, 5000 - 100 + 400, 2000 - 50 + 350},
        {"right button", ui::button::Right, ui::button::Right, 5000, 2000},
        {"both buttons", ui::button::Left, ui::button::Left | ui::button::Right, 5000, 2000},
        {"moved after a right press", ui::button::Right, ui::button::Left, 5000 - 100 + 400, 2000 - 50 + 350},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m.floatingVideo.Picture13.Move(5000, 2000);
        w->d.MouseDown(m.floatingVideo.Picture13, c.pressed, 0, 100, 50);
        w->d.MouseMove(m.floatingVideo.Picture13, c.held, 0, 400, 350);
        EXPECT_EQ(m.floatingVideo.Picture13.Left(), c.left);
        EXPECT_EQ(m.floatingVideo.Picture13.Top(), c.top);
        w->d.MouseUp(m.floatingVideo.Picture13, c.pressed, 0, 400, 350);
    }
    // Dragged past the window's corner it stops there, its close button within reach.
    m.floatingVideo.Picture13.Move(100, 100);
    // Unclamped, this drag would give a left of 100 - 2000 + 10 = -1890 and a top of 100 - 1000 +
    // 10 = -890; both are held at 0.
    w->d.MouseDown(m.floatingVideo.Picture13, ui::button::Left, 0, 2000, 1000);
    w->d.MouseMove(m.floatingVideo.Picture13, ui::button::Left, 0, 10, 10);
    EXPECT_EQ(m.floatingVideo.Picture13.Left(), 0);
    EXPECT_EQ(m.floatingVideo.Picture13.Top(), 0);
}

TEST_F(PreviewPane, ADragStartedOnTheDrawingSurfaceOrTheCloseButtonDoesNotMoveTheWindow) {
    UseBackupEngine(true);
    m.floatingVideo.Picture13.SetVisible(true);
    m.floatingVideo.Picture13.Move(5000, 2000);
    ui::Control& close = m.popupButtons.Command12[audio::AudioElements::kVideoWindowCloseCommand];
    close.SetVisible(true);
    // The cast gives both entries the same pointer type, without which the braced list's element
    // type could not be deduced.
    for (ui::Control* start : {static_cast<ui::Control*>(&m.floatingVideoSurface.Picture12), &close}) {
        SCOPED_TRACE(start->Name());
        w->d.MouseDown(*start, ui::button::Left, 0, 10, 10);
        // The pointer travels 490 units in both directions, so a drag passed on to the window
        // behind would clearly move it from 5000, 2000.
        w->d.MouseMove(*start, ui::button::Left, 0, 500, 500);
        EXPECT_EQ(m.floatingVideo.Picture13.Left(), 5000);
        EXPECT_EQ(m.floatingVideo.Picture13.Top(), 2000);
        w->d.MouseUp(*start, ui::button::Left, 0, 500, 500);
    }
    w->d.Click(close);
    // Closing pushes the window beyond the form's left edge by its own width plus 60 design units
    // instead of hiding it. Code that needs to know whether it is closed cannot go by Visible.
    EXPECT_EQ(m.floatingVideo.Picture13.Left(), -m.floatingVideo.Picture13.Width() - 60 * m.DpiRatio);
    EXPECT_TRUE(m.floatingVideo.Picture13.Visible()) << "out of sight, still shown";
}

TEST_F(PreviewPane, AClickOnTheVideoPicturePlaysOrPausesAndClosesTheWordPanel) {
    UseBackupEngine(true);
    m.ModeIndex = modes::ModeVideo;
    m.videoBar.VideoModePicture.SetVisible(true);
    m.videoOutputs.Picture9.SetVisible(true);
    // The pair of buttons stands for the playing state: pause visible and read hidden means that
    // the video is running.
    m.videoBar.VideoReadCommand.SetVisible(false);
    m.videoBar.VideoPauseCommand.SetVisible(true);
    m.wordPanel.WordPicture.SetVisible(true);
    w->d.Click(m.videoOutputs.Picture9);
    EXPECT_TRUE(m.videoBar.VideoReadCommand.Visible()) << "playing: the click pauses";
    EXPECT_FALSE(m.videoBar.VideoPauseCommand.Visible());
    EXPECT_FALSE(m.videoTimer.VideoTimer.Enabled());
    EXPECT_FALSE(m.wordPanel.WordPicture.Visible());
    // The second click starts from the state the first one left, so the two together show that the
    // picture toggles between playing and paused, with the timer following.
    w->d.Click(m.videoOutputs.Picture9);
    EXPECT_FALSE(m.videoBar.VideoReadCommand.Visible()) << "paused: the click plays on";
    EXPECT_TRUE(m.videoBar.VideoPauseCommand.Visible());
    EXPECT_TRUE(m.videoTimer.VideoTimer.Enabled());
}

}  // namespace preview_pane_layout_test
}  // namespace video
