/*
 * Checks the timer's arithmetic against invented clock readings, its sleep against the real clock,
 * and its refusal to end a frame that was not started.
 */
#include "app/frame_timer.h"

#include "platform/ending.h"

namespace {

using namespace std::chrono_literals;

TEST(FrameTimer, TheTimeStepIsTheFramesWholeMicrosecondsPlusTheSleep) {
    const struct {
        std::chrono::nanoseconds span;
        std::int64_t frame_us;
        float dt;
    } frames[] = {
        {0ns, 1000, 1000.0f / 8333.0f},
        {7333us, 8333, 1.0f},
        {7333us + 999ns, 8333, 1.0f},
        {998'960us, 999'960, 120.0f},
    };
    const auto start = FrameTimer::Clock::now();
    // Setting the start by hand lets each span be measured without waiting.
    FrameTimer timer{.frame_start = start};
    for (const auto& frame : frames) {
        // The sleep adds 1000 microseconds and a step is 8333 of them: 7333 + 1000 gives a dt of
        // exactly 1. The extra 999 nanoseconds are dropped, not rounded up.
        timer.measure(start + frame.span);
        EXPECT_EQ(timer.frame_us, frame.frame_us);
        EXPECT_EQ(timer.dt, frame.dt);
    }
}

TEST(FrameTimer, EveryFrameEndsWithAMillisecondOfSleep) {
    const auto start = FrameTimer::Clock::now();
    FrameTimer timer;
    for (int frame = 0; frame < 50; ++frame) {
        timer.start();
        timer.end();
    }
    // Fifty sleeps of a millisecond should take 50 ms; the bound leaves a tenth of that as slack.
    EXPECT_GE(FrameTimer::Clock::now() - start, 45ms); // Windows may wake a sleeper a little early
}

TEST(FrameTimer, EndingAFrameThatNeverStartedIsFatal) {
    EXPECT_THAT(ending_of([] { FrameTimer().end(); }), is_fatal("without being started"));
}

} // namespace
