// The GLSL of the two pipelines: place each vertex by one matrix, paint each pixel one colour.
#pragma once

#include "platform/gl/program.h"

// clang-format off
inline constexpr std::string_view FILLED_VERTEX_SHADER =
    "\n"
    "                    #version 150\n"
    "\n"
    "                    in vec3 position;\n"
    "\n"
    "                    uniform mat4 matrix;\n"
    "\n"
    "                    void main() {\n"
    "                        gl_Position = matrix * vec4(position, 1.0);\n"
    "                    }\n"
    "        \t\t";

// Differs from the filled vertex shader in white space alone; the lines come from the pipeline's
// polygon mode. The names position and matrix must match those that Renderer and FrameTarget pass.
// The w of 1.0 lets the matrix's translation column take effect.
inline constexpr std::string_view WIREFRAME_VERTEX_SHADER =
    "\n"
    "        \t\t    #version 150\n"
    "\n"
    "        \t\t    in vec3 position;\n"
    "\n"
    "        \t\t    uniform mat4 matrix;\n"
    "\n"
    "        \t\t    void main() {\n"
    "        \t\t        gl_Position = matrix * vec4(position, 1.0);\n"
    "        \t\t    }\n"
    "        \t\t";

// No normal is read, so a mesh gets one flat colour without shading, at full alpha.
inline constexpr std::string_view FRAGMENT_SHADER =
    "\n"
    "        \t\t    #version 150\n"
    "\n"
    "        \t\t    out vec4 color;\n"
    "\n"
    "        \t\t    uniform vec3 regular_color;\n"
    "\n"
    "        \t\t    void main() {\n"
    "        \t\t        color = vec4(regular_color, 1.0);\n"
    "        \t\t    }\n"
    "        \t\t";
// clang-format on

inline constexpr ShaderSource FILLED_SHADER_SOURCE{FILLED_VERTEX_SHADER, FRAGMENT_SHADER};
// Shares the fragment shader, so a mesh's colour does not depend on its pipeline.
inline constexpr ShaderSource WIREFRAME_SHADER_SOURCE{WIREFRAME_VERTEX_SHADER, FRAGMENT_SHADER};
