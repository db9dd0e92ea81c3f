#pragma once
// The places or sizes a window asked the window system for lately, and those they replaced.
// The window manager answers each request in its own time, so an answer can arrive after
// the program has asked for something else: that answer is stale, not a change made by the
// window manager or the learner, and must not reach the model (its handlers would lay the
// window's contents out for a size that is already gone, and the windows placed from it
// would stay where it was).
//
// Answers do not come one for each request, nor in order: Qt reports only what differs from
// what the window was last asked (an answer to the latest request often brings no report at
// all), a report reads the window's place when it is handled (so it can bring a later
// request's place before an earlier request's own answer), and a move is reported with the
// size the window had before a resize asked with it. So every value asked lately counts, as
// does the value each request replaced, for as long as a busy window manager may take to
// answer; a report of one of them that is not the latest request is stale, whenever it comes.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <deque>

namespace qt {

template <class T>
class RequestEchoes {
public:
    using Clock = std::chrono::steady_clock;
    // How long a request is remembered: longer than a window manager on a loaded machine
    // takes to answer.
    static constexpr std::chrono::milliseconds kRemembered{5000};

    // The window is asked for `value` in place of `was`.
    void Asked(const T& value, const T& was, Clock::time_point now = Clock::now()) {
        Forget(now);
        latest_ = value;
        for (const T& v : {was, value}) recent_.push_back({v, now});
        while (recent_.size() > kKept) recent_.pop_front();
    }

    // Takes in what the window system reports; true when it answers a request that a later
    // one has replaced. A report of the latest request, or of anything not asked lately, is news.
    bool AnswersReplacedRequest(const T& reported, Clock::time_point now = Clock::now()) {
        Forget(now);
        if (reported == latest_) return false;
        return std::any_of(recent_.begin(), recent_.end(), [&](const Entry& e) { return e.value == reported; });
    }

    std::size_t Remembered() const { return recent_.size(); }

private:
    struct Entry {
        T value;
        Clock::time_point at;
    };
    void Forget(Clock::time_point now) {
        while (!recent_.empty() && now - recent_.front().at > kRemembered) recent_.pop_front();
    }
    // A window dragged about asks many places a second: the oldest go first.
    static constexpr std::size_t kKept = 512;
    std::deque<Entry> recent_;
    T latest_{};
};

}  // namespace qt
