// Trigonometry in radians, taken in double precision and rounded once: the single-precision
// functions differ in their last bit from one C library to the next.
#pragma once

#include <cmath>

inline float sine(float angle) {
    return static_cast<float>(std::sin(static_cast<double>(angle)));
}

inline float cosine(float angle) {
    return static_cast<float>(std::cos(static_cast<double>(angle)));
}

inline float tangent(float angle) {
    return static_cast<float>(std::tan(static_cast<double>(angle)));
}
