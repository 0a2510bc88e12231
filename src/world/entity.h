// Anything that lives in the world: a body, a behaviour and the meshes that show it.
#pragma once

#include "app/direction.h"
#include "world/body.h"
#include "world/mesh.h"

#include <memory>
#include <vector>

class Entity;
using EntityList = std::vector<std::unique_ptr<Entity>>;
using MeshList = std::vector<const Mesh*>;

class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    virtual const Body& body() const { return own_body; }
    virtual Body& body_mut() { return own_body; }

    // One frame of behaviour, `g_frame_timer.dt` ticks long.
    virtual void update(const Directions& directions) = 0;

    virtual void reserved_hook() {}

    // What the entity releases into the world in this frame. It is asked even as it dies.
    virtual EntityList spawn() const { return {}; }

    // A dead entity leaves the world before the frame is drawn.
    virtual bool is_dead() const { return false; }

    virtual bool reserved_query() const { return false; }

    // What to draw now, in order. The meshes stay with the entity.
    virtual MeshList meshes() const = 0;

    virtual const Vec3& position() const { return own_body.position; }
    virtual void set_position(Vec3 position) { own_body.position = position; }
    virtual const Vec3& rotation() const { return own_body.rotation; }
    virtual void set_rotation(Vec3 rotation) { own_body.rotation = rotation; }
    virtual void set_velocity(Vec3 velocity) { own_body.velocity = velocity; }
    virtual void set_angular_velocity(Vec3 velocity) { own_body.angular_velocity = velocity; }

protected:
    explicit Entity(Vec3 position, Vec3 rotation = {}) {
        own_body.position = position;
        own_body.rotation = rotation;
    }

private:
    Body own_body = DEFAULT_BODY;
};
