// The rows of the exercise panels in a window lower than the designed normal window (a
// maximised window on a screen of 960 x 540 or 911 x 512, as a scaled screen gives): word
// fill-in's two button rows, word-in-sentence study's copy area and button row and free
// spelling's edge line stand whole inside their panels, at their designed places wherever
// the panel has the designed room.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/spelling_controls.h"
#include "fillin/fill_in_button_controls.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/word_study_button_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_copy_controls.h"
#include "layout/face.h"
#include "layout/layout_window.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "support/study_window.h"

namespace layout_test {
namespace low_window_rows_test {

using testing_support::StudyWindow;

double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

struct ScreenCase {
    const char* what;
    int width, height;
    bool maximised;
    double panelHeight;  // the exercise panels' height in that window
    double wordRowTop;   // the word buttons' row in word fill-in and word-in-sentence study
    double edgeHeight;   // free spelling's edge line
};

// The designed window and larger keep the designed places: the word row at 5350, fill-in's
// upper row 480 above it, the edge line 6165 high. A lower panel keeps the designed 1715
// under the word row, and the edge line ends at its frame's foot (960 above the panel's).
const ScreenCase kScreens[] = {
    {"1920 x 1080, normal", 1920, 1080, false, 7065, 5350, 6165},
    {"1920 x 1080, maximised", 1920, 1080, true, 14135, 5350, 6165},
    {"1280 x 720, maximised", 1280, 720, true, 8735, 5350, 6165},
    {"960 x 540, maximised", 960, 540, true, 6035, 4320, 5075},
    {"960 x 540, restored", 960, 540, false, 6035, 4320, 5075},
    {"911 x 512, maximised", 911, 512, true, 5615, 3900, 4655},
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.what; }

class LowWindowRows : public ::testing::TestWithParam<ScreenCase> {
protected:
    // The study window on the case's screen in the case's state, in `mode` (0: start-up's mode).
    app::MainForm& WindowIn(int mode) {
        const ScreenCase& c = GetParam();
        w = std::make_unique<StudyWindow>(5, Screen(c.width, c.height, 0, 96));
        if (c.maximised) w->m.layout.MaxCommand_Click();
        else w->m.layout.NormalCommand_Click();
        if (mode) w->m.modes.TabImage_Click(mode);
        EXPECT_EQ(w->m.ModeIndex, mode ? mode : w->m.ModeIndex) << "the mode entered";
        return w->m;
    }
    std::unique_ptr<StudyWindow> w;
};

TEST_P(LowWindowRows, WordFillInsButtonRowsStandAtTheirDesignedTopsOrAsHighAsThePanelNeeds) {
    const ScreenCase& c = GetParam();
    app::MainForm& m = WindowIn(modes::ModeCurrentWord);
    const ui::PictureBox& panel = m.modePanels.CurrentWordModePicture;
    ASSERT_DOUBLE_EQ(panel.Height(), c.panelHeight);
    for (const ui::Button* b : {&m.fillInEntry.Command7[0], &m.fillInEntry.Command7[1], &m.fillInEntry.Command7[2],
                                &m.keyWordButtons.Command5, &m.keyWordButtons.Command1, &m.keyWordButtons.Command6})
        EXPECT_DOUBLE_EQ(b->Top(), c.wordRowTop) << b->Path();
    for (const ui::Button* b : {&m.fillInButtons.Command9, &m.fillInButtons.Command8})
        EXPECT_DOUBLE_EQ(b->Top(), c.wordRowTop - 480) << b->Path();
    EXPECT_LE(Bottom(m.keyWordButtons.Command1), panel.Height() - 1295);
}

TEST_P(LowWindowRows, FreeSpellingsEdgeLineEndsAtItsFramesFoot) {
    const app::MainForm& m = WindowIn(0);
    const ui::PictureBox& edge = m.Picture7[dictation::DictationElements::kFreeSpellingEdge];
    EXPECT_DOUBLE_EQ(edge.Top(), 435);
    EXPECT_DOUBLE_EQ(edge.Height(), GetParam().edgeHeight);
    EXPECT_LE(Bottom(edge), m.spelling.WriteModePicture.Height());
    const ui::Shape& frame = m.tabs.ModeShape[7];
    EXPECT_LE(Bottom(edge), Bottom(frame));
    EXPECT_DOUBLE_EQ(edge.Left(), frame.Width());
}

// The lesson's short sentences leave the copy area its designed 1200 in the designed window
// and larger; in a lower one the area takes the room left above the raised row.
TEST_P(LowWindowRows, WordStudysCopyAreaAndButtonRowStandAboveThePanelsFoot) {
    const ScreenCase& c = GetParam();
    const app::MainForm& m = WindowIn(modes::ModeVoice);
    const ui::PictureBox& area = m.wordStudyCopy.RecordCopyPicture;
    EXPECT_DOUBLE_EQ(area.Top(), Bottom(m.wordStudyChinese.VoiceChineseTextLabel) + 105);
    if (c.wordRowTop == fillin::WordStudyButtonControls::kWordRowTop) EXPECT_DOUBLE_EQ(area.Height(), 1200);
    else EXPECT_DOUBLE_EQ(Bottom(area) + 90, c.wordRowTop);
    for (int k : {1, 2, 4, 6}) EXPECT_DOUBLE_EQ(m.wordStudyButtons.VoiceModeCommand[k].Top(), c.wordRowTop) << k;
}

// Named "1920x1080_normal" and so on.
INSTANTIATE_TEST_SUITE_P(Windows, LowWindowRows, ::testing::ValuesIn(kScreens), [](const auto& info) {
    std::string name;
    for (const char ch : std::string(info.param.what))
        if (ch == ',') name += '_';
        else if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
});

// A sentence of 36 words leaves the copy area and the row no room under its Chinese line in
// the lowest window: the row stands whole 90 above the panel's foot, the area of one line of
// the copy 90 above the row.
TEST(LowWindowLongSentence, WordStudysRowsOfALongSentenceStandUpFromThePanelsFootInTheLowestWindow) {
    StudyWindow w(5, Screen(911, 512, 0, 96));
    app::MainForm& m = w.m;
    std::string record;
    for (int k = 0; k < 36; ++k) record += std::string(record.empty() ? "^" : "^ ^") + "journey$journey$$$$$";
    w.OpenLessonText("*" + record + "^.^#当我们经过穿越群山的漫长旅程终于到达老港口附近的小车站时，我们发现开往城里的最后一班火车已经开走了。#0.2#4####*");
    m.layout.MaxCommand_Click();
    m.modes.TabImage_Click(modes::ModeVoice);
    ASSERT_EQ(m.ModeIndex, modes::ModeVoice);
    const ui::PictureBox& panel = m.modePanels.VoiceModePicture;
    const ui::PictureBox& area = m.wordStudyCopy.RecordCopyPicture;
    ASSERT_GT(Bottom(m.wordStudyChinese.VoiceChineseTextLabel) + 105 + 660 + 90 + 420, panel.Height())
        << "the sentence leaves no room";
    for (int k : {1, 2, 4, 6}) EXPECT_DOUBLE_EQ(m.wordStudyButtons.VoiceModeCommand[k].Top(), 5615 - 420 - 90) << k;
    EXPECT_DOUBLE_EQ(area.Height(), 660) << "a line of the copy box's font, its border and margins";
    EXPECT_DOUBLE_EQ(Bottom(area), 5615 - 420 - 90 - 90);
}

}  // namespace low_window_rows_test
}  // namespace layout_test
