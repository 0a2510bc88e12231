/*
 * Turns the time between `start` and `end` into the step for the next frame.
 */
#include "app/frame_timer.h"

#include "platform/fatal.h"

#include <thread>

namespace {

using std::chrono::microseconds;

constexpr microseconds SLEEP{1000};
constexpr float TICK_US = 8333.0f;

// With clock ticks finer than a microsecond, the conversion can only shrink the count.
static_assert(std::ratio_less_v<FrameTimer::Clock::period, std::micro> &&
                  sizeof(FrameTimer::Clock::rep) <= sizeof(std::int64_t),
              "any span of the clock must fit in 64-bit microseconds");

} // namespace

void FrameTimer::start() {
    frame_start = Clock::now();
}

void FrameTimer::end() {
    measure(Clock::now());
    std::this_thread::sleep_for(SLEEP);
}

void FrameTimer::measure(Clock::time_point now) {
    if (!frame_start) {
        fatal("the frame timer was ended without being started");
    }
    // The sleep is still to come, so it counts at its nominal length.
    frame_us = (std::chrono::duration_cast<microseconds>(now - *frame_start) + SLEEP).count();
    // For example, 7333 microseconds of work and the 1000 of sleep make 8333, a `dt` of 1.0.
    dt = static_cast<float>(frame_us) / TICK_US;
}
