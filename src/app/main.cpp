// Marrowglimmer: a duel for two players on one keyboard.
#include "app/frame_loop.h"
#include "app/frame_timer.h"
#include "app/game_window.h"
#include "platform/fatal.h"

namespace {

constexpr std::uint32_t WINDOW_SIDE = 3000;

void play() {
    const GameWindow game_window = GameWindow::open("Marrowglimmer", WINDOW_SIDE, WINDOW_SIDE);
    Renderer renderer(game_window);
    InputState input;
    std::unique_ptr<World> world = start_duel();

    while (true) {
        g_frame_timer.start();
        input.poll_events(game_window.window.get());
        // Asked right after the poll, so closing the window or pressing Escape ends the game
        // without another world step.
        if (input.quit_requested()) {
            break;
        }
        play_frame(input, world, renderer);
        // The step set here serves the next frame. The first frame runs before anything has been
        // measured.
        g_frame_timer.end();
    }
}

} // namespace

int main() {
    return run_program(play);
}
