// The OpenGL functions that the wrapper calls, looked up in the current context.
// No header that the game includes may include this one.
#pragma once

#include "platform/sdl.h"

#define GL_GLEXT_PROTOTYPES // only for their types: nothing links against OpenGL
#include <SDL_opengl.h>

namespace gl {

// Holds one function's address with the type of its prototype, so the compiler checks the
// arguments of every call.
template <typename Signature>
class Function {
public:
    // The lookup happens here, so a context must already be current. SDL gives an untyped address,
    // and the cast relies on `Signature` belonging to the name.
    explicit Function(const char* name)
        : address(reinterpret_cast<Signature*>(SDL_GL_GetProcAddress(name))) {
        // A missing function stops the game while the table is being built, not at some later
        // call.
        if (!address) {
            fatal(std::string("this OpenGL has no ") + name);
        }
    }

    // Lets it be called like the function itself.
    operator Signature*() const { return address; }

private:
    // Not null once the constructor has finished, so callers need no check.
    Signature* address;
};

// Building the table looks up every name in the order of declaration, so one missing function is
// fatal even if no frame would call it. `Context` builds it once, after the version check. In a
// new entry the prototype and the string must name the same function, as the compiler cannot
// compare them.
struct Functions {
    Function<decltype(glAttachShader)> attach_shader{"glAttachShader"};
    Function<decltype(glBindBuffer)> bind_buffer{"glBindBuffer"};
    Function<decltype(glBindVertexArray)> bind_vertex_array{"glBindVertexArray"};
    Function<decltype(glBufferData)> buffer_data{"glBufferData"};
    Function<decltype(glClear)> clear{"glClear"};
    Function<decltype(glClearColor)> clear_color{"glClearColor"};
    // This and glDepthRange take doubles, which is why the frame code casts its floats.
    Function<decltype(glClearDepth)> clear_depth{"glClearDepth"};
    Function<decltype(glCompileShader)> compile_shader{"glCompileShader"};
    Function<decltype(glCreateProgram)> create_program{"glCreateProgram"};
    Function<decltype(glCreateShader)> create_shader{"glCreateShader"};
    // Takes a count and an array, unlike the deleters for programs and shaders, which take a
    // single id.
    Function<decltype(glDeleteBuffers)> delete_buffers{"glDeleteBuffers"};
    Function<decltype(glDeleteProgram)> delete_program{"glDeleteProgram"};
    Function<decltype(glDeleteShader)> delete_shader{"glDeleteShader"};
    Function<decltype(glDepthFunc)> depth_func{"glDepthFunc"};
    Function<decltype(glDepthMask)> depth_mask{"glDepthMask"};
    Function<decltype(glDepthRange)> depth_range{"glDepthRange"};
    Function<decltype(glDisable)> disable{"glDisable"};
    Function<decltype(glDrawElements)> draw_elements{"glDrawElements"};
    Function<decltype(glEnable)> enable{"glEnable"};
    // An attribute that is not enabled reads one constant value for all vertices instead of its
    // buffer.
    Function<decltype(glEnableVertexAttribArray)> enable_vertex_attrib_array{
        "glEnableVertexAttribArray"};
    Function<decltype(glGenBuffers)> gen_buffers{"glGenBuffers"};
    Function<decltype(glGenVertexArrays)> gen_vertex_arrays{"glGenVertexArrays"};
    Function<decltype(glGetActiveAttrib)> get_active_attrib{"glGetActiveAttrib"};
    Function<decltype(glGetAttribLocation)> get_attrib_location{"glGetAttribLocation"};
    Function<decltype(glGetBufferParameteriv)> get_buffer_parameteriv{"glGetBufferParameteriv"};
    Function<decltype(glGetError)> get_error{"glGetError"};
    Function<decltype(glGetIntegerv)> get_integerv{"glGetIntegerv"};
    Function<decltype(glGetProgramInfoLog)> get_program_info_log{"glGetProgramInfoLog"};
    // Has the same signature as glGetShaderiv, and the two info log functions match likewise. This
    // lets the program code pass either kind to one helper.
    Function<decltype(glGetProgramiv)> get_programiv{"glGetProgramiv"};
    Function<decltype(glGetShaderInfoLog)> get_shader_info_log{"glGetShaderInfoLog"};
    Function<decltype(glGetShaderiv)> get_shaderiv{"glGetShaderiv"};
    Function<decltype(glGetUniformLocation)> get_uniform_location{"glGetUniformLocation"};
    Function<decltype(glLinkProgram)> link_program{"glLinkProgram"};
    Function<decltype(glPolygonMode)> polygon_mode{"glPolygonMode"};
    Function<decltype(glShaderSource)> shader_source{"glShaderSource"};
    Function<decltype(glUniform3fv)> uniform3fv{"glUniform3fv"};
    Function<decltype(glUniformMatrix4fv)> uniform_matrix4fv{"glUniformMatrix4fv"};
    Function<decltype(glUseProgram)> use_program{"glUseProgram"};
    Function<decltype(glVertexAttribPointer)> vertex_attrib_pointer{"glVertexAttribPointer"};
    Function<decltype(glViewport)> viewport{"glViewport"};
};

} // namespace gl
