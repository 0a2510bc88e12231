/*
 * Builds the vertex and index lists of the basic shapes. Each builder passes its positions twice,
 * since the second copy serves as the normals and keeps the original shape when an entity later
 * moves the first. The scale is only stored, so the vertices stay in unscaled units.
 */
#include "world/mesh.h"

Mesh Mesh::cube(bool wireframe, Color color, Vec3 scale) {
    // clang-format off
    const std::vector<Vec3> positions{
        {1,  1, -1}, {-1, 1, -1}, {-1, -1, -1}, { 1, -1, -1},
        {1, -1,  1}, { 1, 1,  1}, {-1,  1,  1}, {-1, -1,  1},
    };
    // Each face is two triangles that share a diagonal: z = -1 is split along the edge from corner
    // 0 to corner 2.
    const std::vector<std::uint16_t> indices{
        0, 1, 2,   2, 3, 0, // z = -1
        0, 3, 4,   4, 5, 0, // x = +1
        0, 5, 6,   6, 1, 0, // y = +1
        1, 6, 7,   7, 2, 1, // x = -1
        7, 4, 3,   3, 2, 7, // y = -1
        4, 7, 6,   6, 5, 4, // z = +1
    };
    // clang-format on
    return {positions, positions, indices, color, scale, wireframe};
}

Mesh Mesh::octahedron(bool wireframe, Color color, Vec3 scale) {
    // clang-format off
    const std::vector<Vec3> positions{
        { 0,  1, 0},
        {-1,  0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1},
        { 0, -1, 0},
    };
    const std::vector<std::uint16_t> indices{
        0, 1, 3,   0, 3, 2,   0, 4, 1,   0, 2, 4, // around the top
        5, 3, 1,   5, 2, 3,   5, 4, 2,   5, 1, 4, // around the bottom
    };
    // clang-format on
    return {positions, positions, indices, color, scale, wireframe};
}

Mesh Mesh::tetrahedron(bool wireframe, Color color, Vec3 scale) {
    // clang-format off
    const std::vector<Vec3> positions{{1, 1, 1}, {-1, -1, 1}, {-1, 1, -1}, {1, -1, -1}};
    // Any three of the four corners form a face, so each line of indices leaves out one corner.
    const std::vector<std::uint16_t> indices{0, 1, 2,   0, 1, 3,   0, 2, 3,   1, 2, 3};
    // clang-format on
    return {positions, positions, indices, color, scale, wireframe};
}

Mesh Mesh::grid(GridPlane plane, bool wireframe, Color color, Vec3 scale) {
    constexpr std::size_t SIDE = 15;
    // For the square at point 0 this gives the triangles 0, 15, 1 and 16, 1, 15, which share the
    // diagonal from 1 to 15.
    constexpr std::size_t SQUARE[] = {0, SIDE, 1, SIDE + 1, 1, SIDE}; // from its first corner

    std::vector<Vec3> positions;
    std::vector<std::uint16_t> indices;
    positions.reserve(SIDE * SIDE);
    // An upper bound: 1350 indices are reserved, but only 14 x 14 squares of 6 are filled, which
    // makes 1176.
    indices.reserve(SIDE * SIDE * std::size(SQUARE));
    for (std::size_t row = 0; row < SIDE; ++row) {
        for (std::size_t column = 0; column < SIDE; ++column) {
            const auto across = static_cast<float>(column);
            const auto z = static_cast<float>(row);
            positions.push_back(plane == GridPlane::XZ ? Vec3(across, 0, z) : Vec3(0, across, z));
            // Points in the last row or column start no square, as its far corners would lie
            // outside the grid or wrap into the next row.
            if (row + 1 < SIDE && column + 1 < SIDE) {
                for (const std::size_t offset : SQUARE) {
                    // The largest index is 13 * 15 + 13 + 16 = 224, the last point, so the
                    // narrowing loses nothing.
                    indices.push_back(static_cast<std::uint16_t>(row * SIDE + column + offset));
                }
            }
        }
    }
    return {positions, positions, std::move(indices), color, scale, wireframe};
}
