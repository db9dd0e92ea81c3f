// The study panels' buttons: at every sentence each shown button has its caption, stands
// inside its panel and covers neither the settings icon, the lesson title nor another shown
// button but the one whose place it takes.
#include <gtest/gtest.h>

#include <vector>

#include "app/controls/course.h"
#include "dictation/face.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "presenter/face.h"
#include "support/study_window.h"
#include "ui/button.h"

namespace layout {
namespace button_rows_test {

using testing_support::StudyWindow;

struct RowCase {
    const char* name;
    int tab;        // the tab clicked
    int writeMode;  // the dictation sub-mode behind the dictation tab; 0 for the others
    int mode;       // the mode entered
};

const RowCase kRows[] = {
    {"word dictation", modes::ModeWriteWord, 2, modes::ModeWriteWord},
    {"free spelling", modes::ModeWriteWord, 1, modes::ModeWrite},
    {"reverse dictation", modes::ModeWriteWord, 5, modes::ModeBack},
    {"sentence recall", modes::ModeClick, 0, modes::ModeClick},
    {"word ordering", modes::ModeOrder, 0, modes::ModeOrder},
    {"sentence study", modes::ModeSen, 0, modes::ModeSen},
    {"word-in-sentence study", modes::ModeVoice, 0, modes::ModeVoice},
    {"word fill-in", modes::ModeCurrentWord, 0, modes::ModeCurrentWord},
    {"translation practice", modes::ModeText, 0, modes::ModeText},
};

TEST(ButtonRows, EveryShownButtonOfAPanelIsCaptionedInsideItAndAlone) {
    StudyWindow w{5};
    app::MainForm& m = w.m;
    for (const RowCase& c : kRows) {
        for (int sentence : {1, 3, 5}) {
            SCOPED_TRACE(std::string(c.name) + ", sentence " + std::to_string(sentence));
            if (c.writeMode) m.dictation.WriteMode = c.writeMode;
            m.modes.TabImage_Click(c.tab);
            ASSERT_EQ(m.ModeIndex, c.mode);
            m.CurrentSentence = sentence;
            m.presenter.ShowCurrentSen();
            const ui::Control& panel = *modes::Row(c.mode).panel(m);
            std::vector<const ui::Button*> row;
            for (const auto& control : m.Controls())
                if (control->kind() == ui::Kind::Button && control->Container() == &panel && control->Visible())
                    row.push_back(static_cast<const ui::Button*>(control.get()));
            EXPECT_GE(row.size(), 2u);
            auto overlap = [](const ui::Control& a, const ui::Control& b) {
                return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
                       a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
            };
            for (const ui::Button* b : row) {
                SCOPED_TRACE(b->Name() + "(" + std::to_string(b->Index()) + ")");
                EXPECT_FALSE(b->Caption().empty());
                EXPECT_GE(b->Left(), 0);
                EXPECT_LE(b->Left() + b->Width(), panel.Width());
                for (const auto& other : m.Controls())
                    if ((other->Name() == "Image10" || other.get() == &m.course.SenLessonTitleLabel) &&
                        other->Container() == &panel && other->Visible() && overlap(*other, *b))
                        ADD_FAILURE() << "covers " << other->Name();
                // The lesson-end button lies exactly over the disabled next button: by design.
                for (const ui::Button* other : row)
                    if (other != b && other->Left() != b->Left() && overlap(*other, *b))
                        ADD_FAILURE() << "covers " << other->Name() << "(" << other->Index() << ")";
            }
        }
    }
}

}  // namespace button_rows_test
}  // namespace layout
