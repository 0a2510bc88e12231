// The floor: a white grid that quakes while a duelist is landing.
#pragma once

#include "world/entity.h"

class Ground final : public Entity {
public:
    Ground();

    void update(const Directions& directions) override;
    MeshList meshes() const override;

private:
    Mesh flat_mesh;
    Mesh quake_mesh;
    float quake_time = 0.0f;
};
