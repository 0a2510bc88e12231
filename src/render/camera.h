// The viewpoint. Six keys fly it along its own axes; it never turns.
#pragma once

#include "world/vec3.h"

class InputState;

struct Camera {
    Vec3 position;
    Vec3 rotation; // Euler angles in turns

    void reset();
    void update(const InputState& input);
};

inline Camera g_camera;
