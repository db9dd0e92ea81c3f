// The two window states: rectangles, skin, panel geometry, the timers, and the start in
// the maximised state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "content/face.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/spelling_position_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/word_study_copy_controls.h"
#include "layout/face.h"
#include "layout/layout_elements.h"
#include "layout/layout_window.h"
#include "layout/window_rect.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "practice/translation_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/lesson_step_controls.h"
#include "reading/sentence_position_controls.h"
#include "support/audit_walk.h"
#include "support/program_fixture.h"
#include "support/study_window.h"
#include "video/video_bar_controls.h"
#include "video/video_elements.h"

namespace layout_test {
namespace window_states_test {

using testing_support::StudyWindow;

void ExpectRect(const ui::Control& c, double left, double top, double width, double height) {
    SCOPED_TRACE(c.Path());
    EXPECT_NEAR(c.Left(), left, 0.01);
    EXPECT_NEAR(c.Top(), top, 0.01);
    EXPECT_NEAR(c.Width(), width, 0.01);
    EXPECT_NEAR(c.Height(), height, 0.01);
}

// A control's rectangle in the window's client area.
layout::WindowRect OnWindow(const ui::Control& c) {
    layout::WindowRect r{c.Left(), c.Top(), c.Width(), c.Height()};
    for (const ui::Control* p = c.Container(); p; p = p->Container()) {
        r.left += p->Left();
        r.top += p->Top();
    }
    return r;
}

// The copies' places (element 0 is the normal window's band).
std::vector<double> Lefts(const ui::ControlArray<ui::Image>& images) {
    std::vector<double> lefts;
    for (int k = 1; k <= images.UBound(); ++k) lefts.push_back(images[k].Left());
    return lefts;
}

TEST(WindowStates, MaximiseRestoreMaximiseOnA1600By900Screen) {
    StudyWindow w(5, Screen(1600, 900, 30, 96));
    app::MainForm& m = w.m;
    ASSERT_EQ(m.layout.MaxDone, "0");
    ASSERT_EQ(m.windowLayout.FaceImage.Count(), 1);

    // The study panels stand right of the video pane at its size step in force.
    m.content.VideoSizeIndex = 2;
    m.layout.MaxCommand_Click();
    EXPECT_EQ(m.WindowsMode, "1");
    EXPECT_DOUBLE_EQ(m.Left(), 0);
    EXPECT_DOUBLE_EQ(m.Top(), 0);
    EXPECT_DOUBLE_EQ(m.Width(), 24000);
    EXPECT_DOUBLE_EQ(m.Height(), 13050);
    ExpectRect(m.modePanels.SenModePicture, 4125, 1665, 19785, 10985);
    ExpectRect(m.modePanels.BackModePicture, 4125, 1665, 19785, 10985);
    ExpectRect(m.videoBar.VideoModePicture, 4080, 1665, 24000 - 90 - 4080, 10985);
    EXPECT_FALSE(m.windowFrame.MaxCommand.Visible());
    EXPECT_TRUE(m.windowFrame.NormalCommand.Visible());
    // The title band tiled to the right, each copy 60 over the one before, the last past the edge.
    const int bandCopies = m.windowLayout.FaceImage.Count();
    ASSERT_GT(bandCopies, 2);
    const ui::Image& lastBand = m.windowLayout.FaceImage[m.windowLayout.FaceImage.UBound()];
    EXPECT_GT(lastBand.Left(), m.Width());
    EXPECT_LE(m.windowLayout.FaceImage[m.windowLayout.FaceImage.UBound() - 1].Left(), m.Width());
    EXPECT_DOUBLE_EQ(m.windowLayout.FaceImage[2].Left() - m.windowLayout.FaceImage[1].Left(),
                     m.windowLayout.FaceImage[0].Width() - 60);
    EXPECT_FALSE(m.windowLayout.FaceImage[0].Visible());
    EXPECT_TRUE(m.windowLayout.FaceImage[1].Visible());
    EXPECT_GT(m.windowLayout.Image5.Count(), 1);
    EXPECT_GT(m.windowLayout.Image8.Count(), 1);
    EXPECT_EQ(m.windowLayout.Image8.Count(), m.windowFrame.Image14.Count());
    EXPECT_EQ(m.layout.MaxDone, "1");
    const std::vector<double> bandLefts = Lefts(m.windowLayout.FaceImage);

    // The delayed video set-up fires once, 300 ms after the first maximise.
    ASSERT_TRUE(m.loaderTimers.VideoSetupTimer().Enabled());
    w.d.Advance(299);
    EXPECT_TRUE(m.loaderTimers.VideoSetupTimer().Enabled());
    w.d.Advance(1);
    EXPECT_FALSE(m.loaderTimers.VideoSetupTimer().Enabled());
    EXPECT_EQ(m.windowLayout.FaceImage.Count(), bandCopies) << "its second layout grows no skin";
    // A course without video is laid out at the smallest step.
    EXPECT_EQ(m.content.VideoSizeIndex, 1);
    ExpectRect(m.modePanels.SenModePicture, 3625, 1665, 20285, 10985);

    m.layout.NormalCommand_Click();
    EXPECT_EQ(m.WindowsMode, "0");
    EXPECT_DOUBLE_EQ(m.Left(), 24000 / 2 - 6000);
    EXPECT_DOUBLE_EQ(m.Top(), 13500 / 2 - 4275);
    EXPECT_DOUBLE_EQ(m.Width(), 12255);
    EXPECT_DOUBLE_EQ(m.Height(), 9115);
    ExpectRect(m.modePanels.SenModePicture, 3125, 1665, 8985, 7065);
    ExpectRect(m.tabs.TextModePicture, 3110, 1665, 9045, 7065);
    ExpectRect(m.tabs.AllWordModePicture, 3110, 1665, 9045, 7065);
    ExpectRect(m.videoBar.VideoModePicture, 3080, 1665, 9075, 7065);
    ExpectRect(m.spelling.WriteModePicture, 3125, 1665, 8985, 6990);
    EXPECT_DOUBLE_EQ(m.windowLayout.FaceImage[0].Left(), 10875);
    EXPECT_TRUE(m.windowLayout.FaceImage[0].Visible());
    EXPECT_FALSE(m.windowLayout.FaceImage[1].Visible());
    EXPECT_FALSE(m.windowLayout.Image6[1].Visible());
    // The caption buttons and the option strip where the window was made with them.
    EXPECT_DOUBLE_EQ(m.windowFrame.ExitCommand.Left(), 11610);
    EXPECT_DOUBLE_EQ(m.windowFrame.MaxCommand.Left(), 11145);
    EXPECT_DOUBLE_EQ(m.windowFrame.NormalCommand.Left(), 11145);
    EXPECT_DOUBLE_EQ(m.windowFrame.MiniCommand.Left(), 10680);
    EXPECT_DOUBLE_EQ(m.layoutElements.OptionPicture().Left(), 9255);
    EXPECT_DOUBLE_EQ(m.windowFrame.VersionLabel.Top(), 8840);
    EXPECT_TRUE(m.windowFrame.MaxCommand.Visible());
    EXPECT_FALSE(m.windowFrame.NormalCommand.Visible());

    m.layout.MaxCommand_Click();
    EXPECT_EQ(m.windowLayout.FaceImage.Count(), bandCopies) << "the skin grows once";
    EXPECT_EQ(Lefts(m.windowLayout.FaceImage), bandLefts) << "and its copies stay where the first maximise put them";
    EXPECT_FALSE(m.windowLayout.FaceImage[0].Visible());
    EXPECT_TRUE(m.windowLayout.FaceImage[1].Visible());
    EXPECT_FALSE(m.loaderTimers.VideoSetupTimer().Enabled()) << "only the first maximise starts the video set-up";
    ExpectRect(m.modePanels.SenModePicture, 3625, 1665, 20285, 10985);
}

// Whatever the screen, the window lies on the work area with its caption buttons and its
// bottom row: a work area too small for the normal window gets the window that stretches to
// it, in both states.
TEST(WindowStates, OnASmallScreenTheWindowAndItsButtonsLieOnTheWorkArea) {
    const struct {
        const char* what;
        int width, height, taskbar, dpi;
        bool normal;  // the normal window fits
    } screens[] = {
        {"800 x 600", 800, 600, 0, 96, false},
        {"1024 x 600 with a 40 pixel taskbar", 1024, 600, 40, 96, false},
        {"1280 x 560", 1280, 560, 0, 96, false},
        {"800 x 600 at 120 dpi", 800, 600, 0, 120, false},
        {"1366 x 768 with a 40 pixel taskbar", 1366, 768, 40, 96, true},
        {"1024 x 768 at 120 dpi", 1024, 768, 30, 120, true},
    };
    for (const auto& c : screens) {
        SCOPED_TRACE(c.what);
        StudyWindow w(5, Screen(c.width, c.height, c.taskbar, c.dpi));
        app::MainForm& m = w.m;
        const double px = 1440.0 / c.dpi;
        const double workWidth = c.width * px, workHeight = (c.height - c.taskbar) * px;
        for (const bool maximise : {false, true}) {
            SCOPED_TRACE(maximise ? "maximised" : "restored");
            if (maximise) m.layout.MaxCommand_Click();
            else m.layout.NormalCommand_Click();
            EXPECT_EQ(m.WindowsMode, maximise || !c.normal ? "1" : "0");
            EXPECT_GE(m.Left(), -0.5);
            EXPECT_GE(m.Top(), -0.5);
            EXPECT_LE(m.Left() + m.Width(), workWidth + 0.5);
            EXPECT_LE(m.Top() + m.Height(), workHeight + 0.5);
            const ui::Control& restore = m.windowFrame.MaxCommand.Visible()
                                             ? static_cast<const ui::Control&>(m.windowFrame.MaxCommand)
                                             : m.windowFrame.NormalCommand;
            const std::vector<const ui::Control*> buttons = {
                &m.windowFrame.ExitCommand, &restore, &m.windowFrame.MiniCommand, &m.lessonSteps.BackLessonCommand,
                &m.lessonSteps.NextLessonCommand};
            for (const ui::Control* b : buttons) {
                SCOPED_TRACE(b->Path());
                const layout::WindowRect r = OnWindow(*b);
                EXPECT_GE(r.left, 0);
                EXPECT_GE(r.top, 0);
                EXPECT_LE(r.left + r.width, m.ScaleWidth() + 0.5);
                EXPECT_LE(r.top + r.height, m.ScaleHeight() + 0.5);
            }
            // The input boxes of fixed width stay inside their panels, their text boxes inside them.
            const struct {
                const ui::Control& box;
                const ui::Control& text;
                const ui::Control& panel;
            } boxes[] = {
                {m.dictationElements.BackInputPicture(), m.resultsAndReverseInput.BackText,
                 m.modePanels.BackModePicture},
                {m.wordStudyCopy.RecordCopyPicture, m.fillInElements.RecordCopyText(), m.modePanels.VoiceModePicture}};
            for (const auto& b : boxes) {
                SCOPED_TRACE(b.box.Path());
                EXPECT_LE(b.box.Left() + b.box.Width(), b.panel.Width());
                EXPECT_LE(b.text.Left() + b.text.Width(), b.box.Width());
            }
            // Word dictation's bar stays whole inside its panel, left of the settings icon.
            const ui::Control& icon = m.windowLayout.Image10[3];
            for (int k = 0; k <= m.wordDictationButtons.WriteCommand.UBound(); ++k) {
                const ui::Button& b = m.wordDictationButtons.WriteCommand[k];
                if (!b.Visible()) continue;
                SCOPED_TRACE(b.Caption());
                EXPECT_LE(b.Left() + b.Width(), icon.Left());
                EXPECT_LE(icon.Left() + icon.Width(), m.modePanels.WriteWordModePicture.Width());
            }
        }
    }
}

// Desktop panels at any edge: the maximised window fills the work area they leave, the
// normal window lies inside it.
TEST(WindowStates, BothStatesKeepToTheWorkAreaThePanelsLeave) {
    const struct {
        const char* what;
        int width, height;
        ui::Rect workArea;  // pixels
    } desktops[] = {
        {"a panel at the bottom", 1366, 768, {0, 0, 1366, 728}},
        {"a panel at the top", 1366, 768, {0, 40, 1366, 728}},
        {"a panel at the left", 1366, 768, {60, 0, 1306, 768}},
        {"no panel", 1366, 768, {0, 0, 1366, 768}},
        {"a tall panel at the top of a low screen", 1024, 660, {0, 50, 1024, 610}},
    };
    for (const auto& c : desktops) {
        SCOPED_TRACE(c.what);
        StudyWindow w(5, [&](ui::HeadlessServices& d) {
            d.screenWidthPx = c.width;
            d.screenHeightPx = c.height;
            d.workAreaPx = c.workArea;
        });
        app::MainForm& m = w.m;
        const double px = w.fx.env.services.TwipsPerPixel();
        const double left = c.workArea.Left * px, top = c.workArea.Top * px;
        const double right = left + c.workArea.Width * px, bottom = top + c.workArea.Height * px;
        for (const bool maximise : {true, false}) {
            SCOPED_TRACE(maximise ? "maximised" : "restored");
            if (maximise) m.layout.MaxCommand_Click();
            else m.layout.NormalCommand_Click();
            EXPECT_EQ(m.WindowsMode, maximise ? "1" : "0");
            EXPECT_GE(m.Left(), left - 0.5);
            EXPECT_GE(m.Top(), top - 0.5);
            EXPECT_LE(m.Left() + m.Width(), right + 0.5);
            EXPECT_LE(m.Top() + m.Height(), bottom + 0.5);
            if (!maximise) continue;
            EXPECT_NEAR(m.Left(), left, 0.5);
            EXPECT_NEAR(m.Top(), top, 0.5);
            EXPECT_NEAR(m.Width(), right - left, 0.5);
            EXPECT_NEAR(m.Height(), bottom - top, 0.5);
        }
    }
}

TEST(WindowStates, MaximisedGeometryFollowsTheWindowsEdges) {
    StudyWindow w(5, Screen(1920, 1080, 40, 96));
    app::MainForm& m = w.m;
    // The smallest size step of the video pane, which a course without video takes.
    m.content.VideoSizeIndex = 1;
    m.layout.MaxCommand_Click();
    ASSERT_DOUBLE_EQ(m.Width(), 28800);
    ASSERT_DOUBLE_EQ(m.Height(), 15600);
    ExpectRect(m.modePanels.SenModePicture, 3625, 1665, 25085, 13535);
    ExpectRect(m.tabs.TextModePicture, 3610, 1665, 25100, 13535);
    EXPECT_DOUBLE_EQ(m.tabs.ModeShape[3].Width(), 24995);
    EXPECT_DOUBLE_EQ(m.tabs.ModeShape[3].Height(), 12575);
    EXPECT_DOUBLE_EQ(m.translationPage.TextPicture.Top(), 360);
    EXPECT_DOUBLE_EQ(m.translationPage.TextPicture.Width(), 24950);
    EXPECT_DOUBLE_EQ(m.translationPage.TextPicture.Height(), 12615);
    EXPECT_DOUBLE_EQ(m.tabs.ModeShape[9].Width(), 24980);
    EXPECT_DOUBLE_EQ(m.tabs.ModeShape[9].Height(), 12645);
    EXPECT_DOUBLE_EQ(m.tabs.ModeShape[6].Width(), 24980);
    // The page's bar against the view's inside edges, a pixel of border in from its own.
    EXPECT_DOUBLE_EQ(m.windowLayout.VScrollImage.Left(), 24950 - 2 * 15 - 270);
    EXPECT_DOUBLE_EQ(m.windowLayout.UpCommand.Left(), 24665);
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMoveImage.Left(), 24665);
    EXPECT_DOUBLE_EQ(m.windowLayout.DownCommand.Top(), 12615 - 2 * 15 - m.windowLayout.DownCommand.Height());
    EXPECT_DOUBLE_EQ(m.windowLayout.Image10[2].Left(), 24460);
    EXPECT_DOUBLE_EQ(m.windowLayout.Image10[3].Left(), 24460) << "all exercise icons on one edge";
    EXPECT_DOUBLE_EQ(m.windowLayout.Image10[8].Left(), 24460 + 138);
    EXPECT_DOUBLE_EQ(m.Label1[38].Top(), 13165);
    EXPECT_DOUBLE_EQ(m.Label1[41].Top(), 13165);
    EXPECT_DOUBLE_EQ(m.sentencePosition.SenPosLabel.Left(), 25085 - m.sentencePosition.SenPosLabel.Width() - 330);
    EXPECT_DOUBLE_EQ(m.dictationElements.TestProgressPicture().Top(), 15600 - 910);
    EXPECT_DOUBLE_EQ(m.windowFrame.ExitCommand.Left(), 28800 - m.windowFrame.ExitCommand.Width());
    EXPECT_DOUBLE_EQ(m.layoutElements.OptionPicture().Left(), 28800 - 1170 - 1830);
    EXPECT_DOUBLE_EQ(
        m.dictationElements.TestProgressPicture().Left() + m.dictationElements.TestProgressPicture().Width(),
        28800 - 180);
    // A second maximise on the same screen gives the same rectangles.
    const double shapeHeight = m.tabs.ModeShape[9].Height(), iconLeft = m.windowLayout.Image10[4].Left();
    m.layout.MaxCommand_Click();
    EXPECT_DOUBLE_EQ(m.tabs.ModeShape[9].Height(), shapeHeight);
    EXPECT_DOUBLE_EQ(m.windowLayout.Image10[4].Left(), iconLeft);
}

TEST(WindowStates, RestoreScalesEveryFixedValueButThePlainOffsets) {
    const struct {
        int dpi;
        double backLeft, senWidth, senHeight, textLeft, videoLeft, paneFrameWidth;
    } cases[] = {
        {96, 3125, 8985, 7065, 3110, 3080, 2970},
        {120, 2500, 7188, 5652, 2485, 2455, 2364 + 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        StudyWindow w(5, Screen(1600, 900, 30, c.dpi));
        app::MainForm& m = w.m;
        m.layout.MaxCommand_Click();
        m.layout.NormalCommand_Click();
        EXPECT_NEAR(m.modePanels.BackModePicture.Left(), c.backLeft, 0.01);
        EXPECT_NEAR(m.modePanels.SenModePicture.Width(), c.senWidth, 0.01);
        EXPECT_NEAR(m.modePanels.SenModePicture.Height(), c.senHeight, 0.01);
        EXPECT_NEAR(m.tabs.TextModePicture.Left(), c.textLeft, 0.01);
        EXPECT_NEAR(m.videoBar.VideoModePicture.Left(), c.videoLeft, 0.01);
        EXPECT_NEAR(m.videoElements.VideoPaneFrameLabel().Width(), c.paneFrameWidth, 0.01);
        EXPECT_NEAR(m.Width(), 12255 * m.DpiRatio, 0.01);
    }
}

TEST(WindowStates, ALayoutWithoutALessonOrADisplayStillCompletes) {
    // A desktop that tells no dpi is measured at 96 dpi; one with no screen has nothing to measure.
    const struct { int dpi, screenWidth; } cases[] = {{96, 1920}, {0, 1920}, {96, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, a screen " << c.screenWidth << " wide");
        testing_support::ProgramFixture fx("");
        fx.env.services.dpi = c.dpi;
        fx.env.services.screenWidthPx = c.screenWidth;
        app::MainForm& m = fx.Form();
        const double width = m.Width();
        m.layout.MaxCommand_Click();
        EXPECT_EQ(m.WindowsMode, "1");
        EXPECT_DOUBLE_EQ(m.Width(), c.screenWidth ? c.screenWidth * 15.0 : width)
            << "without a screen to measure the window keeps its size";
        m.layout.NormalCommand_Click();
        EXPECT_EQ(m.WindowsMode, "0");
        EXPECT_DOUBLE_EQ(m.modePanels.SenModePicture.Width(), 8985);
        EXPECT_TRUE(fx.env.services.boxes.empty());
    }
}

TEST(WindowStates, ASkinPictureOfNoLengthTilesNothing) {
    StudyWindow w(3);
    app::MainForm& m = w.m;
    m.windowLayout.FaceImage[0].SetWidth(60);  // a step of 0
    m.windowLayout.Image6[0].SetHeight(30);    // a step below 0
    m.layout.MaxCommand_Click();
    EXPECT_EQ(m.windowLayout.FaceImage.Count(), 1);
    EXPECT_EQ(m.windowLayout.Image6.Count(), 1);
    EXPECT_GT(m.windowLayout.Image5.Count(), 1) << "the other arrays tile as ever";
}

// The strip right of the course column ends above the window's foot on every screen, also
// where the maximised window is lower than the strip's designed place (a scaled screen, whose
// 1920 x 1080 pixels at twice the size are 960 x 540).
TEST(WindowStates, TheCourseColumnsStripEndsAboveTheFootOnEveryScreen) {
    const struct {
        int width, height, dpi;
    } screens[] = {{960, 540, 96}, {911, 512, 96}, {1024, 768, 96}, {1366, 768, 144}, {1920, 1080, 96}};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " at " + std::to_string(s.dpi));
        StudyWindow w(3, [&](ui::HeadlessServices& desktop) {
            desktop.screenWidthPx = s.width;
            desktop.screenHeightPx = s.height;
            desktop.dpi = s.dpi;
        });
        app::MainForm& m = w.m;
        m.layout.MaxCommand_Click();
        // The column's strip ends 400 above the window's foot, as its tiles do.
        const double foot = m.Height() - 400 * m.DpiRatio;
        for (int k = 0; k <= m.windowLayout.Image6.UBound(); ++k) {
            const ui::Image& piece = m.windowLayout.Image6[k];
            if (!piece.Visible()) continue;
            EXPECT_LE(piece.Top() + piece.Height(), foot + 0.01) << "Image6(" << k << ") at " << piece.Top();
            EXPECT_GE(piece.Top(), m.course.TreeView1.Top()) << "Image6(" << k << ")";
        }
    }
}

// The grey line between the course column and the study panels ends at the course tree's foot
// in both states on every resolution: 45 twips longer, it stood out below the tree as a light
// strip over the window's dark edge.
TEST(WindowStates, TheColumnsEdgeEndsAtTheCourseTreesFoot) {
    for (const int dpi : {96, 120, 144, 192}) {
        StudyWindow w(3, [&](ui::HeadlessServices& desktop) {
            desktop.screenWidthPx = 2560;
            desktop.screenHeightPx = 1600;
            desktop.dpi = dpi;
        });
        app::MainForm& m = w.m;
        const ui::TreeView& tree = m.course.TreeView1;
        const ui::Label& edge = m.videoElements.VideoPaneEdgeLabel();
        for (const bool maximised : {false, true, false}) {
            SCOPED_TRACE(std::to_string(dpi) + " dpi, " + (maximised ? "maximised" : "normal"));
            if (maximised) m.layout.MaxCommand_Click();
            else m.layout.NormalCommand_Click();
            EXPECT_DOUBLE_EQ(edge.Top() + edge.Height(), tree.Top() + tree.Height());
            EXPECT_DOUBLE_EQ(edge.Top(), 1665 * m.DpiRatio) << "it starts at the column's top";
        }
    }
}

// A size the window system gives the window (a tiling window manager's tile) is laid out at
// that size, from either state, as the maximised window down to the least laid-out size; the
// normal window's own size keeps the normal layout; the mini player keeps its strip.
TEST(WindowStates, ASizeTheWindowSystemGivesIsLaidOutAtThatSize) {
    const struct {
        const char* what;
        double width, height;  // twips, on the headless 1920 x 1080 screen
        const char* state;
        double laidOutWidth, laidOutHeight;
    } cases[] = {
        {"a tile of the whole screen", 28800, 15900, "1", 28800, 15900},
        {"a tile of half the screen", 14400, 15900, "1", 14400, 15900},
        {"a tile of the screen but a strip", 26000, 14000, "1", 26000, 14000},
        {"a little larger than the normal window", 13000, 9500, "1", 13000, 9500},
        {"a little smaller than the normal window", 11000, 8000, "1", layout::kLeastLaidOutWidth, 8000},
        {"the normal window's own size", 12255, 9115, "0", 12255, 9115},
    };
    for (const auto& c : cases) {
        for (const char* from : {"0", "1"}) {
            SCOPED_TRACE(std::string(c.what) + ", from state " + from);
            StudyWindow w(3);
            app::MainForm& m = w.m;
            if (std::string(from) == "1") m.layout.MaxCommand_Click();
            m.Move(m.Left(), m.Top(), c.width, c.height);
            ASSERT_TRUE(m.OnSizedByWindowSystem);
            m.OnSizedByWindowSystem();
            EXPECT_EQ(m.WindowsMode, c.state);
            EXPECT_DOUBLE_EQ(m.Width(), c.laidOutWidth);
            EXPECT_DOUBLE_EQ(m.Height(), c.laidOutHeight);
            // The panels are laid out for it: the full text's panel reaches the window's right part.
            EXPECT_GT(m.tabs.AllWordModePicture.Left() + m.tabs.AllWordModePicture.Width(), c.laidOutWidth * 0.9);
        }
    }
    StudyWindow w(3);
    app::MainForm& m = w.m;
    m.windowLayout.MiniLabel.MouseDown(1, 0, 0, 0);
    m.windowLayout.MiniLabel.MouseUp(1, 0, 0, 0);
    ASSERT_EQ(m.ModeIndex, modes::ModeMini);
    const double width = m.Width(), height = m.Height();
    m.OnSizedByWindowSystem();
    EXPECT_EQ(m.Width(), width);
    EXPECT_EQ(m.Height(), height);
}

TEST(WindowStates, MaximisingInVideoModeShowsTheSubtitlesAndMarksTheMode) {
    StudyWindow w(3);
    app::MainForm& m = w.m;
    m.ModeIndex = modes::ModeVideo;
    m.layout.MaxCommand_Click();
    EXPECT_EQ(m.layout.MaxModeIndex, modes::ModeVideo);
}

TEST(WindowStates, ASavedMaximisedStateStartsMaximisedWithTheFullTextLaidOut) {
    testing_support::ProgramFixture fx;
    fx.WriteSettings({{5, "1"}});
    fx.WriteDocument("\\Book\\英语口语8000句\\1.dat", testing_support::LessonText(4));
    app::MainForm& m = fx.Form();
    m.Load();
    m.Show();
    fx.env.Advance(testing_support::StudyWindow::kStartUpTimersMs);
    EXPECT_EQ(m.WindowsMode, "1");
    EXPECT_DOUBLE_EQ(m.Width(), fx.env.services.ScreenWidth());
    EXPECT_TRUE(m.windowFrame.NormalCommand.Visible());
    ASSERT_GE(m.fullTextWords.AllWordTextLabel.UBound(), 4);
    // The words of the first sentence stand one after the other on the page.
    const ui::Label& first = m.fullTextWords.AllWordTextLabel[1];
    const ui::Label& second = m.fullTextWords.AllWordTextLabel[3];
    EXPECT_TRUE(first.Visible());
    EXPECT_GT(second.Left(), first.Left());
    EXPECT_GT(m.fullTextView.AllWordMainPicture.Height(), first.Top());
}

// Free spelling keeps its rows where they were after a maximise and a restore: the input
// box, its captions, the sentence box and the foot row.
TEST(WindowStates, FreeSpellingComesBackFromTheMaximisedWindowAsItWas) {
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        StudyWindow w(5, Screen(1600, 900, 30, dpi));
        app::MainForm& m = w.m;
        m.form2.dictation.PenWriteModeSet.Click(testing_support::DictationSubMode(modes::ModeWrite));
        ASSERT_EQ(m.ModeIndex, modes::ModeWrite);
        const std::vector<const ui::Control*> rows = {&m.Label1[5],
                                                      &m.Label1[6],
                                                      &m.spelling.WriteText,
                                                      &m.spellingLines.RichTextBox2,
                                                      &m.spellingLines.WriteSenChineseLabel,
                                                      &m.Label1[14],
                                                      &m.spellingPosition.PenSenPosLabel,
                                                      &m.spellingLines.ChineseCheckImage};
        std::vector<ui::Rect> before;
        for (const ui::Control* c : rows) before.push_back({c->Left(), c->Top(), c->Width(), c->Height()});
        m.layout.MaxCommand_Click();
        m.layout.NormalCommand_Click();
        for (std::size_t k = 0; k < rows.size(); ++k)
            ExpectRect(*rows[k], before[k].Left, before[k].Top, before[k].Width, before[k].Height);
    }
}

}  // namespace window_states_test
}  // namespace layout_test

