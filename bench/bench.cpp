// Measures what a frame and a world step cost, and whether memory grows. Run by scripts/bench.
#include "app/frame_loop.h"
#include "app/frame_timer.h"
#include "platform/fatal.h"
#include "world/team_signals.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <unistd.h>

namespace {

// Keeps fractions of a microsecond by converting to a double. The steady clock cannot jump back in
// the middle of the work.
double microseconds_for(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto span = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::micro>(span).count();
}

// Sorts its own copy, so the caller's samples keep their order. An even count gives the upper of
// the two middle values: 800 samples give the one at index 400. There must be at least one sample.
double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

long resident_kib() {
    long total_pages = 0;
    long resident_pages = 0;
    if (!(std::ifstream("/proc/self/statm") >> total_pages >> resident_pages)) {
        fatal("cannot read the resident memory");
    }
    // With pages of 4096 bytes, 300 resident pages give 300 * 4096 / 1024 = 1200 KiB.
    return resident_pages * sysconf(_SC_PAGESIZE) / 1024;
}

// The game in a window, playing the same round over and over at one tick a frame: red jumps and
// stuns blue, then fires and shatters it, and the duel restarts.
class ScriptedGame {
public:
    static constexpr int ROUND_FRAMES = 800;

    explicit ScriptedGame(std::uint32_t side) : window(GameWindow::open("bench", side, side)) {
        // The cost of a frame depends on its pixels, so a window of another size would make the
        // figures incomparable.
        const PixelSize size = window.window->drawable_size();
        if (size.width != side || size.height != side) {
            fatal("the desktop is too small for the benchmark's window");
        }
    }

    void play() {
        const int tick = frames++ % ROUND_FRAMES;
        // This must come before the scripted keys, because polling clears every pressed flag.
        input.poll_events(window.window.get());
        // Each scripted key gets an event in every frame: down at its own tick and up at the
        // others. It is therefore pressed for one frame, and the further ups change nothing.
        input.handle(KeyEvent{KeySlot::Backspace, tick == 0});
        input.handle(KeyEvent{KeySlot::W, tick == 450});
        input.handle(KeyEvent{KeySlot::D, tick == 600});
        // A fixed step of one tick keeps the rounds alike, however long the frames really take.
        g_frame_timer.dt = 1.0f;
        play_frame(input, world, renderer);
    }

    void clear_and_swap() {
        renderer.begin_frame();
        renderer.end_frame();
    }

private:
    GameWindow window;
    Renderer renderer{window};
    InputState input;
    std::unique_ptr<World> world = start_duel();
    int frames = 0;
};

void measure_frames() {
    ScriptedGame game(3000);
    std::vector<double> bare;
    std::vector<double> full;
    std::vector<double> ratios;
    // Each bare frame is timed right before a full one, so that a slow spell of the machine weighs
    // on both sides of their ratio. The 800 pairs cover every tick of one round.
    for (int pair = 0; pair < ScriptedGame::ROUND_FRAMES; ++pair) {
        bare.push_back(microseconds_for([&] { game.clear_and_swap(); }));
        full.push_back(microseconds_for([&] { game.play(); }));
        ratios.push_back(full.back() / bare.back());
    }
    std::printf("frame at 3000 x 3000: %.1f ms (goal: under 24, where a shot can be missed); "
                "bare clear and swap: %.1f ms, ratio %.2f\n",
                median(full) / 1000, median(bare) / 1000, median(ratios));
}

// Both flags wave, the floor quakes, and both duelists have been struck in the middle of a catch.
void measure_busiest_step() {
    constexpr double TICK_US = 8333;
    constexpr Directions CATCHING{Direction::Away, Direction::Away};
    g_frame_timer.dt = 1.0f;
    std::vector<double> steps;
    for (int round = 0; round < 100; ++round) {
        const std::unique_ptr<World> world = start_duel();
        // Set after `start_duel`, which clears the signals.
        g_team_signals = {{{.quaking = true, .shot_x = 3.0f}, {.shot_x = -3.0f}}};
        // The first update of each round goes untimed.
        world->update(CATCHING);
        for (int tick = 0; tick < 70; ++tick) {
            steps.push_back(microseconds_for([&] { world->update(CATCHING); }));
        }
    }
    std::printf("busiest world step: %.1f us, %.2f%% of a tick (goal: under 1%%)\n", median(steps),
                100 * median(steps) / TICK_US);
}

void measure_memory() {
    ScriptedGame game(200);
    const auto resident_after = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            game.play();
        }
        return resident_kib();
    };
    // The first five rounds, 4000 frames, let start-up allocations settle. Another 100,000 frames
    // are exactly 125 rounds, so both readings fall at the end of a round.
    const long warm = resident_after(5 * ScriptedGame::ROUND_FRAMES);
    std::printf("resident memory over 100,000 frames: %+ld KiB (goal: under 1024)\n",
                resident_after(100'000) - warm);
}

} // namespace

int main() {
    return run_program([] {
        measure_frames();
        measure_busiest_step();
        measure_memory();
    });
}
