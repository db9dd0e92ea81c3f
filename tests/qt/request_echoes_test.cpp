// Which reports of the window system answer a request since replaced.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "qt/request_echoes.h"

namespace qt_test {
namespace request_echoes_test {

struct Case {
    const char* what;
    std::vector<int> asked;      // in order
    std::vector<int> reported;   // in order, after all the requests
    std::vector<bool> replaced;  // what each report answers
};

class RequestEchoesTest : public ::testing::TestWithParam<Case> {};

TEST_P(RequestEchoesTest, TellsStaleAnswersFromNews) {
    const Case& c = GetParam();
    qt::RequestEchoes<int> echoes;
    for (int v : c.asked) echoes.Asked(v);
    for (std::size_t i = 0; i < c.reported.size(); ++i)
        EXPECT_EQ(echoes.AnswersReplacedRequest(c.reported[i]), c.replaced[i]) << "report " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Reports, RequestEchoesTest,
    ::testing::Values(
        Case{"each request answered in turn", {1, 2, 3}, {1, 2, 3}, {true, true, false}},
        Case{"only the latest answered", {1, 2, 3}, {3}, {false}},
        Case{"an answer after the latest was answered is news", {1, 2}, {2, 1}, {false, false}},
        Case{"answers skip requests", {1, 2, 3, 4}, {2, 4}, {true, false}},
        Case{"the window manager's own change is news", {1, 2}, {7, 1, 2}, {false, true, false}},
        Case{"nothing asked: every report is news", {}, {5, 5}, {false, false}},
        Case{"the same request twice is one", {1, 1, 2}, {1, 2}, {true, false}},
        Case{"a value asked again after another", {1, 2, 1}, {1, 2, 1}, {true, true, false}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(RequestEchoes, KeepsOnlyTheLastFewRequestsNeverAnswered) {
    qt::RequestEchoes<int> echoes;
    for (int v = 0; v < 100; ++v) echoes.Asked(v);
    EXPECT_LE(echoes.Pending(), 8u);
    EXPECT_FALSE(echoes.AnswersReplacedRequest(0)) << "long forgotten: news";
    EXPECT_TRUE(echoes.AnswersReplacedRequest(95));
    EXPECT_FALSE(echoes.AnswersReplacedRequest(99));
    EXPECT_EQ(echoes.Pending(), 0u);
}

}  // namespace request_echoes_test
}  // namespace qt_test