namespace layout_test {
namespace window_states_test {

// The video's toolbar and its tall play and pause buttons stand inside the borders of the
// boxes that hold them (a pixel a side), as designed and in both window states: the
// border cuts neither the bar's bottom edge nor the buttons'.
TEST(WindowStates, TheVideoBarAndItsTallButtonsStandInsideTheirBoxesBorders) {
    StudyWindow w(3);
    app::MainForm& m = w.m;
    const ui::PictureBox& panel = m.videoBar.VideoModePicture;
    const ui::PictureBox& bar = m.videoBar.Picture4;
    const auto expectInside = [&](const char* state, double barTop) {
        SCOPED_TRACE(state);
        EXPECT_DOUBLE_EQ(bar.Top(), barTop);
        EXPECT_LE(bar.Top() + bar.Height(), panel.ScaleHeight());
        for (const ui::Button* tall : {&m.videoBar.VideoReadCommand, &m.videoBar.VideoPauseCommand}) {
            EXPECT_DOUBLE_EQ(tall->Top(), 15) << tall->Path();
            EXPECT_DOUBLE_EQ(tall->Top() + tall->Height(), bar.ScaleHeight()) << tall->Path();
        }
    };
    // 7065 high, 7035 inside: the bar 765 high, 15 above the inside edge.
    expectInside("as designed", 6255);
    m.layout.MaxCommand_Click();
    expectInside("maximised", panel.ScaleHeight() - 765 - 45);
    m.layout.NormalCommand_Click();
    expectInside("normal", 7065 - 2 * 15 - 765 - 15);
}

}  // namespace window_states_test
}  // namespace layout_test
