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
    fly(g_frame_timer.dt);
    if (position().y < 0.0f) {
        dead = true;
    }
    signal_shot();
}

void Projectile::fly(float dt) {
    Body& body = body_mut();
    body.position += Vec3(facing(team) * FLIGHT_SPEED, vertical_speed, 0.0f) * dt;
    body.rotation += TUMBLE * dt;
    vertical_speed = std::max(vertical_speed - GRAVITY * dt, TERMINAL_SPEED);
}

// A side's shot signals belong to one projectile at a time, until it can do no more harm. Shots fly
// more than 2 units apart, so the next one has them before it is near enough to be caught.
void Projectile::signal_shot() {
    TeamSignals& own = g_team_signals[team];
    const bool past_opponent = facing(team) * position().x > DUELIST_DISTANCE + HIT_REACH;
    if (!dead && !past_opponent && !own.shot_taken) {
        own.shot_taken = has_signals = true;
    }
    if (!has_signals) {
        return;
    }

    if (own.shot_x == CAUGHT_MARKER && own.shot_y == CAUGHT_MARKER) {
        dead = true;
    }
    if (dead || past_opponent) {
        own.shot_taken = has_signals = false;
    }
    // The signals outlive the projectile: a last position left in them would go on striking.
    own.shot_x = has_signals ? position().x : 0.0f;
    own.shot_y = has_signals ? position().y : 0.0f;
}
