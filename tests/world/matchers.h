// Matchers for vectors and colours.
#pragma once

#include "world/mesh.h"

#include <gmock/gmock.h>

#include <ostream>

// Compares exactly, so it suits only values that come out without rounding differences.
inline auto is(float x, float y, float z) {
    return testing::FieldsAre(x, y, z);
}

inline auto is(Color color) {
    return testing::FieldsAre(color.red, color.green, color.blue);
}

// The tolerance applies to each component separately, not to the distance.
inline auto is_near(float x, float y, float z, float tolerance = 1e-6f) {
    using testing::FloatNear;
    return testing::FieldsAre(FloatNear(x, tolerance), FloatNear(y, tolerance),
                              FloatNear(z, tolerance));
}

// Lets GoogleTest print readable vectors when a match fails.
inline std::ostream& operator<<(std::ostream& out, Vec3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
