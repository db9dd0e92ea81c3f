#pragma once
// Helpers of the presenter's steps. A step that meets a control element that does not
// exist (or a size the ui layer refuses) is skipped and the next step runs, so one bad
// record or a panel not built yet never stops the rest of the sentence from showing.
#include "ui/control_array.h"
#include "ui/guarded.h"

namespace presenter {

using ui::Guarded;
using ui::Room;

// Element i of an array, or nullptr when it is not loaded.
template <class T>
T* At(const ui::ControlArray<T>& array, int i) {
    return array.Exists(i) ? &array[i] : nullptr;
}

}  // namespace presenter
