// The window's OpenGL context. Everything made on it holds a share of it, and so keeps it alive.
#pragma once

#include "platform/window.h"

#include <memory>

namespace gl {

struct Functions;

class Context {
public:
    // Fatal unless the platform gives OpenGL 3.2 or newer.
    explicit Context(std::shared_ptr<Window> shared_window);
    ~Context();

    // The way to every GL call: makes the context current if it is not, and gives its functions.
    const Functions& current() const;

    // The same for destructors, which must not fail: null if it cannot be made current.
    const Functions* try_current() const noexcept;

    const Window& window() const { return *owner; }
    bool has_depth_buffer() const { return depth_bits > 0; }
    PixelSize largest_viewport() const { return viewport_limit; }

private:
    std::shared_ptr<Window> owner;
    std::unique_ptr<void, void (*)(void*)> handle;
    std::unique_ptr<const Functions> functions;
    int depth_bits = 0;
    PixelSize viewport_limit{};
};

using SharedContext = std::shared_ptr<const Context>;

} // namespace gl
