#include "world/projectile.h"

#include "app/frame_timer.h"
#include "world/team_signals.h"

#include <algorithm>

namespace {

constexpr Vec3 SCALE{0.5f, 0.25f, 0.2f};
constexpr float FLIGHT_SPEED = 0.07f;
constexpr float GRAVITY = 0.0005f;
constexpr float TERMINAL_SPEED = -0.1f;
constexpr Vec3 TUMBLE{0.01f, 0.0f, 0.001f};

} // namespace

std::unique_ptr<Projectile> Projectile::create(Team team, float launch_height) {
    return std::make_unique<Projectile>(team, launch_height);
}

Projectile::Projectile(Team team, float launch_height)
    : Entity(on_side(team, LAUNCHER_DISTANCE, 2.0f * launch_height)), team(team),
      mesh(Mesh::octahedron(WIREFRAME, YELLOW, SCALE)) {}

void Projectile::update(const Directions&) {
    const float dt = g_frame_timer.dt;
    Body& body = body_mut();
    body.position += Vec3(facing(team) * FLIGHT_SPEED, vertical_speed, 0.0f) * dt;
    body.rotation += TUMBLE * dt;
    vertical_speed = std::max(vertical_speed - GRAVITY * dt, TERMINAL_SPEED);

    TeamSignals& own = g_team_signals[team];
    const bool caught = own.shot_x == CAUGHT_MARKER && own.shot_y == CAUGHT_MARKER;
    if (caught || body.position.y < 0.0f) {
        dead = true;
    }

    // The signal outlives the projectile: a last position left in it would go on striking.
    own.shot_x = dead ? 0.0f : body.position.x;
    own.shot_y = dead ? 0.0f : body.position.y;
}
