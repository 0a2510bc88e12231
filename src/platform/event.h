// What the window tells the game: that it was closed, or that one of the game's keys moved.
#pragma once

#include <cstddef>
#include <variant>

// A key goes by what the active keyboard layout calls it, not by where it lies.
enum class KeySlot { Escape, Backspace, J, G, U, T, Y, H, W, S, A, D, Up, Down, Left, Right };

inline constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(KeySlot::Right) + 1;

struct ClosedEvent {};

struct KeyEvent {
    KeySlot key;
    bool down; // auto-repeats count as going down
};

using Event = std::variant<ClosedEvent, KeyEvent>;
