// Everything that exists in a duel, and the step that advances it by one frame.
#pragma once

#include "world/entity.h"

class World {
public:
    // Updated, spawned from, drawn and destroyed in this order. The order also decides whether a
    // signal reaches its reader in the frame in which it is written or in the next.
    EntityList entities;

    // The opening scene: the floor, and a duelist and a flag for each side.
    static std::unique_ptr<World> build();
    ~World();

    void update(const Directions& directions);

private:
    void integrate();
    void append_spawned();
    void remove_dead();
};
