// The window shell: the program's one desktop window, fit for OpenGL, and its events.
#pragma once

#include "platform/event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

struct PixelSize {
    std::uint32_t width;
    std::uint32_t height;
};

class EventQueue {
public:
    // The oldest pending event, if there is one. Never waits.
    std::optional<Event> take();
};

class Window {
public:
    // The client area is as large as asked for, or as the desktop has room for.
    Window(const std::string& title, PixelSize size, int depth_bits);

    EventQueue& events() { return queue; }
    PixelSize drawable_size() const;
    SDL_Window* native() const { return handle.get(); }

private:
    // Keeps the connection to the desktop for as long as the window needs it.
    struct Desktop {
        Desktop();
        Desktop(const Desktop&) = delete;
        ~Desktop();
    };

    Desktop desktop;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle;
    EventQueue queue;
};
