// One picture in the window's back buffer: cleared, drawn into, and finished by a buffer swap.
#pragma once

#include "platform/gl/buffer.h"
#include "platform/gl/program.h"

#include <array>
#include <initializer_list>
#include <variant>

enum class DepthTest { Always, Less };
enum class PolygonMode { Fill, Line };

// The state that a draw sets. The defaults leave depth alone, as a fresh context does.
struct RenderSettings {
    DepthTest depth_test = DepthTest::Always;
    bool depth_write = false;
    std::array<float, 2> depth_range{0.0f, 1.0f};
    bool depth_clamp = false;
    PolygonMode polygon_mode = PolygonMode::Fill;
};

namespace gl {

using Float3 = std::array<float, 3>;
using Float4x4 = std::array<float, 16>; // column by column

struct Uniform {
    const char* name;
    std::variant<Float3, Float4x4> value;
};

class Frame {
public:
    explicit Frame(SharedContext shared_context);

    // The window's size when the frame was opened.
    PixelSize size() const { return pixels; }

    void clear(const std::array<float, 4>& color, float depth);
    void draw(std::initializer_list<const VertexBuffer*> vertices, const IndexBuffer& indices,
              const Program& program, std::initializer_list<Uniform> uniforms,
              const RenderSettings& settings);

    // Presents the picture, which uses the frame up.
    void finish() &&;

private:
    SharedContext context;
    PixelSize pixels;
};

} // namespace gl
