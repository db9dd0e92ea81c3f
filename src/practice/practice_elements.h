#pragma once
// The shared arrays' elements of the practice panels (word ordering, translation practice).
// Also reached from app, fonts, layout, modes, presenter.
#include "app/shared_arrays.h"

namespace practice {

class PracticeElements : public app::SharedArrays {
public:
    explicit PracticeElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // Word ordering's Chinese line and its cover, the marker over the slot in turn.
    static constexpr int kOrderChineseLabel = 120, kOrderChineseCoverLabel = 121,
                         kOrderSlotMarker = 68;  // Label1
    ui::Label& OrderChineseLabel() const { return Label1[kOrderChineseLabel]; }
    ui::Label& OrderChineseCoverLabel() const { return Label1[kOrderChineseCoverLabel]; }
    ui::Label& OrderSlotMarker() const { return Label1[kOrderSlotMarker]; }
    // Translation practice's cover of a Chinese line it points at.
    static constexpr int kClickChineseCoverLabel = 122;  // Label1
    ui::Label& ClickChineseCoverLabel() const { return Label1[kClickChineseCoverLabel]; }
};

}  // namespace practice
