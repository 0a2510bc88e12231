/*
 * Builds a fresh duel, and carries each frame from the keys through the camera and the world to
 * the renderer.
 */
#include "app/frame_loop.h"

#include "render/camera.h"
#include "world/team_signals.h"

namespace {

void draw(const World& world, Renderer& renderer) {
    renderer.begin_frame();
    for (const auto& entity : world.entities) {
        for (const Mesh* mesh : entity->meshes()) {
            renderer.draw_mesh(*mesh, entity->position(), entity->rotation());
        }
    }
    renderer.end_frame();
}

} // namespace

std::unique_ptr<World> start_duel() {
    g_team_signals = {};
    g_camera.reset();
    return World::build();
}

void play_frame(const InputState& input, std::unique_ptr<World>& world, Renderer& renderer) {
    // The restart comes before the update, so the new world is stepped and drawn in this same
    // frame.
    if (input.key(KeySlot::Backspace).pressed) {
        world = start_duel();
    }
    g_camera.update(input);
    world->update(input.directions());
    draw(*world, renderer);
}
