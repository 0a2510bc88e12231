// The picture being drawn, from its clearing to its presentation, and its view of the world.
#pragma once

#include "render/mat4.h"
#include "render/pipeline.h"

#include <optional>

class FrameTarget {
public:
    explicit FrameTarget(const GameWindow& window) : window(window) {}
    FrameTarget(const FrameTarget&) = delete;

    // Fatal in the middle of a frame. So keep a target out of the standard containers and smart
    // pointers, which would turn that into `std::terminate`.
    ~FrameTarget() noexcept(false);

    void begin(const Mat4& view);

    // Does nothing between frames.
    void draw_buffers(const Pipeline& pipeline, const gl::VertexBuffer& positions,
                      const gl::VertexBuffer& normals, const gl::IndexBuffer& indices,
                      const Mat4& model, gl::Float3 color);

    void present();

private:
    void release_frame();

    const GameWindow& window;
    std::optional<gl::Frame> open_frame;
    Mat4 view_projection = Mat4::identity();
};
