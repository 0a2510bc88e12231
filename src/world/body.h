// Where an entity is and how it moves.
#pragma once

#include "world/vec3.h"

struct Body {
    Vec3 position;
    Vec3 rotation;         // Euler angles in turns: 1.0 is a full circle
    bool moving = false;   // whether the world applies the two velocities
    Vec3 velocity;         // units per tick
    Vec3 angular_velocity; // turns per tick
};

inline constexpr Body DEFAULT_BODY{};
