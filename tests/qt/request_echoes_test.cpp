// Which reports of the window system answer a request since replaced.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "qt/request_echoes.h"

namespace qt_test {
namespace request_echoes_test {

// Checks which reported values are taken as answers to a request that a later one has replaced.
// Each case asks its values in order, then feeds the reports to the same object and compares every
// verdict. The two tests at the end cover the limits of that memory: how old a request may be and
// how many are kept.
struct Case {
    const char* what;
    std::vector<int> asked;      // in order, at once
    std::vector<int> reported;   // in order, after all the requests
    std::vector<bool> replaced;  // what each report answers
};

class RequestEchoesTest : public ::testing::TestWithParam<Case> {};

TEST_P(RequestEchoesTest, TellsStaleAnswersFromNews) {
    const Case& c = GetParam();
    qt::RequestEchoes<int> echoes;
    for (int v : c.asked) echoes.Asked(v, 0);
    for (std::size_t i = 0; i < c.reported.size(); ++i)
        EXPECT_EQ(echoes.AnswersReplacedRequest(c.reported[i], 10), c.replaced[i]) << "report " << i;
}

// With {1, 2} asked and {7, 1, 2} reported, 7 was never asked and is news, 1 was replaced by 2 and
// is stale, and 2 is the latest request, so not stale.
INSTANTIATE_TEST_SUITE_P(
    Reports, RequestEchoesTest,
    ::testing::Values(
        Case{"each request answered in turn", {1, 2, 3}, {1, 2, 3}, {true, true, false}},
        Case{"only the latest answered", {1, 2, 3}, {3}, {false}},
        Case{"a late answer after the latest was answered is stale", {1, 2}, {2, 1}, {false, true}},
        Case{"late answers in any order are stale", {1, 2, 3, 4}, {4, 2, 3, 1}, {false, true, true, true}},
        Case{"answers skip requests", {1, 2, 3, 4}, {2, 4}, {true, false}},
        Case{"the window manager's own change is news", {1, 2}, {7, 1, 2}, {false, true, false}},
        Case{"nothing asked: every report is news", {}, {5, 5}, {false, false}},
        Case{"the same request twice is one", {1, 1, 2}, {1, 2}, {true, false}},
        Case{"a value asked again is the latest", {1, 2, 1}, {2, 1}, {true, false}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so spaces and
        // punctuation become underscores.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(RequestEchoes, AValueAskedLongAgoIsTheWindowManagersOwn) {
    constexpr long long kLimit = qt::RequestEchoes<int>::kAnswerWithinMs;
    qt::RequestEchoes<int> echoes;
    echoes.Asked(1, 0);
    echoes.Asked(2, 1000);
    EXPECT_TRUE(echoes.AnswersReplacedRequest(1, kLimit)) << "late, but within the time an answer may take";
    EXPECT_FALSE(echoes.AnswersReplacedRequest(1, kLimit + 1)) << "asked too long ago to be answered now";
    EXPECT_FALSE(echoes.AnswersReplacedRequest(2, kLimit + 1)) << "the latest request's answer";
    // Asking 3 makes 2 a replaced request; its age is then kLimit - 999, within the limit, while 1
    // is past it, so 2 and 3 remain.
    echoes.Asked(3, kLimit + 1);
    EXPECT_TRUE(echoes.AnswersReplacedRequest(2, kLimit + 1)) << "2 still came lately";
    EXPECT_EQ(echoes.Remembered(), 2u) << "what was asked too long ago is forgotten";
}

TEST(RequestEchoes, KeepsOnlyTheLastRequestsOfABurst) {
    qt::RequestEchoes<int> echoes;
    // All come at time 0, so age removes none and only a cap on the count can keep the memory at
    // 64 or fewer.
    for (int v = 0; v < 1000; ++v) echoes.Asked(v, 0);
    EXPECT_LE(echoes.Remembered(), 64u);
    EXPECT_TRUE(echoes.AnswersReplacedRequest(990, 0));
    EXPECT_FALSE(echoes.AnswersReplacedRequest(999, 0));
}

}  // namespace request_echoes_test
}  // namespace qt_test
