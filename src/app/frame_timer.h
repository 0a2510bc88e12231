// Measures each frame and turns its length into the time step of the next.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

struct FrameTimer {
    using Clock = std::chrono::steady_clock;

    std::optional<Clock::time_point> frame_start;
    std::int64_t frame_us = 0; // the last frame's length, its sleep included
    float dt = 0.0f;           // the same in ticks of 1/120 second; every rate is per tick

    void start();

    // Measures the frame, then sleeps a millisecond: the game's only pacing.
    void end();

    // Sets `frame_us` and `dt` for a frame whose work was done at `now`.
    void measure(Clock::time_point now);
};

inline FrameTimer g_frame_timer;
