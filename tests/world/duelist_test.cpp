/*
 * Puts a duelist through poses, jumps, raises, catches and hits, once for each side. The tests
 * drive the world by ticks with hold, or by a chosen span with update, then read the figure or the
 * shared g_team_signals. Expected x values and leans are multiplied by forward, so that one set of
 * numbers serves both sides. Where cases must not affect each other, restart comes first.
 */
#include "world/duel.h"

namespace {

using Duelists = Duel;
INSTANTIATE_TEST_SUITE_P(Side, Duelists, EITHER_SIDE);

TEST_P(Duelists, UpAndDownOutrankAwayAndToward) {
    const struct {
        Direction code;
        float centre;
    } cases[] = {{Up, 1.1f},   {UpAway, 1.1f},   {UpToward, 1.1f},
                 {Down, 0.4f}, {DownAway, 0.4f}, {DownToward, 0.4f}};
    for (const auto& [code, centre] : cases) {
        restart();
        update(0.0f, code);
        EXPECT_THAT(the<Duelist>(me).position(), is(-3 * forward, centre, 5));
        EXPECT_THAT(the<Duelist>(foe).position(), is(3 * forward, 1, 5));
    }
}

TEST_P(Duelists, AJumpLasts103TicksOr65WithAFastFall) {
    for (const auto& [key, ticks] : {std::pair{Neutral, 103}, {Toward, 103}, {DownAway, 65}}) {
        restart();
        hold(1, Up);
        hold(51, key);
        EXPECT_NEAR(the<Duelist>(me).position().y, 1 + 1.375f, 1e-4f);
        // The tick that starts the jump is not counted, and the 51 after it are added by hand: a
        // plain jump has 52 left to make 103, a fast fall only 14 to make 65.
        EXPECT_EQ(51 + hold_until([&] { return is_low(me); }, key), ticks);
        EXPECT_EQ(hold_until([&] { return !is_low(me); }, key), 31);
    }
}

TEST_P(Duelists, ARaiseLeansBackAndStraightensAgain) {
    hold(30, Toward);
    EXPECT_THAT(the<Duelist>(me).rotation(), is_near(0, 0, -0.15f * forward));
    // Each tick leans or straightens by 0.005, so 30 ticks reach 0.15 and 29 back leave 0.005.
    hold(29);
    EXPECT_THAT(the<Duelist>(me).rotation(), is_near(0, 0, -0.005f * forward));
    hold(1);
    EXPECT_THAT(the<Duelist>(me).rotation(), is(0, 0, 0));
    EXPECT_EQ(hold_until([&] { return is_low(me); }, Down), 3);
}

TEST_P(Duelists, ARaiseLeansAsFarAtFourTimesTheFrameRate) {
    time_step = 0.25f;
    // 120 ticks of 0.25 add up to the 30 whole ticks of the test above.
    hold(4 * 30, Toward);
    EXPECT_THAT(the<Duelist>(me).rotation(), is_near(0, 0, -0.15f * forward));
}

TEST_P(Duelists, ACatchHoldsOutABallFor91Ticks) {
    hold(1, Away);
    const Mesh& ball = *the<Duelist>(me).meshes().at(1);
    EXPECT_THAT(ball.color, is(me == 0 ? RED : BLUE));
    EXPECT_THAT(ball.scale, is(0.4f, 0.4f, 0.4f));
    EXPECT_THAT(ball.positions[0], is(1 + forward, 3, 1));
    EXPECT_THAT(ball.normals[0], is(1, 1, 1));
    // Up is held throughout to show that another key does not cut a catch short.
    EXPECT_EQ(hold_until([&] { return !is_catching(me); }, Up), 91);
}

TEST_P(Duelists, OnlyAShotInsideTheWindowIsCaught) {
    const struct {
        float in_front;
        float height;
        bool caught;
    } shots[] = {{0.51f, 1.61f, true}, {1.49f, 2.39f, true}, {0.5f, 2, false}, {1.5f, 2, false},
                 {1, 1.6f, false},     {1, 2.4f, false},     {5, 2, false}};
    for (const auto& [in_front, height, caught] : shots) {
        restart();
        aim_at_me(height, in_front);
        hold(2, Away);
        EXPECT_EQ(g_team_signals[me].holding, caught) << in_front << ", " << height;
    }
}

TEST_P(Duelists, AShotStrikesJustTheHeightsThatTheFigureCovers) {
    const struct {
        Direction code;
        float height;
        bool struck;
    } shots[] = {{Neutral, 1.99f, true}, {Neutral, 2, false}, {Down, 0.79f, true},
                 {Down, 0.8f, false},    {Up, 0.1f, false},   {Up, 0.11f, true},
                 {Up, 2.09f, true},      {Up, 2.1f, false}};
    for (const auto& [code, height, struck] : shots) {
        restart();
        aim_at_me(height);
        hold(1, code);
        EXPECT_EQ(has<Duelist>(me), !struck) << "at height " << height;
    }
}

TEST_P(Duelists, AShotStrikesWithinATenthOfAUnitOfTheCentre) {
    for (const float in_front : {-0.11f, -0.09f, 0.09f, 0.11f}) {
        restart();
        aim_at_me(1, in_front);
        hold(1);
        EXPECT_EQ(has<Duelist>(me), std::abs(in_front) > 0.1f) << in_front;
    }
}

TEST_P(Duelists, ALanderIsAsLowAsACroucher) {
    jump_and_land();
    aim_at_me(0.8f);
    hold(1);
    EXPECT_TRUE(has<Duelist>(me));
}

TEST_P(Duelists, OneCatchTakesOnlyOneShot) {
    hold(1, Away);
    // The catch is still running when the second shot comes, yet that one keeps its height of 2.
    for (const float left_behind : {CAUGHT_MARKER, 2.0f}) {
        aim_at_me(2, 1);
        hold(1);
        EXPECT_EQ(g_team_signals[foe].shot_y, left_behind);
    }
}

TEST_P(Duelists, OnlyStandingIdleBuildsCharge) {
    for (const Direction busy : {Up, Down, Away, Toward}) {
        restart();
        update(250.0f);
        hold(20, busy);
        // Idling for 250 gives 0.5, or 0.002 per unit of time, so 20 more idle ticks would show as
        // 0.54.
        EXPECT_FLOAT_EQ(g_team_signals[me].charge, 0.5f);
    }
}

TEST_P(Duelists, AStunRipplesTheFigureInDepth) {
    g_team_signals[me].stomped = true;
    update(0.25f);
    update(0.25f);
    // Depth is the sine of the point's index times the elapsed 0.5, hence 0.5 for point 1 and 3.5
    // for point 7.
    EXPECT_THAT(figure(me).positions[1], is(-1, 1, 0.47942555f));   // sin 0.5
    EXPECT_THAT(figure(me).positions[7], is(-1, -1, -0.35078323f)); // sin 3.5
}

} // namespace
