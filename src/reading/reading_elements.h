#pragma once
// The named elements of the main window's shared arrays (app/shared_arrays.h) that belong to
// the reading modes: their numbers and accessors, reached as `m.readingElements.Name()` or
// `reading::ReadingElements::kName`. Names and indices are the program's own.
#include "app/shared_arrays.h"

namespace reading {

class ReadingElements : public app::SharedArrays {
public:
    explicit ReadingElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    static constexpr int kMiniTitleLabel = 77;  // Label1
    ui::Label& MiniTitleLabel() const { return Label1[kMiniTitleLabel]; }
};

}  // namespace reading
