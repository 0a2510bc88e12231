// The figure that a player steers. It never leaves its spot: it crouches, jumps, fires, catches
// and throws, and it shatters when a shot strikes it.
#pragma once

#include "world/entity.h"
#include "world/team.h"

#include <variant>

// Times are the ticks spent in the state; heights are those of the feet above the floor.
namespace DuelistState {

struct Idle {};
struct Crouch {};
struct Jump {
    float height = 0.0f;
    float vertical_speed = 0.0f;
    bool fast_fall = false;
};
struct Land {
    float time = 0.0f;
};
struct Stunned {
    float time = 0.0f;
};
struct Raise {
    float time = 0.0f;
};
struct Catch {
    float time = 0.0f;
    bool caught = false;
};
struct Throw {
    float time = 0.0f;
    float height = 0.0f;
};

using Any = std::variant<Idle, Crouch, Jump, Land, Stunned, Raise, Catch, Throw>;

} // namespace DuelistState

class Duelist final : public Entity {
public:
    static std::unique_ptr<Duelist> create(Team team);
    explicit Duelist(Team team);

    void update(const Directions& directions) override;
    EntityList spawn() const override;
    bool is_dead() const override { return dead; }
    MeshList meshes() const override;

private:
    template <typename... States>
    bool is_in() const {
        return (std::holds_alternative<States>(state) || ...);
    }

    bool is_low() const { return is_in<DuelistState::Crouch, DuelistState::Land>(); }
    void tilt(float raise_time, float dt);
    void wobble(float dt);
    bool is_struck() const;
    EntityList shatter() const;

    float wobble_time = 0.0f;
    Team team;
    DuelistState::Any state;
    Mesh stand_mesh;
    Mesh crouch_mesh;
    Mesh stun_mesh;
    Mesh ball_mesh;
    bool dead = false;
};
