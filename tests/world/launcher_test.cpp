/*
 * Follows a launcher through its cycle: charge raises a flag, a raise turns the flag into a tower
 * and fires a projectile, and crouching sinks the tower until a flag is back. The numbers depend
 * on the duelist's own timing, since its idling, raising and crouching drive each change.
 */
#include "world/duel.h"

#include "world/ground.h"

namespace {

using Launchers = Duel;
INSTANTIATE_TEST_SUITE_P(Side, Launchers, EITHER_SIDE);

TEST_P(Launchers, TheFlagGrowsWithTheChargeUpToALimit) {
    const struct {
        float charge;
        float height;
        float cloth;
    } cases[] = {{0, 0, 0}, {0.75f, 0.75f, 0.05f}, {1.5f, 1.5f, 0.1f}, {3, 2, 0.1f}};
    for (const auto& [charge, height, cloth] : cases) {
        g_team_signals[me].charge = charge;
        update(0.0f);
        const Flag& flag = the<Flag>(me);
        EXPECT_THAT(flag.position(), is(-2 * forward, height, 5));
        EXPECT_THAT(flag.meshes()[0]->scale, is(0.1f, cloth, cloth));
        EXPECT_THAT(flag.meshes()[1]->scale, is(0.1f, height, 0.1f));
    }
}

TEST_P(Launchers, TheClothWavesTowardTheOpponentInTheirColour) {
    const Mesh& cloth = *the<Flag>(me).meshes()[0];
    EXPECT_THAT(cloth.color, is(me == 0 ? BLUE : RED));
    EXPECT_THAT(the<Flag>(me).rotation(), is(0, me == 0 ? 0.75f : 0.25f, 0));

    update(20.0f);
    // Point 100 is 6 rows of 15 plus 10, hence y 10 and z 6. The first update still draws the wave
    // at its start, where the sine is 0.
    EXPECT_THAT(cloth.positions[100], is(0, 10, 6));
    update(20.0f);
    EXPECT_THAT(cloth.positions[100], is(0.84147098f, 10, 6)); // sin 1
}

TEST_P(Launchers, ARaiseFiresFromTheTopOfATower) {
    update(750.0f);
    hold(1, Toward);
    EXPECT_EQ(hold_until([&] { return has<Tower>(me); }), 31);

    const Mesh& box = *the<Tower>(me).meshes().at(0);
    EXPECT_THAT(box.positions[0], is_near(1, 1.5f, -1));
    EXPECT_THAT(box.positions[7], is(-1, 0, 1));
    EXPECT_THAT(box.scale, is(0.1f, 2, 0.1f));
    // The box's top of 1.5 times its scale of 2 gives the height of 3 where the shot starts.
    EXPECT_THAT(the<Projectile>(me).position(), is_near(-2 * forward, 3, 5));

    const Entity* const shot = &the<Projectile>(me);
    const Entity* const other_flag = &the<Flag>(foe);
    // The shot, last of the newcomers, fills the place of the dead flag, which leaves the tower at
    // the end.
    EXPECT_THAT(all<Entity>(), testing::ElementsAre(all<Ground>()[0], &the<Duelist>(0),
                                                    me == 0 ? shot : other_flag, &the<Duelist>(1),
                                                    me == 0 ? other_flag : shot, &the<Tower>(me)));
}

TEST_P(Launchers, TheTowerTipsFor249UpdatesAtAnyFrameRate) {
    charge_and_fire(1100);
    const Tower& tower = the<Tower>(me);
    time_step = 2.0f;
    hold(249, Down);
    EXPECT_THAT(tower.rotation(), is_near(0, 0.5f, -0.249f * forward, 1e-5f));
    EXPECT_EQ(tower.meshes()[0]->scale.y, 2.0f);

    hold(1, Down);
    EXPECT_THAT(tower.rotation(), is_near(0, 0.5f, -0.249f * forward, 1e-5f));
    EXPECT_FLOAT_EQ(tower.meshes()[0]->scale.y, 1.99f);
}

TEST_P(Launchers, OnlyCrouchingSinksTheTowerBackIntoAnEmptyFlag) {
    charge_and_fire(1100);
    // The foe's crouch, and below it my landing, must leave the tower whole, or the count of 401
    // would come out shorter.
    hold(500, Neutral, Down);
    jump_and_land();
    hold(31);

    EXPECT_EQ(hold_until([&] { return has<Flag>(me); }, Down), 401);
    EXPECT_FALSE(has<Tower>(me));
    hold(1, Down);
    EXPECT_EQ(the<Flag>(me).position().y, 0.0f);
}

} // namespace
