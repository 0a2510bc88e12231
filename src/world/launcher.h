// Each side's launcher, in its two forms. The flag shows the charge; on a raise it fires and
// becomes a tower, which tips over and must be sunk by crouching before there is a flag again.
#pragma once

#include "world/entity.h"
#include "world/team.h"

class Flag final : public Entity {
public:
    static std::unique_ptr<Flag> create(Team team);
    explicit Flag(Team team);

    void update(const Directions& directions) override;
    EntityList spawn() const override;
    bool is_dead() const override { return dead; }
    MeshList meshes() const override { return {&cloth_mesh, &pole_mesh}; }

private:
    void wave();
    void show_charge();

    Team team;
    Mesh cloth_mesh;
    Mesh pole_mesh;
    float wave_time = 0.0f;
    bool dead = false;
};

class Tower final : public Entity {
public:
    Tower(Team team, float height);

    void update(const Directions& directions) override;
    EntityList spawn() const override;
    bool is_dead() const override { return dead; }
    MeshList meshes() const override { return {&mesh}; }

private:
    Team team;
    Mesh mesh;
    bool dead = false;
    float height;
};
