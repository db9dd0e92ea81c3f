#pragma once
// A request from outside to end the program (a signal, the desktop session ending), taken
// the program's own way out without waiting for the learner: a message box or dialog open is
// answered by its default and those after it at once, and the way out runs once the handler
// that opened the box has had its answer and returned, or at once when no box was open. A
// request made before the main window is up takes the way out as soon as it is there.
#include <functional>
#include <utility>

namespace program {

class EndRequest {
public:
    // What the front end does for it (qt::Application's AnswerOpenBoxes and WhenUnwound).
    struct Boxes {
        // Answers every box open by its default, and those opened later at once; whether any
        // was open.
        std::function<bool()> answerOpen;
        // Runs its argument once no box's loop runs any more.
        std::function<void(std::function<void()>)> whenUnwound;
    };

    explicit EndRequest(Boxes boxes) : boxes_(std::move(boxes)) {}
    EndRequest(const EndRequest&) = delete;
    EndRequest& operator=(const EndRequest&) = delete;

    void Ask();
    // The way out requests take from now on; a request made before takes it now.
    void SetWayOut(std::function<void()> wayOut);
    bool Asked() const { return asked_; }

private:
    void TakeWayOut();

    Boxes boxes_;
    std::function<void()> wayOut_;
    bool asked_ = false;
    bool waitingForBoxes_ = false;
};

}  // namespace program
