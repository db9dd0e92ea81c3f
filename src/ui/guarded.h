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

}  // namespace ui
