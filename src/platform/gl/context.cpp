#include "platform/gl/context.h"

#include "platform/gl/functions.h"

#include <sstream>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace gl {
namespace {

// An old context is handed out without complaint, and may even name functions that it lacks.
void require_opengl_3_2() {
    const Function<decltype(glGetString)> get_string{"glGetString"};
    const auto* text = reinterpret_cast<const char*>(get_string(GL_VERSION));
    const std::string version = text ? text : "unknown";

    int major = 0;
    int minor = 0;
    char dot = 0;
    std::istringstream(version) >> major >> dot >> minor;
    if (std::pair(major, minor) < std::pair(3, 2)) {
        fatal("OpenGL 3.2 or newer is needed, but the version here is " + version);
    }
}

// Software OpenGL frees its working memory after every frame. If the allocator hands that back to
// the system, faulting it in again slows the next frame. The setting is for the whole process.
void keep_freed_memory() {
#ifdef __GLIBC__
    constexpr int SPARE_BYTES = 64 << 20;
    mallopt(M_TRIM_THRESHOLD, SPARE_BYTES);
#endif
}

} // namespace

Context::Context(std::shared_ptr<Window> shared_window)
    : owner(std::move(shared_window)),
      handle(SDL_GL_CreateContext(owner->native()), SDL_GL_DeleteContext) {
    if (!handle) {
        sdl_fatal("cannot create an OpenGL context");
    }
    require_opengl_3_2();
    keep_freed_memory();
    functions = std::make_unique<Functions>();
    const Functions& api = current();

    SDL_GL_SetSwapInterval(0); // many drivers wait for the display unless told not to
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth_bits);
    GLint limit[2] = {};
    api.get_integerv(GL_MAX_VIEWPORT_DIMS, limit);
    viewport_limit = {static_cast<std::uint32_t>(limit[0]), static_cast<std::uint32_t>(limit[1])};

    // Every program writes linear colour, and every draw uses this one vertex array, which goes
    // with the context.
    api.enable(GL_FRAMEBUFFER_SRGB);
    GLuint vertex_array = 0;
    api.gen_vertex_arrays(1, &vertex_array);
    api.bind_vertex_array(vertex_array);
}

Context::~Context() = default;

const Functions& Context::current() const {
    const Functions* api = try_current();
    if (!api) {
        sdl_fatal("cannot make the OpenGL context current");
    }
    return *api;
}

const Functions* Context::try_current() const noexcept {
    const bool is_current = SDL_GL_GetCurrentContext() == handle.get() ||
                            SDL_GL_MakeCurrent(owner->native(), handle.get()) == 0;
    return is_current ? functions.get() : nullptr;
}

} // namespace gl
