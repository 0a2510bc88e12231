// The yellow shot. It tests for no collision: it publishes where it is, and the opposing duelist
// decides whether that is a hit or a catch.
#pragma once

#include "world/entity.h"
#include "world/team.h"

class Projectile final : public Entity {
public:
    // It starts at twice the launch height, where the top of a flag's pole would be.
    static std::unique_ptr<Projectile> create(Team team, float launch_height);
    Projectile(Team team, float launch_height);

    void update(const Directions& directions) override;
    bool is_dead() const override { return dead; }
    MeshList meshes() const override { return {&mesh}; }

private:
    void fly(float dt);
    void signal_shot();

    Team team;
    Mesh mesh;
    float vertical_speed = 0.0f;
    bool dead = false;
    bool has_signals = false;
};
