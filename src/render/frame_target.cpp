/*
 * Carries one picture at a time from clearing to presentation. Opening a frame fixes the product
 * of projection and view, each draw multiplies its model matrix into that, and presenting finishes
 * the frame and leaves the slot empty. An occupied slot is what marks a frame as open, so begin,
 * draw and present must follow in that order.
 */
#include "render/frame_target.h"

#include "platform/fatal.h"
#include "render/transform.h"

#include <exception>

namespace {

constexpr std::array<float, 4> BACKGROUND{0.0f, 0.0f, 0.0f, 0.0f};
constexpr float FARTHEST_DEPTH = 1.0f;

} // namespace

FrameTarget::~FrameTarget() noexcept(false) {
    release_frame();
}

void FrameTarget::begin(const Mat4& view) {
    release_frame();
    gl::Frame& frame = open_frame.emplace(window.gl_context);
    frame.clear(BACKGROUND, FARTHEST_DEPTH);

    const auto [width, height] = frame.size();
    // Height over width, as the projection wants it: 800 by 600 gives 0.75.
    const float aspect = static_cast<float>(height) / static_cast<float>(width);
    view_projection = projection_matrix(aspect) * view;
}

void FrameTarget::draw_buffers(const Pipeline& pipeline, const gl::VertexBuffer& positions,
                               const gl::VertexBuffer& normals, const gl::IndexBuffer& indices,
                               const Mat4& model, gl::Float3 color) {
    if (!open_frame) {
        return;
    }
    const Mat4 matrix = view_projection * model;
    open_frame->draw({&positions, &normals}, indices, pipeline.program(),
                     {{"matrix", matrix.column_major()}, {"regular_color", color}},
                     pipeline.render_settings());
}

void FrameTarget::present() {
    std::optional<gl::Frame> frame = std::exchange(open_frame, std::nullopt);
    if (!frame) {
        fatal("there is no open frame to present");
    }
    std::move(*frame).finish();
}

// Abandoning a frame is a failure, unless it is a failure that makes us abandon it.
void FrameTarget::release_frame() {
    // Emptied before the test, so one abandoned frame cannot be reported twice.
    if (std::exchange(open_frame, std::nullopt) && std::uncaught_exceptions() == 0) {
        fatal("a frame must be presented before another is opened or the renderer is destroyed");
    }
}
