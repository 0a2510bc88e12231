#include "platform/window.h"

#include "platform/sdl.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// clang-format off
constexpr std::pair<SDL_Keycode, KeySlot> KEYS[KEY_COUNT] = {
    {SDLK_ESCAPE, KeySlot::Escape}, {SDLK_BACKSPACE, KeySlot::Backspace},
    {SDLK_j,      KeySlot::J},      {SDLK_g,         KeySlot::G},
    {SDLK_u,      KeySlot::U},      {SDLK_t,         KeySlot::T},
    {SDLK_y,      KeySlot::Y},      {SDLK_h,         KeySlot::H},
    {SDLK_w,      KeySlot::W},      {SDLK_s,         KeySlot::S},
    {SDLK_a,      KeySlot::A},      {SDLK_d,         KeySlot::D},
    {SDLK_UP,     KeySlot::Up},     {SDLK_DOWN,      KeySlot::Down},
    {SDLK_LEFT,   KeySlot::Left},   {SDLK_RIGHT,     KeySlot::Right},
};
// clang-format on

std::optional<Event> translate(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        return ClosedEvent{};
    }
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        for (const auto& [keycode, key] : KEYS) {
            if (keycode == event.key.keysym.sym) {
                return KeyEvent{key, event.type == SDL_KEYDOWN};
            }
        }
    }
    return std::nullopt;
}

// Without a desktop SDL quietly falls back on a driver whose windows nobody can see.
bool shows_nothing(std::string_view video_driver) {
    return video_driver == "offscreen" || video_driver == "dummy" || video_driver == "evdev";
}

// Shrinks and moves the window until all of it, title bar included, is on the usable desktop.
void fit_to_desktop(SDL_Window* window, SDL_Rect usable) {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    SDL_PumpEvents(); // on X11 the size of the borders arrives as an event
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const SDL_Rect room{usable.x + left, usable.y + top, usable.w - left - right,
                        usable.h - top - bottom};

    SDL_Rect client{};
    SDL_GetWindowPosition(window, &client.x, &client.y);
    SDL_GetWindowSize(window, &client.w, &client.h);
    SDL_Rect fitted{0, 0, std::min(client.w, room.w), std::min(client.h, room.h)};
    fitted.x = std::clamp(client.x, room.x, room.x + room.w - fitted.w);
    fitted.y = std::clamp(client.y, room.y, room.y + room.h - fitted.h);
    if (!SDL_RectEquals(&fitted, &client)) {
        SDL_SetWindowSize(window, fitted.w, fitted.h);
        SDL_SetWindowPosition(window, fitted.x, fitted.y);
    }
}

} // namespace

std::optional<Event> EventQueue::take() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (const auto translated = translate(event)) {
            return translated;
        }
    }
    return std::nullopt;
}

Window::Desktop::Desktop() {
    // Windows would otherwise stretch the frame timer's sleep from 1 ms to 15.6.
    SDL_SetHint(SDL_HINT_TIMER_RESOLUTION, "1");
    // Left alone, SDL would pass Ctrl+C off as a closed window and switch the compositor off.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        sdl_fatal("cannot reach the desktop");
    }
    // An input method must not take the letter keys, and dropped files would need freeing.
    SDL_StopTextInput();
    SDL_EventState(SDL_DROPFILE, SDL_DISABLE);
    SDL_EventState(SDL_DROPTEXT, SDL_DISABLE);
}

Window::Desktop::~Desktop() {
    SDL_Quit();
}

Window::Window(const std::string& title, PixelSize size, int depth_bits)
    : handle(nullptr, SDL_DestroyWindow) {
    if (shows_nothing(SDL_GetCurrentVideoDriver())) {
        fatal("no display to open a window on");
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        sdl_fatal("cannot measure the desktop");
    }

    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth_bits);
    handle.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                  std::min(static_cast<int>(size.width), usable.w),
                                  std::min(static_cast<int>(size.height), usable.h),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!handle) {
        sdl_fatal("cannot open the window");
    }
    fit_to_desktop(native(), usable);
}

PixelSize Window::drawable_size() const {
    // These stand if the window cannot tell.
    int width = 800;
    int height = 600;
    SDL_GL_GetDrawableSize(native(), &width, &height);
    return {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
}
