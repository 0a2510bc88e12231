// What a player asks of their duelist in one frame. Away and toward are relative to the opponent.
#pragma once

#include <array>
#include <cstdint>

enum class Direction : std::uint8_t {
    Neutral,
    Up,
    UpAway,
    UpToward,
    Down,
    DownAway,
    DownToward,
    Away,
    Toward,
};

// Player 1's direction, then player 2's.
using Directions = std::array<Direction, 2>;
