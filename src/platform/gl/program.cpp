/*
 * Compiles the shader stages, links them and lists the active attributes, which a draw later
 * matches to vertex buffers by name. All stages must be attached before the link, which joins what
 * is there at that moment. A stage that fails to compile, or a failed link, ends in `fatal` with
 * the driver's log, and the owning objects delete the shader and the program during the unwinding.
 */
#include "platform/gl/program.h"

#include "platform/gl/functions.h"

namespace gl {
namespace {

// Shaders and programs answer the same questions, each kind through its own functions.
GLint query(PFNGLGETPROGRAMIVPROC get, GLuint id, GLenum what) {
    // Stays 0 if OpenGL rejects the query, which the callers take as a failed status, an empty log
    // or no attributes.
    GLint answer = 0;
    get(id, what, &answer);
    return answer;
}

std::string driver_log(PFNGLGETPROGRAMIVPROC get, PFNGLGETPROGRAMINFOLOGPROC get_log, GLuint id) {
    // The length includes the terminator, and is 0 when there is no log.
    const GLint room = query(get, id, GL_INFO_LOG_LENGTH);
    std::string log(static_cast<std::size_t>(room), '\0');
    get_log(id, room, nullptr, log.data());
    return log.c_str(); // without the terminator
}

// OpenGL keeps the shader for as long as the program that it is attached to.
void attach_stage(const SharedContext& context, GLuint program, GLenum stage,
                  std::string_view source) {
    const Functions& api = context->current();
    const Object shader(context, api.create_shader(stage),
                        [](const Functions& api, GLuint id) { api.delete_shader(id); });
    const char* text = source.data();
    // The length is passed along because a string view need not end in a zero.
    const auto length = static_cast<GLint>(source.size());
    api.shader_source(shader.id(), 1, &text, &length);
    api.compile_shader(shader.id());
    if (!query(api.get_shaderiv, shader.id(), GL_COMPILE_STATUS)) {
        fatal("cannot compile a shader: " +
              driver_log(api.get_shaderiv, api.get_shader_info_log, shader.id()));
    }
    api.attach_shader(program, shader.id());
}

Program::Attribute describe_attribute(const Functions& api, GLuint program, GLuint index) {
    const GLint room = query(api.get_programiv, program, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH);
    std::string name(static_cast<std::size_t>(room), '\0');
    GLint count = 0;
    GLenum type = 0;
    api.get_active_attrib(program, index, room, nullptr, &count, &type, name.data());
    // The index only numbers the list of active attributes. The location is a separate value and
    // has to be asked for by name.
    const auto location = static_cast<GLuint>(api.get_attrib_location(program, name.c_str()));
    // Going through `c_str` drops the padding. With room for 12, a name of 6 letters would
    // otherwise keep its trailing zeros and match no vertex buffer.
    return {name.c_str(), location, type == GL_FLOAT_VEC3};
}

void delete_program(const Functions& api, GLuint id) {
    api.use_program(0); // or it would linger for as long as it stayed in use
    api.delete_program(id);
}

} // namespace

Program::Program(const SharedContext& context, const ShaderSource& source)
    : object(context, context->current().create_program(), delete_program) {
    attach_stage(context, id(), GL_VERTEX_SHADER, source.vertex);
    if (source.geometry) {
        attach_stage(context, id(), GL_GEOMETRY_SHADER, *source.geometry);
    }
    attach_stage(context, id(), GL_FRAGMENT_SHADER, source.fragment);

    const Functions& api = context->current();
    api.link_program(id());
    if (!query(api.get_programiv, id(), GL_LINK_STATUS)) {
        fatal("cannot link a shader program: " +
              driver_log(api.get_programiv, api.get_program_info_log, id()));
    }

    // Asked after the link, which settles what is active. An attribute that the shader declares
    // but does not use can be absent.
    const auto count = static_cast<GLuint>(query(api.get_programiv, id(), GL_ACTIVE_ATTRIBUTES));
    for (GLuint index = 0; index < count; ++index) {
        inputs.push_back(describe_attribute(api, id(), index));
    }
}

} // namespace gl
