// A 4 x 4 matrix. Points are columns multiplied on the right, so in A * B it is B that acts first.
#pragma once

#include <array>

struct Mat4 {
    std::array<std::array<float, 4>, 4> rows;

    static Mat4 identity();
    Mat4 operator*(const Mat4& right) const;

    // The entries in the order in which OpenGL takes them.
    std::array<float, 16> column_major() const;
};
