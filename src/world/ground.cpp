/*
 * Keeps two copies of one grid and hands out one of them. The flat copy is never altered, while
 * the other has its heights rewritten in each update during which either side's signals report a
 * quake. The quake's clock stands still between quakes, so the next one resumes the pattern where
 * the last left off.
 */
#include "world/ground.h"

#include "app/frame_timer.h"
#include "world/game_time.h"
#include "world/team_signals.h"
#include "world/trigonometry.h"

#include <algorithm>

namespace {

constexpr Vec3 NEAR_LEFT_CORNER{-5.0f, 0.0f, 0.0f};
constexpr float QUAKE_DAMPING = 1000.0f;
constexpr float HIGHEST_SPIKE = 0.5f;

bool is_quaking() {
    return std::ranges::any_of(g_team_signals, &TeamSignals::quaking);
}

} // namespace

Ground::Ground()
    : Entity(NEAR_LEFT_CORNER), flat_mesh(Mesh::grid(GridPlane::XZ, WIREFRAME, WHITE, {1, 1, 1})),
      quake_mesh(flat_mesh) {}

// A tangent is small nearly everywhere, so most points only tremble while a few leap.
void Ground::update(const Directions&) {
    if (!is_quaking()) {
        return;
    }
    for (std::size_t i = 0; i < quake_mesh.positions.size(); ++i) {
        // Point 0 never rises, as its angle stays 0. A tangent of 200 lifts a point by 0.2, one
        // above 500 is cut to 0.5, and negative ones lie flat.
        const float spike = tangent(static_cast<float>(i) * quake_time) / QUAKE_DAMPING;
        quake_mesh.positions[i].y = std::clamp(spike, 0.0f, HIGHEST_SPIKE);
    }
    quake_time = wrapping_add_time(quake_time, g_frame_timer.dt);
}

MeshList Ground::meshes() const {
    return {is_quaking() ? &quake_mesh : &flat_mesh};
}
