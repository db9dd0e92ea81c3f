// Which reports of the window system answer a request since replaced.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "qt/request_echoes.h"

namespace qt_test {
namespace request_echoes_test {

using Echoes = qt::RequestEchoes<int>;

struct Case {
    const char* what;
    std::vector<int> asked;      // in order, each in place of the one before (the first of 0)
    std::vector<int> reported;   // in order, after all the requests
    std::vector<bool> replaced;  // what each report answers
};

class RequestEchoesTest : public ::testing::TestWithParam<Case> {};

TEST_P(RequestEchoesTest, TellsStaleAnswersFromNews) {
    const Case& c = GetParam();
    Echoes echoes;
    int was = 0;
    for (int v : c.asked) echoes.Asked(v, std::exchange(was, v));
    for (std::size_t i = 0; i < c.reported.size(); ++i)
        EXPECT_EQ(echoes.AnswersReplacedRequest(c.reported[i]), c.replaced[i]) << "report " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Reports, RequestEchoesTest,
    ::testing::Values(Case{"each request answered in turn", {1, 2, 3}, {1, 2, 3}, {true, true, false}},
                      Case{"only the latest answered", {1, 2, 3}, {3}, {false}},
                      // A report reads the window's place when it is handled: the latest place can come
                      // before an earlier request's own answer, which is stale all the same.
                      Case{"an earlier answer after the latest one", {1, 2}, {2, 1}, {false, true}},
                      Case{"late answers in any order", {1, 2, 3, 4}, {4, 2, 3, 1}, {false, true, true, true}},
                      Case{"answers skip requests", {1, 2, 3, 4}, {2, 4}, {true, false}},
                      Case{"the window manager's own change is news", {1, 2}, {7, 1, 2}, {false, true, false}},
                      Case{"nothing asked: every report is news", {}, {5, 5}, {false, false}},
                      Case{"the same request twice is one", {1, 1, 2}, {1, 2}, {true, false}},
                      Case{"a value asked again after another", {1, 2, 1}, {2, 1, 2}, {true, false, true}},
                      // A move is reported with the size from before the resize asked with it.
                      Case{"the value the first request replaced", {1, 2}, {0, 2}, {true, false}},
                      // Answers that bring no report (what was asked) take nothing away: a late answer to
                      // any of many requests is stale.
                      Case{"a late answer to the first of many requests",
                           {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                           {1, 0, 12},
                           {true, true, false}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Requests are remembered for as long as a busy window manager may take to answer, and no longer:
// a report of a value asked long ago is the window manager's own change.
TEST(RequestEchoes, ForgetsRequestsOnceTheWindowManagerHasHadTimeToAnswer) {
    Echoes echoes;
    const Echoes::Clock::time_point start{};
    echoes.Asked(1, 0, start);
    echoes.Asked(2, 1, start + std::chrono::milliseconds(100));
    EXPECT_TRUE(echoes.AnswersReplacedRequest(1, start + Echoes::kRemembered));
    EXPECT_FALSE(echoes.AnswersReplacedRequest(1, start + Echoes::kRemembered + std::chrono::milliseconds(200)));
    EXPECT_EQ(echoes.Remembered(), 0u);
    EXPECT_FALSE(echoes.AnswersReplacedRequest(2, start + Echoes::kRemembered + std::chrono::milliseconds(200)));
}

TEST(RequestEchoes, KeepsABoundedNumberOfRequests) {
    Echoes echoes;
    const Echoes::Clock::time_point start{};
    for (int v = 1; v <= 10'000; ++v) echoes.Asked(v, v - 1, start);
    EXPECT_LE(echoes.Remembered(), 1024u);
    EXPECT_TRUE(echoes.AnswersReplacedRequest(9'990, start));
    EXPECT_FALSE(echoes.AnswersReplacedRequest(10'000, start));
}

}  // namespace request_echoes_test
}  // namespace qt_test
