// The vector of positions, speeds, scales and rotations. y is up.
#pragma once

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}

    constexpr void operator+=(Vec3 v) { *this = {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
};

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
