#pragma once
// How the model's answers to a box's own edit reach the box's widget.
#include <QMetaObject>
#include <QObject>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/types.h"

namespace qt {

// A text box's own edit (a key, a paste, a drop, an input method's commit) goes into the model
// from inside Qt's handling of it, and the model's handlers may answer at once: rewrite the
// box's text, move its caret. Those answers reach the widget once Qt is done with the edit:
// its text set meanwhile would change the document under the paste still running.
class AnswersAfterEdit {
public:
    // Runs `f`, the edit going into the model.
    template <class F>
    void FromWidget(F&& f) {
        struct Depth {
            int& depth;
            explicit Depth(int& d) : depth(++d) {}
            ~Depth() { --depth; }
        } inEdit(depth_);  // ends with the edit, whichever way it leaves
        f();
    }
    // Whether `p` waits for the edit to end; `apply` then runs for each waiting property.
    bool Defers(QObject* widget, ui::Prop p, std::function<void(ui::Prop)> apply) {
        if (depth_ == 0) return false;
        if (std::find(due_.begin(), due_.end(), p) == due_.end()) due_.push_back(p);
        if (due_.size() == 1) {
            QMetaObject::invokeMethod(
                widget,
                [this, alive = std::weak_ptr<bool>(alive_), apply = std::move(apply)] {
                    if (alive.expired()) return;
                    for (ui::Prop due : std::exchange(due_, {})) apply(due);
                },
                Qt::QueuedConnection);
        }
        return true;
    }

private:
    int depth_ = 0;
    std::vector<ui::Prop> due_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qt
