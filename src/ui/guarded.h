#pragma once
// Runs one step of a layout or a window change; a step the windowing layer refuses
// (a control not loaded, a size out of range) is skipped so the following steps still run.
#include "ui/error.h"

namespace ui {

template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const Error&) {
    }
}

// A size computed from the room left in a window or panel never goes below zero.
inline double Room(double v) { return v > 0 ? v : 0; }

}  // namespace ui
