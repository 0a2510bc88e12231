// The two sides of the duel, which mirror each other across x = 0.
#pragma once

#include "world/mesh.h"

#include <cstdint>

// 0 is player 1, red, on the left; 1 is player 2, blue, on the right.
using Team = std::uint8_t;

// How far from the centre a side's flag or tower stands, and its projectiles start.
inline constexpr float LAUNCHER_DISTANCE = 2.0f;

// How far from the centre a duelist stands, and how near to that a shot must come to strike it.
inline constexpr float DUELIST_DISTANCE = 3.0f;
inline constexpr float HIT_REACH = 0.1f;

constexpr Team opponent(Team team) {
    return team == 0 ? 1 : 0;
}

constexpr Color team_color(Team team) {
    return team == 0 ? RED : BLUE;
}

// The sign of x that points at the opponent.
constexpr float facing(Team team) {
    return team == 0 ? 1.0f : -1.0f;
}

// A point in the plane of the duel, `distance` from the centre on the team's own side.
constexpr Vec3 on_side(Team team, float distance, float height) {
    constexpr float DUEL_Z = 5.0f;
    return {-facing(team) * distance, height, DUEL_Z};
}
