#pragma once
// The time source shared by the event loop and the platform stand-ins.
// Headless tests drive a ManualClock; the real program reads the steady clock.
#include <chrono>
#include <cstdint>

namespace base {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary, fixed origin.
    virtual std::int64_t NowMs() const = 0;
};

class ManualClock final : public Clock {
public:
    std::int64_t NowMs() const override { return now_; }
    void Set(std::int64_t ms) { now_ = ms; }
    void Advance(std::int64_t ms) { now_ += ms; }

private:
    std::int64_t now_ = 0;
};

class SteadyClock final : public Clock {
public:
    std::int64_t NowMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now() - origin_).count();
    }

private:
    std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

}  // namespace base
