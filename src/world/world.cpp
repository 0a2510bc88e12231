/*
 * Owns the entities and advances them frame by frame. Every entity is updated first, then moving
 * bodies are integrated, then newcomers are appended and the dead removed. That order matters: a
 * velocity set during an update already counts in the same frame, and an entity that has just died
 * still gets to spawn its successor.
 */
#include "world/world.h"

#include "app/frame_timer.h"
#include "world/duelist.h"
#include "world/ground.h"
#include "world/launcher.h"

#include <algorithm>
#include <iterator>

std::unique_ptr<World> World::build() {
    auto world = std::make_unique<World>();
    world->entities.reserve(5);
    world->entities.push_back(std::make_unique<Ground>());
    world->entities.push_back(Duelist::create(0));
    world->entities.push_back(Flag::create(0));
    world->entities.push_back(Duelist::create(1));
    world->entities.push_back(Flag::create(1));
    return world;
}

World::~World() {
    // A vector promises no order of destruction.
    for (auto& entity : entities) {
        entity.reset();
    }
}

void World::update(const Directions& directions) {
    for (const auto& entity : entities) {
        entity->update(directions);
    }
    integrate();
    append_spawned();
    remove_dead();
}

void World::integrate() {
    const float dt = g_frame_timer.dt;
    for (const auto& entity : entities) {
        Body& body = entity->body_mut();
        if (body.moving) {
            body.position += body.velocity * dt;
            body.rotation += body.angular_velocity * dt;
        }
    }
}

void World::append_spawned() {
    // Newcomers are gathered apart because growing the entity list inside the loop would
    // invalidate its iterators. They are first updated and integrated in the next frame.
    EntityList spawned;
    for (const auto& entity : entities) {
        std::ranges::move(entity->spawn(), std::back_inserter(spawned));
    }
    std::ranges::move(spawned, std::back_inserter(entities));
}

// The last entity takes a dead one's place, and is the next to be tested.
void World::remove_dead() {
    for (std::size_t i = 0; i < entities.size();) {
        if (entities[i]->is_dead()) {
            // If the dead entity is itself the last, it is swapped with itself and popped. The
            // index stays put, so the entity moved in is tested too.
            std::swap(entities[i], entities.back());
            entities.pop_back();
        } else {
            ++i;
        }
    }
}
