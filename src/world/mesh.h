// A single-coloured triangle mesh, and the four shapes from which everything on screen is made.
#pragma once

#include "world/vec3.h"

#include <cstdint>
#include <vector>

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color RED{255, 0, 0};
inline constexpr Color BLUE{0, 0, 255};
inline constexpr Color YELLOW{255, 255, 0};

// Reads better than `true` as a shape's first argument.
inline constexpr bool WIREFRAME = true;

enum class GridPlane { XZ, YZ };

struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;          // the positions as they were built
    std::vector<std::uint16_t> indices; // three to a triangle
    Color color;
    Vec3 scale; // applied before the entity's rotation
    bool wireframe = false;

    // These three reach from -1 to 1 on every axis.
    static Mesh cube(bool wireframe, Color color, Vec3 scale);
    static Mesh octahedron(bool wireframe, Color color, Vec3 scale);
    static Mesh tetrahedron(bool wireframe, Color color, Vec3 scale);

    // 15 x 15 points a unit apart, from the origin along the plane's two axes.
    static Mesh grid(GridPlane plane, bool wireframe, Color color, Vec3 scale);
};
