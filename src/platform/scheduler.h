#pragma once
// How a service raises an event later on the program's own thread. The program passes
// the ui event loop's PostAt; tests pass a queue they run themselves. Services only ever
// call it from the thread that called them, so it need not be thread-safe.
#include <cstdint>
#include <functional>

namespace platform {

using Task = std::function<void()>;
using Scheduler = std::function<void(std::int64_t dueMs, Task task)>;

}  // namespace platform
