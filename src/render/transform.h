// The three steps from a mesh's own coordinates to the screen: model, view and projection.
#pragma once

#include "render/mat4.h"
#include "world/vec3.h"

// An object's own axes, in world coordinates.
struct Axes {
    Vec3 right;
    Vec3 up;
    Vec3 forward;
};

// The rows of Rz * Ry * Rx, for Euler angles in turns.
Axes axes_of(Vec3 rotation);

// Scales, then rotates, then moves.
Mat4 model_matrix(Vec3 position, Vec3 rotation, Vec3 scale);

// Into the space of a camera: x to the right of the screen, y up, z away from the viewer.
Mat4 view_matrix(Vec3 position, Vec3 rotation);

// For a picture whose height is `aspect` times its width.
Mat4 projection_matrix(float aspect);
