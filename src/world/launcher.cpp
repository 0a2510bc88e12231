#include "world/launcher.h"

#include "app/frame_timer.h"
#include "world/game_time.h"
#include "world/projectile.h"
#include "world/team_signals.h"
#include "world/trigonometry.h"

#include <algorithm>

namespace {

constexpr float FULL_CHARGE = 2.0f;
constexpr float POLE_WIDTH = 0.1f;

constexpr float CLOTH_SCALE = 0.1f; // at full size
constexpr float CHARGE_PER_CLOTH_SCALE = 15.0f;
constexpr float WAVE_SLOWNESS = 2000.0f;

constexpr float QUARTER_TURN = 0.25f;
constexpr float HALF_TURN = 0.5f;
constexpr float TIP_STEP = 0.001f; // turns per update, however long the frame
constexpr float SINK_RATE = 0.005f;

float usable_charge(Team team) {
    return std::clamp(g_team_signals[team].charge, 0.0f, FULL_CHARGE);
}

// Turns the cloth to fly toward the opponent.
Vec3 flag_rotation(Team team) {
    return {0.0f, HALF_TURN + facing(team) * QUARTER_TURN, 0.0f};
}

// A box that stands on its origin, so that it tips about its foot. Until its first update rescales
// it, it is as tall as the pole that it replaces.
Mesh tower_box(float height) {
    Mesh box = Mesh::cube(WIREFRAME, WHITE, {POLE_WIDTH, 2.0f, POLE_WIDTH});
    for (Vec3& vertex : box.positions) {
        vertex.y = vertex.y > 0.0f ? height : 0.0f;
    }
    box.normals = box.positions;
    return box;
}

} // namespace

std::unique_ptr<Flag> Flag::create(Team team) {
    return std::make_unique<Flag>(team);
}

Flag::Flag(Team team)
    : Entity(on_side(team, LAUNCHER_DISTANCE, 0.0f), flag_rotation(team)), team(team),
      cloth_mesh(Mesh::grid(GridPlane::YZ, WIREFRAME, team_color(opponent(team)),
                            CLOTH_SCALE * Vec3(1, 1, 1))),
      pole_mesh(Mesh::cube(WIREFRAME, WHITE, {POLE_WIDTH, 0.0f, POLE_WIDTH})) {}

void Flag::update(const Directions&) {
    wave();
    show_charge();
    wave_time = wrapping_add_time(wave_time, g_frame_timer.dt);
    dead = g_team_signals[team].raise_request;
}

void Flag::wave() {
    for (std::size_t i = 0; i < cloth_mesh.positions.size(); ++i) {
        cloth_mesh.positions[i].x = sine(static_cast<float>(i) * wave_time / WAVE_SLOWNESS);
    }
}

// The pole reaches from the floor to twice the charge, and the cloth starts half-way up it.
void Flag::show_charge() {
    const float charge = usable_charge(team);
    const float cloth_scale = std::min(CLOTH_SCALE, charge / CHARGE_PER_CLOTH_SCALE);
    cloth_mesh.scale.y = cloth_scale;
    cloth_mesh.scale.z = cloth_scale;
    pole_mesh.scale.y = charge;
    body_mut().position.y = charge;
}

EntityList Flag::spawn() const {
    EntityList raised;
    if (dead) {
        const float height = usable_charge(team);
        raised.push_back(std::make_unique<Tower>(team, height));
        raised.push_back(Projectile::create(team, height));
    }
    return raised;
}

Tower::Tower(Team team, float height)
    : Entity(on_side(team, LAUNCHER_DISTANCE, 0.0f)), team(team), mesh(tower_box(height)),
      height(height) {}

void Tower::update(const Directions&) {
    TeamSignals& own = g_team_signals[team];
    const float tilt = rotation().z - facing(team) * TIP_STEP;
    const bool tipped_over = std::abs(tilt) > QUARTER_TURN;
    if (!tipped_over) {
        set_rotation({0.0f, HALF_TURN, tilt});
    } else if (own.crouching) {
        height -= SINK_RATE * g_frame_timer.dt;
    }

    mesh.scale.y = height;
    if (height < 0.0f) {
        dead = true;
        own.charge = 0.0f;
    }
}

EntityList Tower::spawn() const {
    EntityList successor;
    if (dead) {
        successor.push_back(Flag::create(team));
    }
    return successor;
}
