/*
 * Folds events into a held and a pressed flag for each key, and derives both players' directions
 * from the held ones. A poll clears the pressed flags first, so a press lasts until the next poll
 * or the key's release.
 */
#include "app/input_state.h"

namespace {

// Both arguments run from -1 to 1. Upward 1 and forward 1 read COMPASS[0][2], which is UpToward.
Direction direction_of(int upward, int forward) {
    using enum Direction;
    // clang-format off
    constexpr Direction COMPASS[3][3] = {
        {UpAway,   Up,      UpToward},
        {Away,     Neutral, Toward},
        {DownAway, Down,    DownToward},
    };
    // clang-format on
    return COMPASS[1 - upward][1 + forward];
}

} // namespace

void InputState::poll_events(Window* window) {
    for (KeyState& state : keys) {
        state.pressed = false;
    }
    if (!window) {
        return;
    }
    while (const auto event = window->events().take()) {
        handle(*event);
    }
}

void InputState::handle(const Event& event) {
    if (std::holds_alternative<ClosedEvent>(event)) {
        closed = true;
        return;
    }
    const auto [slot, down] = std::get<KeyEvent>(event);
    KeyState& state = keys[static_cast<std::size_t>(slot)];
    if (down != state.held) { // an auto-repeat changes nothing
        state.pressed = down;
        state.held = down;
    }
}

int InputState::axis(KeySlot positive, KeySlot negative) const {
    return int{key(positive).held} - int{key(negative).held};
}

bool InputState::quit_requested() const {
    return closed || key(KeySlot::Escape).pressed;
}

Directions InputState::directions() const {
    using enum KeySlot;
    // Player 2's forward key is Left where player 1's is D, so one table serves both.
    return {direction_of(axis(W, S), axis(D, A)), direction_of(axis(Up, Down), axis(Left, Right))};
}
