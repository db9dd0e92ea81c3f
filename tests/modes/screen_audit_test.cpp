// The screen audit walked through every study mode in both window states on a headless
// window: after the lesson loads and after each mode's main actions, every shown text
// shows what it should, inside its box, its panel and the screen, over no other text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "base/number.h"
#include "layout/face.h"
#include "support/audit_walk.h"
#include "support/headless_actor.h"
#include "support/screen_audit.h"
#include "support/study_window.h"

namespace modes {
namespace screen_audit_test {

using testing_support::StudyWindow;

std::string Record(const std::vector<std::string>& words, const std::string& chinese, double start, double end) {
    std::string english;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (k) english += "^ ";
        english += "^" + words[k] + "$" + words[k] + "$$$$$";
    }
    return english + "^.^#" + chinese + "#" + base::NumText(start) + "#" + base::NumText(end) + "#####";
}

// Three sentences: a short one, a middling one and, last, one of 36 words.
std::string AuditLesson() {
    std::vector<std::string> longWords;
    const char* pool[] = {"when", "the", "morning", "train", "came", "into", "our", "little", "station"};
    for (int k = 0; k < 36; ++k) longWords.push_back(pool[k % 9]);
    return "*" + Record({"Good", "morning"}, "早上好。", 0.2, 2) + "*" +
           Record({"Could", "we", "have", "the", "bill", "please"}, "可以给我们账单吗？", 2.2, 5) + "*" +
           Record(longWords, "早上的火车开进我们的小车站的时候，我们都在那里等着它，一直等到天黑。", 5.2, 15) + "*";
}

using testing_support::HeadlessActor;

TEST(ScreenAudit, EveryModeShowsItsTextsWholeAndApartInBothWindowStates) {
    std::vector<std::string> findings;
    for (const bool maximised : {false, true}) {
        for (int mode : testing_support::AuditedModes()) {
            StudyWindow w(3);
            w.OpenLessonText(AuditLesson());
            w.StopPlayback();
            if (maximised) w.m.layout.MaxCommand_Click();
            HeadlessActor actor(w);
            const auto found = testing_support::WalkMode(w.m, actor, mode, maximised ? "maximised" : "normal");
            findings.insert(findings.end(), found.begin(), found.end());
        }
    }
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << testing_support::AuditReport(findings);
}

}  // namespace screen_audit_test
}  // namespace modes
