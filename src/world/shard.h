// One triangle of a shattered duelist, which flies off in a straight line and soon vanishes.
#pragma once

#include "world/entity.h"

class Shard final : public Entity {
public:
    // Starts exactly where that triangle of the mesh was drawn on the victim.
    Shard(const Body& victim, const Mesh& whole, std::size_t triangle);

    void update(const Directions& directions) override;
    bool is_dead() const override { return dead; }
    MeshList meshes() const override { return {&mesh}; }

private:
    Mesh mesh;
    float age = 0.0f;
    bool dead = false;
};
