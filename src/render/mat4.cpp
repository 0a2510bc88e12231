/*
 * Builds the identity, multiplies matrices row by column, and flattens them column by column for
 * OpenGL.
 */
#include "render/mat4.h"

Mat4 Mat4::identity() {
    return {{{
        {1, 0, 0, 0},
        {0, 1, 0, 0},
        {0, 0, 1, 0},
        {0, 0, 0, 1},
    }}};
}

Mat4 Mat4::operator*(const Mat4& right) const {
    const auto& a = rows;
    const auto& b = right.rows;
    Mat4 product{};
    for (std::size_t r = 0; r < 4; ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            product.rows[r][c] =
                a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c] + a[r][3] * b[3][c];
        }
    }
    return product;
}

std::array<float, 16> Mat4::column_major() const {
    std::array<float, 16> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The row index runs fastest: entry 7 is row 3, column 1, and a translation lands in
        // entries 12 to 14.
        entries[i] = rows[i % 4][i / 4];
    }
    return entries;
}
