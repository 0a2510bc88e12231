// The game's picture of the keyboard, brought up to date once a frame.
#pragma once

#include "app/direction.h"
#include "platform/window.h"

#include <array>

struct KeyState {
    bool pressed = false; // went down in this frame's poll, and has not come up since
    bool held = false;
    bool spare = false;
};

class InputState {
public:
    // Starts a new frame and takes in the window's pending events, if there is a window.
    void poll_events(Window* window);
    void handle(const Event& event);

    const KeyState& key(KeySlot slot) const { return keys[static_cast<std::size_t>(slot)]; }

    // 1 or -1 while just one of two opposite keys is held; otherwise 0.
    int axis(KeySlot positive, KeySlot negative) const;

    bool quit_requested() const;
    Directions directions() const;

private:
    bool closed = false;
    std::array<KeyState, KEY_COUNT> keys;
};
