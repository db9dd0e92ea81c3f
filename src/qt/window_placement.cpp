#include "qt/window_placement.h"

namespace qt {

WindowPlacement::Request WindowPlacement::Asking(const QPoint& at, const QSize& size, const QPoint& was,
                                                 const QSize& wasSize, bool shown, Clock::time_point now) {
    Request r;
    r.move = was != at;
    r.resize = wasSize != size;
    // What the form takes from the window is no request. Anything else is, even where Qt has the
    // window so already: that can be a stale answer, with the answer to a request since replaced
    // still to come.
    if (shown && (r.move || !following_)) placesAsked_.Asked(at, was, now);
    if (shown && (r.resize || !following_)) sizesAsked_.Asked(size, wasSize, now);
    // Hidden, the window is moved by its frame's corner, which only a move keeps.
    r.together = shown && r.move && r.resize;
    return r;
}

void WindowPlacement::ProgramShowed(bool shown, Clock::time_point now) {
    shownOrHiddenAt_ = now;
    lastAskedShown_ = shown;
}

bool WindowPlacement::WithinFramingTime(Clock::time_point now) const {
    return Within(shownOrHiddenAt_, kFramingMs, now);
}

bool WindowPlacement::ManagerCatchingUp(bool ownsShownWindows, const ServerAsk& managerRunning,
                                        const ServerAsk& managerHolds, Clock::time_point now) const {
    return WithinFramingTime(now) && ownsShownWindows && managerRunning() && managerHolds() != lastAskedShown_;
}

WindowPlacement::Report WindowPlacement::Moved(const QPoint& reported, const QPoint& formAt, bool serverToAsk,
                                               Clock::time_point now) {
    if (placesAsked_.AnswersReplacedRequest(reported, now)) return Report::Stale;
    if (reported == formAt) return Report::AsTheFormHasIt;
    if (!serverToAsk) return Report::Follow;
    if (!askingTheServer_) {
        askingTheServer_ = true;
        placeReportedAt_ = now;
        reportedWhileFraming_ = lastAskedShown_ && WithinFramingTime(now);
    }
    return Report::AskTheServer;
}

WindowPlacement::Report WindowPlacement::Resized(const QSize& reported, const QSize& formSize, Clock::time_point now) {
    if (sizesAsked_.AnswersReplacedRequest(reported, now)) return Report::Stale;
    if (reported == formSize) return Report::AsTheFormHasIt;
    return Report::Follow;
}

bool WindowPlacement::FloatInstead(const QSize& imposed, const QSize& formSize, Clock::time_point now) {
    if (formSize.width() <= imposed.width() && formSize.height() <= imposed.height()) {
        floatRefused_ = false;
        // An ask not yet carried out is taken back, and was never put to the window manager.
        if (floatAsked_) floatAskedAt_.reset();
        floatAsked_ = false;
        return false;
    }
    if (Within(floatAskedAt_, kFloatAnswerMs, now)) floatRefused_ = true;
    if (floatRefused_) return false;
    floatAskedAt_ = now;
    floatAsked_ = true;
    // The tile's place came with its size; taken anew, a place the manager reports for the
    // window is looked at as for any window just shown (ServerSays).
    sizeImposedAt_.reset();
    return true;
}

WindowPlacement::ServerAnswer WindowPlacement::ServerSays(bool exposed, const ServerAsk& managerRunning,
                                                          const ServerAsk& managerHolds,
                                                          const std::function<std::optional<QPoint>()>& onServer,
                                                          const QPoint& qtAt, const QPoint& formAt,
                                                          Clock::time_point now) {
    ServerAnswer answer;
    const bool taken = exposed && (!managerRunning() || managerHolds());
    if (!taken && Within(placeReportedAt_, kFramingMs, now)) {
        answer.keepLooking = true;
        return answer;
    }
    askingTheServer_ = false;
    answer.at = onServer().value_or(qtAt);
    // A window the program has just shown and placed stands where the program put it: a window
    // manager framing it can leave it at its frame's first corner. One that gave it a size of its
    // own meanwhile (a tile) gave it its place too.
    const bool placedByManager = !reportedWhileFraming_ || Within(sizeImposedAt_, kFramingMs, now);
    if (answer.at != formAt && placedByManager) answer.follow = answer.at;
    return answer;
}

WindowPlacement::Exposure WindowPlacement::Look(bool exposed, const ServerAsk& managerRunning,
                                                const ServerAsk& managerHolds, Clock::time_point now) const {
    const bool taken =
        !managerRunning() || managerHolds() || now - watchedSince_ > std::chrono::milliseconds(kLongestExposeWaitMs);
    return exposed && taken ? Exposure::Exposed : Exposure::MapAgain;
}

}  // namespace qt
