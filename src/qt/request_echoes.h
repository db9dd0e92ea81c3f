#pragma once
// The places or sizes a window asked the window system for lately. The window manager
// answers each request in its own time, and the front end takes a request as granted until
// the answer comes, so that only an answer that differs from the latest request is heard:
// an answer to a request since replaced. That answer is stale, not a change made by the
// window manager or the learner, and must not reach the model (its handlers would lay the
// window's contents out for a size that is already gone). A busy window manager answers a
// burst of requests late and out of step with the program's, so every value asked lately
// counts, answered or not.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace qt {

template <class T>
class RequestEchoes {
public:
    // How long an answer to a request may take; a report of a value asked longer ago is the
    // window manager's own change. Generous: a loaded machine keeps the window manager waiting.
    static constexpr long long kAnswerWithinMs = 3000;

    void Asked(const T& value, long long nowMs) {
        Forget(value);
        asked_.push_back({value, nowMs});
        if (asked_.size() > kKept) asked_.erase(asked_.begin());
    }

    // Takes in what the window system reports; true when it answers a request that a later
    // one has replaced. A report of the latest request, or of anything not asked lately, is news.
    bool AnswersReplacedRequest(const T& reported, long long nowMs) {
        asked_.erase(std::remove_if(asked_.begin(), asked_.end(),
                                    [&](const Request& r) { return nowMs - r.atMs > kAnswerWithinMs; }),
                     asked_.end());
        if (asked_.empty() || asked_.back().value == reported) return false;
        return std::any_of(asked_.begin(), asked_.end(), [&](const Request& r) { return r.value == reported; });
    }

    std::size_t Remembered() const { return asked_.size(); }

private:
    struct Request {
        T value;
        long long atMs;
    };
    void Forget(const T& value) {
        asked_.erase(std::remove_if(asked_.begin(), asked_.end(), [&](const Request& r) { return r.value == value; }),
                     asked_.end());
    }

    static constexpr std::size_t kKept = 64;
    std::vector<Request> asked_;
};

}  // namespace qt
