/*
 * Follows projectiles from launch to their end by falling, hitting or being caught. Most tests put
 * a shot straight into the entity list, which skips the charging and the raise.
 */
#include "world/duel.h"

#include <cmath>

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

    update(0.25f);
    EXPECT_THAT(the<Projectile>(me).rotation(), is_near(0.0125f, 0, 0.00125f));
}

// A shot starts at twice the given height, and its fall gains 0.0005 a tick from rest. From 2 it
// has fallen 0.0005 * 90 * 89 / 2 = 2.0025 by tick 90, just below the floor.
TEST_P(Projectiles, FlyUntilTheyAreBelowTheFloor) {
    // The last falls 10.05 units in 201 ticks, and the other 9.99 at its terminal speed.
    for (const auto& [height, ticks] :
         {std::pair{0.0f, 2}, {1.0f, 90}, {2.0f, 127}, {10.02f, 301}}) {
        restart();
        world->entities.push_back(Projectile::create(me, height));
        EXPECT_EQ(hold_until([&] { return shot_is_gone(); }), ticks);
    }
}

TEST_P(Projectiles, CountUpToTheEndOfAHitsReach) {
    for (const float x : {3.1f, std::nextafter(3.1f, 4.0f)}) {
        restart();
        Entity& shot = *world->entities.emplace_back(Projectile::create(me, 1.0f));
        hold(1);
        shot.set_position({x * forward, 1, 5});
        // Updates of no length keep the shot exactly on the limit being tested.
        update(0.0f);
        update(0.0f);
        EXPECT_EQ(has<Duelist>(foe), x > 3.1f);
    }
}

TEST_P(Projectiles, OneThatIsCaughtOrFliesOverMakesWayForTheNext) {
    // The first shot has sunk from 2.8 to about 2 when it enters the catch, while the one from 4
    // is still above 2.7 at the foe.
    for (const auto& [height, theirs] : {std::pair{1.4f, Away}, {2.0f, Neutral}}) {
        restart();
        world->entities.push_back(Projectile::create(me, height));
        hold(32, Neutral, theirs);
        // Behind in the air but ahead in the list, and so the first to hear of a catch.
        world->entities.insert(world->entities.begin(), Projectile::create(me, 1.0f));
        // The 5 units to the foe take just over 71 ticks at 0.07 each.
        hold(75);
        EXPECT_EQ(g_team_signals[foe].holding, theirs == Away);
        EXPECT_FALSE(has<Duelist>(foe)) << "behind a shot from " << height;
    }
}

} // namespace
