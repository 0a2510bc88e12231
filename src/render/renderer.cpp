/*
 * Turns each request to draw a mesh into one draw call. The camera is read when a frame begins, so
 * moving it later does not affect that frame. Each draw picks a pipeline, builds fresh buffers
 * that live until it returns, and passes them to the frame target, which needs begin_frame first
 * and end_frame last.
 */
#include "render/renderer.h"

#include "render/camera.h"
#include "render/transform.h"

#include <tuple>

namespace {

std::span<const std::byte> bytes_of(std::span<const Vec3> vertices) {
    // The vertices go out as raw bytes, so the two types must agree in size.
    static_assert(sizeof(Vec3) == sizeof(gl::Float3));
    return std::as_bytes(vertices);
}

gl::Float3 intensities(Color color) {
    const auto intensity = [](std::uint8_t byte) { return static_cast<float>(byte) / 255.0f; };
    return {intensity(color.red), intensity(color.green), intensity(color.blue)};
}

} // namespace

Renderer::Renderer(const GameWindow& window) : window(window), target(window) {
    std::tie(filled_pipeline, wireframe_pipeline) = make_pipelines(window);
}

void Renderer::begin_frame() {
    target.begin(view_matrix(g_camera.position, g_camera.rotation));
}

void Renderer::draw_mesh(const Mesh& mesh, const Vec3& position, const Vec3& rotation) {
    const Pipeline& pipeline = mesh.wireframe ? *wireframe_pipeline : *filled_pipeline;
    const gl::VertexBuffer positions(window.gl_context, "position", bytes_of(mesh.positions));
    const gl::VertexBuffer normals(window.gl_context, "normal", bytes_of(mesh.normals));
    const gl::IndexBuffer indices(window.gl_context, mesh.indices);
    target.draw_buffers(pipeline, positions, normals, indices,
                        model_matrix(position, rotation, mesh.scale), intensities(mesh.color));
}

void Renderer::end_frame() {
    target.present();
}
