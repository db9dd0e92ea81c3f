#pragma once
// Today's date on the computer's own calendar.
#include "base/calendar.h"

namespace platform {

class Calendar {
public:
    virtual ~Calendar() = default;
    virtual base::Date Today() const = 0;
};

// The local date of the system clock.
class LocalCalendar final : public Calendar {
public:
    base::Date Today() const override;
};

}  // namespace platform
