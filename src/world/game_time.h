// The addition for clocks that run as long as a world lives.
#pragma once

#include <limits>

inline constexpr float F32_MAX = std::numeric_limits<float>::max();

// t + dt, but starting over where the sum would overflow.
constexpr float wrapping_add_time(float t, float dt) {
    return dt < F32_MAX - t ? t + dt : (t - F32_MAX) + dt;
}
