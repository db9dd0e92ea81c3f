#pragma once
// The places or sizes a window asked the window system for and has not heard back about.
// The window manager answers each request in its own time, so an answer can arrive after
// the program has asked for something else: that answer is stale, not a change made by the
// window manager or the learner, and must not reach the model (its handlers would lay the
// window's contents out for a size that is already gone).
#include <algorithm>
#include <cstddef>
#include <vector>

namespace qt {

template <class T>
class RequestEchoes {
public:
    void Asked(const T& value) {
        if (!pending_.empty() && pending_.back() == value) return;
        pending_.push_back(value);
        // A request the window system never answers (it was already so) is not kept for ever.
        if (pending_.size() > kKept) pending_.erase(pending_.begin());
    }

    // Takes in what the window system reports; true when it answers a request that a later
    // one has replaced. A report of the latest request, or of anything not asked for, is news.
    bool AnswersReplacedRequest(const T& reported) {
        const auto answered = std::find(pending_.begin(), pending_.end(), reported);
        if (answered == pending_.end()) return false;
        const bool latest = answered + 1 == pending_.end();
        // The window system answers in order: the requests before this one are answered too.
        pending_.erase(pending_.begin(), answered + 1);
        return !latest;
    }

    std::size_t Pending() const { return pending_.size(); }

private:
    static constexpr std::size_t kKept = 8;
    std::vector<T> pending_;
};

}  // namespace qt
