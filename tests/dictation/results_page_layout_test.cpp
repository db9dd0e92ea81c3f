// The results page as a learner opens it: at its designed size in the middle of the window,
// each view with its lists, captions and buttons whole inside it, and each close button of
// the view shown hides the page, so that it never stays over the next mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/results_page_controls.h"
#include "dictation_window.h"
#include "support/screen_audit.h"

namespace dictation {
namespace results_page_layout_test {

using testing::DictationWindow;

struct ViewCase {
    const char* what;
    bool courseView;
    std::vector<int> closes;
};

const ViewCase kViews[] = {
    {"the lesson view", false, {1, 2}},
    {"the course view", true, {0, 2}},
};

class ResultsPageLayout : public ::testing::Test {
protected:
    void SetUp() override { w.TestMode(60); }
    void Open(bool courseView) {
        m.dictation.ShowResults();
        if (courseView) m.resultsPage.Option1.Click();
        else m.resultsPage.Option2.Click();
    }
    DictationWindow w;
    app::MainForm& m = w.m;
};

TEST_F(ResultsPageLayout, EachViewShowsWholeAtItsDesignedSizeAndEachOfItsClosesHidesThePage) {
    ui::PictureBox& page = m.resultsAndReverseInput.ResultsPicture;
    for (const ViewCase& v : kViews) {
        for (int close : v.closes) {
            SCOPED_TRACE(std::string(v.what) + ", closed by ResultsSetCommand(" + std::to_string(close) + ")");
            Open(v.courseView);
            EXPECT_DOUBLE_EQ(page.Width(), 11145 * m.DpiRatio);
            EXPECT_DOUBLE_EQ(page.Height(), 7500 * m.DpiRatio);
            EXPECT_EQ(m.dictationElements.BookResultsPicture().IsShown(), v.courseView);
            std::vector<std::string> findings = testing_support::AuditPanel(m, page);
            const auto screen = testing_support::AuditScreen(m);
            findings.insert(findings.end(), screen.begin(), screen.end());
            EXPECT_TRUE(findings.empty()) << testing_support::AuditReport(findings);
            ui::Button& button = m.resultsPage.ResultsSetCommand[close];
            ASSERT_TRUE(button.IsShown()) << "the close button is not on the page";
            m.resultsPage.ResultsSetCommand.Click(close);
            EXPECT_FALSE(page.IsShown());
        }
    }
}

}  // namespace results_page_layout_test
}  // namespace dictation
