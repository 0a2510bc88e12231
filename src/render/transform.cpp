#include "render/transform.h"

#include "world/trigonometry.h"

#include <cmath>

namespace {

constexpr float RADIANS_PER_TURN = 6.2831855f;

// For a vertical field of view of 60 degrees, a near plane N = 0.1 and a far plane F = 1024.
constexpr float FOCAL_LENGTH = 1.7320509f;   // 1 / tan 30 degrees
constexpr float DEPTH_SCALE = 1.0001953f;    // (F + N) / (F - N)
constexpr float DEPTH_OFFSET = -0.20001954f; // -2 F N / (F - N)

float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 normalize(Vec3 v) {
    return v / std::sqrt(dot(v, v));
}

} // namespace

Axes axes_of(Vec3 rotation) {
    const Vec3 angle = rotation * RADIANS_PER_TURN;
    const auto [sx, sy, sz] = Vec3(sine(angle.x), sine(angle.y), sine(angle.z));
    const auto [cx, cy, cz] = Vec3(cosine(angle.x), cosine(angle.y), cosine(angle.z));

    // Regrouping a product of three would change its rounding.
    // clang-format off
    return {
        .right   = {cz * cy, sy * (sx * cz) - sz * cx, sx * sz + sy * (cx * cz)},
        .up      = {sz * cy, (sx * sy) * sz + cx * cz, (sy * cx) * sz - sx * cz},
        .forward = {-sy,     sx * cy,                  cx * cy},
    };
    // clang-format on
}

Mat4 model_matrix(Vec3 position, Vec3 rotation, Vec3 scale) {
    const auto [right, up, forward] = axes_of(rotation);
    // clang-format off
    const Mat4 moved{{{
        {1, 0, 0, position.x},
        {0, 1, 0, position.y},
        {0, 0, 1, position.z},
        {0, 0, 0, 1},
    }}};
    const Mat4 rotated{{{
        {right.x, up.x, forward.x, 0},
        {right.y, up.y, forward.y, 0},
        {right.z, up.z, forward.z, 0},
        {0,       0,    0,         1},
    }}};
    const Mat4 scaled{{{
        {scale.x, 0,       0,       0},
        {0,       scale.y, 0,       0},
        {0,       0,       scale.z, 0},
        {0,       0,       0,       1},
    }}};
    // clang-format on
    return moved * rotated * scaled;
}

Mat4 view_matrix(Vec3 position, Vec3 rotation) {
    const Axes axes = axes_of(rotation);
    const Vec3 forward = normalize(axes.forward);
    const Vec3 up = normalize(axes.up);
    const Vec3 right = normalize(cross(up, forward));
    // clang-format off
    return {{{
        {right.x,   right.y,   right.z,   -dot(right, position)},
        {up.x,      up.y,      up.z,      -dot(up, position)},
        {forward.x, forward.y, forward.z, -dot(forward, position)},
        {0,         0,         0,         1},
    }}};
    // clang-format on
}

Mat4 projection_matrix(float aspect) {
    // clang-format off
    return {{{
        {aspect * FOCAL_LENGTH, 0,            0,           0},
        {0,                     FOCAL_LENGTH, 0,           0},
        {0,                     0,            DEPTH_SCALE, DEPTH_OFFSET},
        {0,                     0,            1,           0},
    }}};
    // clang-format on
}
