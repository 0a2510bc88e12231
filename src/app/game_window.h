// The game's handle to its window and the window's OpenGL context.
#pragma once

#include "platform/gl/context.h"
#include "platform/window.h"

struct GameWindow {
    gl::SharedContext gl_context; // shares the window, and so is always the first to go
    std::shared_ptr<Window> window;

    static GameWindow open(const std::string& title, std::uint32_t width, std::uint32_t height);
};
