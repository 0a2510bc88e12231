/*
 * Runs one player's figure as a state machine. Each update hands the current state to its step
 * overload, stores the state that comes back, and from it derives the body's height, the lean, the
 * charge and whether a shot has struck. The two figures affect each other through the team
 * signals, which carry stomps, shot positions and requests. Asking for spawned entities has to
 * follow the update, and come before the next one, because an update clears any throw request left
 * over.
 */
#include "world/duelist.h"

#include "app/frame_timer.h"
#include "world/projectile.h"
#include "world/shard.h"
#include "world/team_signals.h"
#include "world/trigonometry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace DuelistState;

namespace {

// An open interval.
struct Range {
    float low;
    float high;

    bool contains(float value) const { return low < value && value < high; }
};

// The figure. A cube's scale is half its size, so a scale's y is also the height of its centre.
constexpr Vec3 STAND_SCALE{0.2f, 1.0f, 0.1f};
constexpr Vec3 CROUCH_SCALE{0.2f, 0.4f, 0.1f};
constexpr float STAND_HEIGHT = 2.0f * STAND_SCALE.y;
constexpr float CROUCH_HEIGHT = 2.0f * CROUCH_SCALE.y;
constexpr float BALL_SIZE = 0.4f;
constexpr float BALL_LIFT = 2.0f; // in ball sizes

// The states that run their course whatever the player presses.
constexpr float LAND_TICKS = 30.0f;
constexpr float STUN_TICKS = 200.0f;
constexpr float RAISE_TICKS = 60.0f;
constexpr float FIRE_TICKS = 30.0f; // into a raise
constexpr float CATCH_TICKS = 90.0f;
constexpr float THROW_TICKS = 15.0f;

// Gravity uses up the speed of 0.05 in 50 ticks, with the feet then about 1.4 above the floor.
constexpr Jump TAKE_OFF{.height = 0.1f, .vertical_speed = 0.05f};
constexpr float GRAVITY = 0.001f;
constexpr float TERMINAL_SPEED = -0.1f;

constexpr float CHARGE_RATE = 0.002f;
constexpr float TILT_RATE = 0.005f;
constexpr float GROUND_THROW_HEIGHT = 1.0f;

constexpr struct {
    Range distance; // from the centre, on the catcher's side
    Range height;
} CATCH_WINDOW{{1.5f, 2.5f}, {1.6f, 2.4f}};

// What a state's step has to go on.
struct Moment {
    Team team;
    Direction code;
    bool stomped;
    float dt;
    TeamSignals& own;
    TeamSignals& other;
};

bool is_up(Direction code) {
    return code == Direction::Up || code == Direction::UpAway || code == Direction::UpToward;
}

bool is_down(Direction code) {
    return code == Direction::Down || code == Direction::DownAway || code == Direction::DownToward;
}

// Stays in a timed state until its time is up.
Any idle_after(float ticks, auto timed) {
    return timed.time > ticks ? Any(Idle{}) : Any(timed);
}

Any step(Idle idle, const Moment& now) {
    // A stomp counts only here and in a crouch. In the other states it is lost, since update has
    // already cleared the signal.
    if (now.stomped) {
        return Stunned{};
    }
    if (is_up(now.code)) {
        return TAKE_OFF;
    }
    if (is_down(now.code)) {
        return Crouch{};
    }
    if (now.code == Direction::Away) {
        return Catch{};
    }
    if (now.code == Direction::Toward) {
        return now.own.holding ? Any(Throw{}) : Any(Raise{});
    }
    return idle;
}

Any step(Crouch crouch, const Moment& now) {
    if (now.stomped) {
        return Stunned{};
    }
    return is_down(now.code) ? Any(crouch) : Any(Idle{});
}

Any step(Jump jump, const Moment& now) {
    // Diving and throwing wait for the descent, and a dive rules out a throw until the landing.
    if (jump.vertical_speed < 0.0f && !jump.fast_fall) {
        if (is_down(now.code)) {
            jump.vertical_speed = TERMINAL_SPEED;
            jump.fast_fall = true;
        } else if (now.code == Direction::Toward && now.own.holding) {
            return Throw{.height = jump.height};
        }
    }
    jump.height += jump.vertical_speed * now.dt;
    if (jump.height <= 0.0f) {
        return Land{};
    }
    jump.vertical_speed = std::max(jump.vertical_speed - GRAVITY * now.dt, TERMINAL_SPEED);
    return jump;
}

Any step(Land land, const Moment& now) {
    // Tested before the time advances, so the first step raises the stomp and the next one lowers
    // it.
    now.other.stomped = land.time == 0.0f;
    land.time += now.dt;
    now.other.quaking = land.time <= LAND_TICKS;
    return idle_after(LAND_TICKS, land);
}

Any step(Stunned stunned, const Moment& now) {
    stunned.time += now.dt;
    return idle_after(STUN_TICKS, stunned);
}

Any step(Raise raise, const Moment& now) {
    raise.time += now.dt;
    now.own.raise_request = raise.time > FIRE_TICKS;
    return idle_after(RAISE_TICKS, raise);
}

Any step(Catch catching, const Moment& now) {
    // With a facing of 1, a shot at x = -2 lies at distance 2 and is caught if its height is
    // between 1.6 and 2.4. The flag allows one catch per state, while holding outlasts the state
    // until a throw ends.
    if (!catching.caught && CATCH_WINDOW.height.contains(now.other.shot_y) &&
        CATCH_WINDOW.distance.contains(-facing(now.team) * now.other.shot_x)) {
        catching.caught = true;
        now.own.holding = true;
        now.other.shot_x = CAUGHT_MARKER;
        now.other.shot_y = CAUGHT_MARKER;
    }
    catching.time += now.dt;
    return idle_after(CATCH_TICKS, catching);
}

Any step(Throw throwing, const Moment& now) {
    throwing.time += now.dt;
    if (throwing.time <= THROW_TICKS) {
        return throwing;
    }
    now.own.throw_request = true;
    now.own.holding = false;
    // The height stood still during the throw; the jump resumes from it with no vertical speed, so
    // the figure falls afresh.
    return throwing.height > 0.0f ? Any(Jump{.height = throwing.height}) : Any(Idle{});
}

// The height of the feet, in the two states that can leave the floor.
std::optional<float> altitude(const Any& state) {
    if (const auto* jump = std::get_if<Jump>(&state)) {
        return jump->height;
    }
    if (const auto* throwing = std::get_if<Throw>(&state)) {
        return throwing->height;
    }
    return std::nullopt;
}

} // namespace

