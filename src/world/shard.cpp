/*
 * Turns one triangle of a mesh into an entity of its own, with the victim's position and rotation
 * and a velocity derived from the triangle's number. Its update only ages it; the world's
 * integration step moves it.
 */
#include "world/shard.h"

#include "app/frame_timer.h"
#include "world/trigonometry.h"

namespace {

constexpr float LIFE_TICKS = 70.0f;
constexpr float TICKS_PER_UNIT = 10.0f;

Mesh cut_out(const Mesh& whole, std::size_t triangle) {
    const auto corner = [&](std::size_t i) {
        // A bad vertex number throws here, but the triangle's own number is unchecked and must be
        // below a third of the index count.
        return whole.positions.at(whole.indices[3 * triangle + i]);
    };
    const std::vector<Vec3> corners{corner(0), corner(1), corner(2)};
    const std::vector<std::uint16_t> both_windings{0, 1, 2, 2, 1, 0};
    return {corners, corners, both_windings, whole.color, whole.scale, WIREFRAME};
}

// The triangle's number, read as an angle in radians, scatters the shards without randomness.
Vec3 scatter(std::size_t triangle) {
    const auto angle = static_cast<float>(triangle);
    // Triangle 0 gets (0, 0.1, 0). The tangent has no bound, so a few shards shoot off along z:
    // triangle 11 gets about -22.6.
    return Vec3(sine(angle), cosine(angle), tangent(angle)) / TICKS_PER_UNIT;
}

} // namespace

Shard::Shard(const Body& victim, const Mesh& whole, std::size_t triangle)
    : Entity(victim.position, victim.rotation), mesh(cut_out(whole, triangle)) {
    // Without this flag World::integrate would skip the body and leave the velocity unused.
    body_mut().moving = true;
    set_velocity(scatter(triangle));
}

void Shard::update(const Directions&) {
    age += g_frame_timer.dt;
    dead = age > LIFE_TICKS;
}
