/*
 * Sends real key strokes to an open window through the desktop and waits until the input state
 * shows each key held and then released.
 */
#include "app/game_window.h"
#include "app/input_state.h"
#include "play/desktop.h"

#include <gtest/gtest.h>

namespace {

TEST(Window, ReportsEachKeyGoingDownAndComingUp) {
    using enum KeySlot;
    // clang-format off
    const std::pair<const char*, KeySlot> keys[KEY_COUNT] = {
        {"Escape", Escape}, {"BackSpace", Backspace},
        {"j", J}, {"g", G}, {"u", U}, {"t", T}, {"y", Y}, {"h", H},
        {"w", W}, {"s", S}, {"a", A}, {"d", D},
        {"Up", Up}, {"Down", Down}, {"Left", Left}, {"Right", Right},
    };
    // clang-format on
    const GameWindow game_window = GameWindow::open("keys", 320, 240);
    // Waits until the window is visible and active, since key strokes go to whichever window has
    // the focus.
    run("xdotool search --sync --onlyvisible --name '^keys$' windowactivate --sync");

    InputState input;
    const auto becomes = [&](KeySlot slot, bool held) {
        return eventually([&] {
            // Polls on each attempt, because the events take a while to arrive.
            input.poll_events(game_window.window.get());
            return input.key(slot).held == held;
        });
    };
    for (const auto& [name, slot] : keys) {
        {
            // The key is held for the length of this block; the check after it expects the
            // release.
            const HeldKey key(name);
            ASSERT_TRUE(becomes(slot, true)) << name;
        }
        ASSERT_TRUE(becomes(slot, false)) << name;
    }
}

} // namespace
