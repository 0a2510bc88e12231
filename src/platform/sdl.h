// SDL as the platform layer uses it. No header that the game includes may include this one.
#pragma once

#include "platform/fatal.h"

#define SDL_MAIN_HANDLED // the game has an ordinary main function, on Windows too
#include <SDL.h>

#include <string>

// For an SDL call that has just failed.
[[noreturn]] inline void sdl_fatal(const std::string& description) {
    fatal(description + ": " + SDL_GetError());
}