std::unique_ptr<Duelist> Duelist::create(Team team) {
    return std::make_unique<Duelist>(team);
}

// The stun mesh is a copy, so that it can be bent out of shape while the standing one stays
// intact. This relies on stand_mesh being declared first.
Duelist::Duelist(Team team)
    : Entity(on_side(team, DUELIST_DISTANCE, STAND_SCALE.y)), team(team),
      stand_mesh(Mesh::cube(WIREFRAME, team_color(team), STAND_SCALE)),
      crouch_mesh(Mesh::cube(WIREFRAME, team_color(team), CROUCH_SCALE)), stun_mesh(stand_mesh),
      ball_mesh(Mesh::tetrahedron(WIREFRAME, team_color(team), Vec3(1, 1, 1) * BALL_SIZE)) {
    // The mesh scale multiplies this offset too, so a lift of 2.0 at size 0.4 raises the ball by
    // 0.8.
    for (Vec3& vertex : ball_mesh.positions) {
        vertex += Vec3(facing(team), BALL_LIFT, 0.0f);
    }
}

void Duelist::update(const Directions& directions) {
    const float dt = g_frame_timer.dt;
    TeamSignals& own = g_team_signals[team];

    // A stomp is cleared as it is read, for the lander may never take another step to do it.
    const bool stomped = std::exchange(own.stomped, false);
    own.raise_request = false;
    own.throw_request = false;

    const Moment now{team, directions[team], stomped, dt, own, g_team_signals[opponent(team)]};
    state = std::visit([&](auto current) { return step(current, now); }, state);

    // The centre, not the feet: 0.4 when low, and 1.5 with the feet at 0.5 in a jump.
    body_mut().position.y =
        is_low() ? CROUCH_SCALE.y : STAND_SCALE.y + altitude(state).value_or(0.0f);
    own.crouching = is_in<Crouch>();
    if (const auto* raise = std::get_if<Raise>(&state)) {
        tilt(raise->time, dt);
    } else if (is_in<Stunned>()) {
        wobble(dt);
    } else if (is_in<Idle>()) {
        own.charge += CHARGE_RATE * dt;
    }
    dead = is_struck();
}

// Leans back until the shot is fired, then straightens. It looks one step ahead, so as to stand
// upright by the last update of the raise; a long frame can leave some of the lean, or all of it.
void Duelist::tilt(float raise_time, float dt) {
    const float next_time = raise_time + dt;
    if (next_time >= RAISE_TICKS) {
        set_rotation({});
        return;
    }
    const float forward = facing(team) * (TILT_RATE * dt);
    // At one tick per update the lean grows 30 times by 0.005, to 0.15 turns, and shrinks 29 times
    // before the reset takes the rest.
    body_mut().rotation.z += next_time > FIRE_TICKS ? forward : -forward;
}

void Duelist::wobble(float dt) {
    wobble_time += dt;
    for (std::size_t i = 0; i < stun_mesh.positions.size(); ++i) {
        // Overwrites z rather than adding to it, so the distortion cannot build up. The phase
        // grows with the index, which makes the vertices swing at different rates.
        stun_mesh.positions[i].z = sine(static_cast<float>(i) * wobble_time);
    }
}

bool Duelist::is_struck() const {
    const TeamSignals& other = g_team_signals[opponent(team)];
    if (std::abs(position().x - other.shot_x) >= HIT_REACH) {
        return false;
    }
    if (const auto feet = altitude(state)) {
        return Range{*feet, *feet + STAND_HEIGHT}.contains(other.shot_y);
    }
    // A shot at height 1.0 strikes a standing figure but passes over a crouching one, whose top is
    // at 0.8.
    return other.shot_y < (is_low() ? CROUCH_HEIGHT : STAND_HEIGHT);
}

EntityList Duelist::spawn() const {
    if (dead) {
        return shatter();
    }
    EntityList thrown;
    if (std::exchange(g_team_signals[team].throw_request, false)) {
        // After a throw in the air the state is already a jump that keeps the height; after one
        // from the floor there is none, hence the default.
        thrown.push_back(Projectile::create(team, altitude(state).value_or(GROUND_THROW_HEIGHT)));
    }
    return thrown;
}

EntityList Duelist::shatter() const {
    EntityList shards;
    // Breaks up what is drawn at that moment, the ball of a catch included.
    for (const Mesh* mesh : meshes()) {
        for (std::size_t triangle = 0; triangle < mesh->indices.size() / 3; ++triangle) {
            shards.push_back(std::make_unique<Shard>(body(), *mesh, triangle));
        }
    }
    return shards;
}

MeshList Duelist::meshes() const {
    if (is_low()) {
        return {&crouch_mesh};
    }
    if (is_in<Stunned>()) {
        return {&stun_mesh};
    }
    if (is_in<Catch>()) {
        return {&stand_mesh, &ball_mesh};
    }
    return {&stand_mesh};
}
