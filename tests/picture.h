// Pixels read back from OpenGL or from the screen.
#pragma once

#include "world/mesh.h"

#include <vector>

struct Pixel {
    int x;
    int y; // from the bottom
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color> colors; // row by row, from the bottom

    std::vector<Pixel> pixels_of(Color wanted) const {
        std::vector<Pixel> found;
        for (int i = 0; const Color color : colors) {
            if (color.red == wanted.red && color.green == wanted.green &&
                color.blue == wanted.blue) {
                found.push_back({i % width, i / width});
            }
            ++i;
        }
        return found;
    }
};
