/*
 * Turns the system clock into a local date; a failed conversion gives a default-constructed date.
 */
#include "platform/calendar.h"

#include <ctime>

namespace platform {

base::Date LocalCalendar::Today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace platform
