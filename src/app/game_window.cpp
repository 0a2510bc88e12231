/*
 * Asks for a window with 24 depth bits, then makes the context that shares it.
 */
#include "app/game_window.h"

GameWindow GameWindow::open(const std::string& title, std::uint32_t width, std::uint32_t height) {
    constexpr int DEPTH_BITS = 24;
    const auto window = std::make_shared<Window>(title, PixelSize{width, height}, DEPTH_BITS);
    return {std::make_shared<gl::Context>(window), window};
}
