#pragma once
// The study window of StudyWindow on a screen of a chosen size, taskbar and DPI.
//
//   testing_support::StudyWindow w(5, layout_test::Screen(1600, 900, 30, 96));
//   w.m.layout.MaxCommand_Click();
#include <functional>

#include "support/study_window.h"

namespace layout_test {

inline std::function<void(ui::HeadlessServices&)> Screen(int widthPx, int heightPx, int taskbarPx, int dpi) {
    return [=](ui::HeadlessServices& d) {
        d.screenWidthPx = widthPx;
        d.screenHeightPx = heightPx;
        d.taskbarHeightPx = taskbarPx;
        d.dpi = dpi;
    };
}

}  // namespace layout_test
