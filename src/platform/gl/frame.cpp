/*
 * Clears the back buffer, issues indexed draws and swaps the buffers, all through the shared
 * context. Each draw sets its own viewport, depth state, uniforms and attribute pointers, so the
 * order of draws does not leak these from one to the next. The window's size is read once, when
 * the frame is opened, and serves as the viewport of every draw. Errors are looked for after each
 * draw and after the swap.
 */
#include "platform/gl/frame.h"

#include "platform/gl/functions.h"

#include <algorithm>

namespace gl {
namespace {

// OpenGL keeps an error until it is asked for, so one raised by an earlier call, such as a clear,
// is reported under this operation's name.
void require_no_error(const Functions& api, const char* operation) {
    if (const GLenum error = api.get_error(); error != GL_NO_ERROR) {
        fatal(std::string("cannot ") + operation + ": OpenGL error " + std::to_string(error));
    }
}

// OpenGL writes no depth while the depth test is disabled. A draw that writes depth therefore
// needs the test enabled, even if every fragment passes it.
bool uses_depth(const RenderSettings& settings) {
    return settings.depth_test != DepthTest::Always || settings.depth_write;
}

void apply(const Functions& api, const RenderSettings& settings) {
    (uses_depth(settings) ? api.enable : api.disable)(GL_DEPTH_TEST);
    api.depth_func(settings.depth_test == DepthTest::Less ? GL_LESS : GL_ALWAYS);
    api.depth_mask(settings.depth_write);
    api.depth_range(static_cast<double>(settings.depth_range[0]),
                    static_cast<double>(settings.depth_range[1]));
    (settings.depth_clamp ? api.enable : api.disable)(GL_DEPTH_CLAMP);
    api.polygon_mode(GL_FRONT_AND_BACK,
                     settings.polygon_mode == PolygonMode::Line ? GL_LINE : GL_FILL);
}

// Uniform calls act on the program in use, so `draw` calls `use_program` first. A name that the
// program does not use gives location -1, which OpenGL ignores silently.
void set_uniform(const Functions& api, const Program& program, const Uniform& uniform) {
    const GLint location = api.get_uniform_location(program.id(), uniform.name);
    if (const auto* vector = std::get_if<Float3>(&uniform.value)) {
        api.uniform3fv(location, 1, vector->data());
    } else {
        api.uniform_matrix4fv(location, 1, GL_FALSE, std::get<Float4x4>(uniform.value).data());
    }
}

void feed_attribute(const Functions& api, const Program::Attribute& attribute,
                    std::initializer_list<const VertexBuffer*> vertices) {
    // Buffers are matched by name, so their order in the call does not matter.
    const auto* source = std::ranges::find(vertices, attribute.name, &VertexBuffer::attribute);
    if (source == vertices.end() || !attribute.is_vec3) {
        fatal("cannot draw: no vertex buffer suits the attribute " + attribute.name);
    }
    // The pointer call below records whichever buffer is bound at that moment, so the binding must
    // come first.
    api.bind_buffer(GL_ARRAY_BUFFER, (*source)->object.id());
    api.vertex_attrib_pointer(attribute.location, 3, GL_FLOAT, GL_FALSE, sizeof(Float3), nullptr);
    api.enable_vertex_attrib_array(attribute.location);
}

} // namespace

Frame::Frame(SharedContext shared_context)
    : context(std::move(shared_context)), pixels(context->window().drawable_size()) {}

void Frame::clear(const std::array<float, 4>& color, float depth) {
    const Functions& api = context->current();
    api.clear_color(color[0], color[1], color[2], color[3]);
    api.clear_depth(static_cast<double>(depth));
    api.depth_mask(GL_TRUE); // a clear obeys the mask that the last draw left
    api.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Frame::draw(std::initializer_list<const VertexBuffer*> vertices, const IndexBuffer& indices,
                 const Program& program, std::initializer_list<Uniform> uniforms,
                 const RenderSettings& settings) {
    if (uses_depth(settings) && !context->has_depth_buffer()) {
        fatal("cannot draw: the window has no depth buffer");
    }
    const PixelSize limit = context->largest_viewport();
    // OpenGL would clamp a larger viewport without raising an error, and the picture would not
    // fill the window.
    if (pixels.width > limit.width || pixels.height > limit.height) {
        fatal("cannot draw: the window is larger than this OpenGL's largest viewport");
    }

    const Functions& api = context->current();
    api.viewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    apply(api, settings);
    api.use_program(program.id());
    for (const Uniform& uniform : uniforms) {
        set_uniform(api, program, uniform);
    }
    for (const Program::Attribute& attribute : program.attributes()) {
        feed_attribute(api, attribute, vertices);
    }
    // With an index buffer bound, the null pointer in the draw call means offset 0 in that buffer.
    api.bind_buffer(GL_ELEMENT_ARRAY_BUFFER, indices.object.id());
    api.draw_elements(GL_TRIANGLES, static_cast<GLsizei>(indices.count), GL_UNSIGNED_SHORT,
                      nullptr);
    require_no_error(api, "draw");
}

void Frame::finish() && {
    const Functions& api = context->current();
    SDL_GL_SwapWindow(context->window().native());
    require_no_error(api, "present the frame");
}

} // namespace gl
