/*
 * Remembers a request until open boxes have unwound and a way out is set.
 */
#include "main/end_request.h"

#include <utility>

namespace program {

void EndRequest::Ask() {
    asked_ = true;
    if (boxes_.answerOpen() || waitingForBoxes_) {
        // A repeated request still answers open boxes, but the flag already set keeps a second
        // callback from being queued.
        if (std::exchange(waitingForBoxes_, true)) return;
        boxes_.whenUnwound([this] {
            waitingForBoxes_ = false;
            TakeWayOut();
        });
        return;
    }
    TakeWayOut();
}

void EndRequest::SetWayOut(std::function<void()> wayOut) {
    wayOut_ = std::move(wayOut);
    if (asked_ && !waitingForBoxes_) TakeWayOut();
}

void EndRequest::TakeWayOut() {
    if (wayOut_) wayOut_();
}

}  // namespace program
