// A duel without a window, which a test plays once as each side.
#pragma once

#include "app/frame_timer.h"
#include "world/duelist.h"
#include "world/launcher.h"
#include "world/matchers.h"
#include "world/projectile.h"
#include "world/shard.h"
#include "world/team_signals.h"
#include "world/world.h"

#include <algorithm>
#include <functional>

using enum Direction;

class Duel : public testing::TestWithParam<int> {
protected:
    // Idling this long makes a shot that strikes a standing opponent at about these heights.
    static constexpr int LOW_SHOT = 400;  // 0.4
    static constexpr int HIGH_SHOT = 700; // 1.6, having passed through the catch window

    const Team me = static_cast<Team>(GetParam());
    const Team foe = me == 0 ? 1 : 0;
    const float forward = me == 0 ? 1.0f : -1.0f; // along x, from me to my foe
    std::unique_ptr<World> world;
    float time_step = 1.0f; // of `hold` and `hold_until`

    Duel() { restart(); }

    void restart() {
        g_team_signals = {};
        world = World::build();
    }

    void update(float dt, Direction mine = Neutral, Direction theirs = Neutral) {
        g_frame_timer.dt = dt;
        world->update(me == 0 ? Directions{mine, theirs} : Directions{theirs, mine});
    }

    void hold(int frames, Direction mine = Neutral, Direction theirs = Neutral) {
        for (int frame = 0; frame < frames; ++frame) {
            update(time_step, mine, theirs);
        }
    }

    // Gives the number of frames that it took.
    int hold_until(const std::function<bool()>& done, Direction mine = Neutral,
                   Direction theirs = Neutral) {
        for (int frames = 1; frames <= 2000; ++frames) {
            hold(1, mine, theirs);
            if (done()) {
                return frames;
            }
        }
        throw std::runtime_error("it never happened");
    }

    // Ends in the frame in which my projectile appears.
    void charge_and_fire(int idle_ticks, Direction theirs = Neutral) {
        hold(idle_ticks, Neutral, theirs);
        hold(32, Toward, theirs);
    }

    // Puts the foe's shot there for my next update, without waiting for a projectile to arrive.
    void aim_at_me(float height, float in_front = 0.0f) {
        g_team_signals[foe].shot_x = (in_front - 3.0f) * forward;
        g_team_signals[foe].shot_y = height;
    }

    template <typename Kind>
    std::vector<const Kind*> all() const {
        std::vector<const Kind*> found;
        for (const auto& entity : world->entities) {
            if (const auto* match = dynamic_cast<const Kind*>(entity.get())) {
                found.push_back(match);
            }
        }
        return found;
    }

    template <typename Kind>
    std::vector<const Kind*> all(Team side) const {
        auto found = all<Kind>();
        std::erase_if(found, [&](auto* one) { return (one->position().x < 0) != (side == 0); });
        return found;
    }

    template <typename Kind>
    bool has(Team side) const {
        return !all<Kind>(side).empty();
    }

    template <typename Kind>
    const Kind& the(Team side) const {
        return *all<Kind>(side).at(0);
    }

    bool shot_is_gone() const { return all<Projectile>().empty(); }
    const Mesh& figure(Team side) const { return *the<Duelist>(side).meshes()[0]; }
    bool is_low(Team side) const { return figure(side).scale.y == 0.4f; }
    bool is_catching(Team side) const { return the<Duelist>(side).meshes().size() == 2; }

    // The wobble gives the first vertex z = sin 0, where every other figure has -1.
    bool is_wobbling(Team side) const { return figure(side).positions[0].z == 0.0f; }

    // Ends in the update in which I touch the floor.
    void jump_and_land(Direction theirs = Neutral) {
        hold(1, Up, theirs);
        hold_until([&] { return is_low(me); }, Neutral, theirs);
    }
};

inline const auto EITHER_SIDE = testing::Values(0, 1);
