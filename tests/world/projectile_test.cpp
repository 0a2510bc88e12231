#include "world/duel.h"

namespace {

using Projectiles = Duel;
INSTANTIATE_TEST_SUITE_P(Side, Projectiles, EITHER_SIDE);

TEST_P(Projectiles, FlyAndTumbleBeforeTheyStartToFall) {
    world->entities.push_back(Projectile::create(me, 1.0f));
    hold(1);
    EXPECT_THAT(the<Projectile>(me).position(), is(-1.93f * forward, 2, 5));
    EXPECT_THAT(the<Projectile>(me).rotation(), is(0.01f, 0, 0.001f));
    EXPECT_EQ(g_team_signals[me].shot_x, -1.93f * forward);
    EXPECT_EQ(g_team_signals[me].shot_y, 2.0f);
}

TEST_P(Projectiles, FlyUntilTheyAreBelowTheFloor) {
    // The last falls 10.05 units in 201 ticks, and the other 9.99 at its terminal speed.
    for (const auto& [height, ticks] :
         {std::pair{0.0f, 2}, {1.0f, 90}, {2.0f, 127}, {10.02f, 301}}) {
        restart();
        world->entities.push_back(Projectile::create(me, height));
        EXPECT_EQ(hold_until([&] { return shot_is_gone(); }), ticks);
    }
}

} // namespace
