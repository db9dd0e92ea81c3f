// A request to end from outside, with the front end's boxes played by the test: the way out is
// taken at once when no box is open, after the boxes' callers have returned when one is, and
// as soon as it is known when the request came first.
#include "main/end_request.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace qt_test {
namespace end_request_test {

struct FrontEnd {
    bool boxOpen = false;
    int answered = 0;                          // times the boxes were answered
    std::vector<std::function<void()>> waits;  // what runs once the boxes' loops are over
    int wayOuts = 0;

    program::EndRequest::Boxes Boxes() {
        return {[this] {
                    ++answered;
                    return std::exchange(boxOpen, false);
                },
                [this](std::function<void()> then) { waits.push_back(std::move(then)); }};
    }
    std::function<void()> WayOut() {
        return [this] { ++wayOuts; };
    }
};

TEST(EndRequest, WithNoBoxOpenTheWayOutIsTakenAtOnce) {
    FrontEnd front;
    program::EndRequest request(front.Boxes());
    request.SetWayOut(front.WayOut());
    EXPECT_FALSE(request.Asked());
    EXPECT_EQ(front.wayOuts, 0);
    request.Ask();
    EXPECT_TRUE(request.Asked());
    EXPECT_EQ(front.answered, 1) << "the boxes after it are answered at once";
    EXPECT_EQ(front.wayOuts, 1);
    EXPECT_TRUE(front.waits.empty());
}

TEST(EndRequest, WithABoxOpenTheWayOutWaitsForTheBoxesCallersOnce) {
    FrontEnd front;
    program::EndRequest request(front.Boxes());
    request.SetWayOut(front.WayOut());
    front.boxOpen = true;
    request.Ask();
    EXPECT_EQ(front.wayOuts, 0) << "taken while the box's caller has not had its answer";
    ASSERT_EQ(front.waits.size(), 1u);
    request.Ask();  // again, before the box's caller has returned
    EXPECT_EQ(front.wayOuts, 0);
    EXPECT_EQ(front.waits.size(), 1u) << "one wait for both";
    front.waits[0]();
    EXPECT_EQ(front.wayOuts, 1);
    request.Ask();  // once more after: the way out itself runs once
    EXPECT_EQ(front.wayOuts, 2);
}

TEST(EndRequest, ARequestBeforeTheWindowIsUpTakesTheWayOutOnceItIsKnown) {
    struct Case {
        const char* name;
        bool boxOpen;
    };
    for (const Case c : {Case{"no box", false}, Case{"the start's box", true}}) {
        SCOPED_TRACE(c.name);
        FrontEnd front;
        front.boxOpen = c.boxOpen;
        program::EndRequest request(front.Boxes());
        request.Ask();
        EXPECT_EQ(front.answered, 1);
        if (c.boxOpen) {
            ASSERT_EQ(front.waits.size(), 1u);
            request.SetWayOut(front.WayOut());
            EXPECT_EQ(front.wayOuts, 0) << "the start's box has not returned yet";
            front.waits[0]();
        } else {
            request.SetWayOut(front.WayOut());
        }
        EXPECT_EQ(front.wayOuts, 1);
    }
}

}  // namespace end_request_test
}  // namespace qt_test
