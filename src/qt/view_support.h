#pragma once
// What the views of the windowed controls share: the model's text as Qt's, and program code
// run from a widget's signal.
#include <QString>
#include <string>
#include <utility>

#include "qt/form_window.h"

namespace qt {

inline QString QText(const std::string& s) { return QString::fromStdString(s); }

// Runs program code from a widget's signal.
template <class F>
void RunFromWidget(FormWindow& w, F&& f) {
    w.Guarded(std::forward<F>(f));
}

}  // namespace qt
