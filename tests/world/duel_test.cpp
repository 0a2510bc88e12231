// Whole exchanges, played through the world as two players would.
#include "world/duel.h"

#include <cmath>
#include <random>

namespace {

// Each fixture class needs an instantiation of its own, so the classes derived from Duel below
// repeat this.
INSTANTIATE_TEST_SUITE_P(Side, Duel, EITHER_SIDE);

TEST_P(Duel, AShotShattersAStandingOpponent) {
    charge_and_fire(LOW_SHOT);
    // The shot needs about 70 ticks to arrive. Waiting much longer would lose the shards, which
    // last about 70 ticks themselves.
    hold(75);
    EXPECT_FALSE(has<Duelist>(foe));
    EXPECT_EQ(all<Shard>().size(), 12U);
    EXPECT_TRUE(has<Duelist>(me));
}

TEST_P(Duel, CrouchingDucksUnderAHighShotButNotALowOne) {
    for (const int charge : {HIGH_SHOT, LOW_SHOT}) {
        restart();
        charge_and_fire(charge);
        // A crouching figure is about 0.8 high, so a shot at 1.6 passes over it and one at 0.4
        // does not. After 200 ticks either shot is long gone.
        hold(200, Neutral, Down);
        EXPECT_EQ(has<Duelist>(foe), charge == HIGH_SHOT);
    }
}

TEST_P(Duel, JumpingClearsALowShotButNotAHighOne) {
    for (const int charge : {LOW_SHOT, HIGH_SHOT}) {
        restart();
        charge_and_fire(charge);
        // The leap begins 21 ticks into a flight of about 70, so the shot arrives when the jumper
        // is nearly at the top, lifted by about 1.375. That clears 0.4 but not 1.6.
        hold(20);
        hold(1, Neutral, Up);
        hold(200);
        EXPECT_EQ(has<Duelist>(foe), charge == LOW_SHOT);
    }
}

class CaughtShot : public Duel {
protected:
    CaughtShot() {
        charge_and_fire(HIGH_SHOT);
        // One tick of Away starts a catch of about 90 ticks, during which the shot arrives. The 91
        // ticks after it let the catch run out, so the foe is free to act, with the shot in hand.
        hold(1, Neutral, Away);
        hold(91);
    }
};
INSTANTIATE_TEST_SUITE_P(Side, CaughtShot, EITHER_SIDE);

TEST_P(CaughtShot, CanBeThrownBackOnceFromTheGround) {
    ASSERT_TRUE(shot_is_gone());
    // A single tick of the key is enough: the throw goes on by itself and lets go 16 ticks later.
    hold(1, Neutral, Toward);
    EXPECT_EQ(hold_until([&] { return has<Projectile>(foe); }), 16);
    EXPECT_THAT(the<Projectile>(foe).position(), is(2 * forward, 2, 5));
    // Throwing must leave the launcher alone, so the flag has not become a tower.
    EXPECT_TRUE(has<Flag>(foe));

    hold(75);
    EXPECT_FALSE(has<Duelist>(me));

    hold(32, Neutral, Toward);
    EXPECT_TRUE(has<Tower>(foe)) << "with empty hands, the same key raises the tower";
}

TEST_P(CaughtShot, CanBeThrownBackFromTheTopOfAJump) {
    hold(1, Neutral, Up);
    // The rise takes 52 ticks, and then the throw keeps the foe at the top for 15 more, which is
    // why the height is still the peak's. The projectile appears in the tick after.
    hold(52 + 15, Neutral, Toward);
    EXPECT_THAT(the<Duelist>(foe).position(), is_near(3 * forward, 1 + 1.375f, 5, 1e-4f));
    hold(1);
    EXPECT_THAT(the<Projectile>(foe).position(), is_near(2 * forward, 2 * 1.375f, 5, 1e-4f));

    EXPECT_EQ(hold_until([&] { return is_low(foe); }), 53) << "the fall starts again from rest";
    hold(25);
    EXPECT_FALSE(has<Duelist>(me));
}

TEST_P(CaughtShot, CannotBeThrownInAFastFall) {
    hold(1, Neutral, Up);
    // With Down held on the way up, the floor is only 13 ticks away, against 53 for a fall from
    // rest. Toward is pressed all through that drop and must throw nothing.
    hold(52, Neutral, Down);
    EXPECT_EQ(hold_until([&] { return is_low(foe); }, Neutral, Toward), 13);
    EXPECT_TRUE(shot_is_gone());
}

// My foe keeps the fire key down past the end of the throw, and so fires the tower as well. The
// throw will reach me at a height of 0.8, and the tower's shot, 32 ticks behind it, at 2.7.
class ThrowAndShot : public CaughtShot {
protected:
    ThrowAndShot() {
        hold(240);
        // The throw leaves the hand in tick 17, so 18 ticks of the key reach just past it and
        // start the tower. The fixture ends when the tower's shot appears, and the times below
        // count from there.
        hold(18, Neutral, Toward);
        hold_until([&] { return all<Projectile>().size() == 2; });
    }

    int ticks_until_struck() {
        return hold_until([&] { return !has<Duelist>(me); });
    }

    // A shot is within reach after 4.9 units, or 70 ticks. The hit can be felt a tick later.
    static constexpr int SHOT_ARRIVES = 71;
    // The throw has a lead of 32 ticks, so it arrives at 71 - 32 = 39.
    static constexpr int THROW_ARRIVES = SHOT_ARRIVES - 32;
};
INSTANTIATE_TEST_SUITE_P(Side, ThrowAndShot, EITHER_SIDE);

TEST_P(ThrowAndShot, TheThrowStrikesAlthoughAShotFollowsIt) {
    // A team has a single shot_x and shot_y for both projectiles, so the shot behind must not hide
    // the throw in front.
    EXPECT_NEAR(ticks_until_struck(), THROW_ARRIVES, 1);
}

TEST_P(ThrowAndShot, WhoeverJumpsOverTheThrowCanBeStruckByTheShot) {
    // Five ticks after the throw is due, at tick 44, it is behind me and the signal should have
    // passed to the higher shot.
    constexpr int THROW_HAS_PASSED = THROW_ARRIVES + 5;
    hold(THROW_HAS_PASSED, Up);
    EXPECT_GT(g_team_signals[foe].shot_y, 3.0f) << "from now on it is the high shot that counts";
    // Had the throw struck after all, the wait would end at once and the sum would be 45 instead
    // of about 71.
    EXPECT_NEAR(THROW_HAS_PASSED + ticks_until_struck(), SHOT_ARRIVES, 1);
}

TEST_P(Duel, AShotThatHasReachedTheFloorHarmsNobody) {
    charge_and_fire(315); // comes down right on the opponent's spot
    hold(30);
    hold(1, Neutral, Up);
    // The jump takes about 103 ticks, so the foe is still in the air when the shot disappears, and
    // then comes down on the spot where it fell.
    hold_until([&] { return shot_is_gone(); });
    hold(200);
    EXPECT_TRUE(has<Duelist>(foe));
}

TEST_P(Duel, AShotIsCaughtOnlyOnceSoTheNextOneFlies) {
    charge_and_fire(HIGH_SHOT, Away);
    hold_until([&] { return has<Flag>(me); }, Down, Away);
    // Makes sure that the first shot was really caught, as otherwise the second would prove
    // nothing.
    ASSERT_TRUE(g_team_signals[foe].holding);

    // The foe does nothing this time, so the shot must strike even though the hands are still
    // full.
    charge_and_fire(LOW_SHOT);
    hold(75);
    EXPECT_FALSE(has<Duelist>(foe));
}

TEST_P(Duel, ALandingStunsAnOpponentWhoStandsOrCrouches) {
    for (const Direction theirs : {Neutral, Down}) {
        restart();
        jump_and_land(theirs);
        // Player 1 is updated first, so feels player 2's landing a frame later.
        EXPECT_EQ(hold_until([&] { return is_wobbling(foe); }, Neutral, theirs), me == 0 ? 1 : 2);
        // Up is held all the while, so this also shows that a key cannot cut the stun short.
        EXPECT_EQ(hold_until([&] { return !is_wobbling(foe); }, Neutral, Up), 201);
    }
}

TEST_P(Duel, ALandingMissesAnOpponentWhoIsBusy) {
    jump_and_land(Away);
    for (int tick = 0; tick < 200; ++tick) {
        hold(1);
        ASSERT_FALSE(is_wobbling(foe));
    }
}

TEST_P(Duel, ALandingThatIsCutShortStunsOnlyOnce) {
    for (const bool struck : {false, true}) {
        restart();
        jump_and_land();
        if (struck) {
            aim_at_me(0.5f);
        }
        update(struck ? 1.0f : 31.0f);
        ASSERT_EQ(has<Duelist>(me), !struck);

        hold(1);
        EXPECT_TRUE(is_wobbling(foe));
        // The stun lasts 200 ticks. A landing signal that was never taken back would start it
        // again, and the foe would still wobble after 250.
        hold(250);
        EXPECT_FALSE(is_wobbling(foe));
    }
}

TEST_P(Duel, EverythingTakesAsLongAtFourTimesTheFrameRate) {
    time_step = 0.25f;
    const auto ticks_until = [&](const std::function<bool()>& done, Direction mine = Neutral) {
        return time_step * static_cast<float>(hold_until(done, mine));
    };
    const auto is_about = [](float ticks) { return testing::FloatNear(ticks, 1.5f); };

    // Each wait begins where the last one ended, so the order matters. The differences take off
    // what has already passed: 200 - 30 is a stun that began with the landing, and 70 - 20 the
    // shards' time since the hit.
    EXPECT_THAT(ticks_until([&] { return is_low(me); }, Up), is_about(103));
    EXPECT_THAT(ticks_until([&] { return !is_low(me); }), is_about(30));
    EXPECT_THAT(ticks_until([&] { return !is_wobbling(foe); }), is_about(200 - 30));
    hold(1, Away);
    EXPECT_THAT(ticks_until([&] { return !is_catching(me); }), is_about(90));
    // Set by hand, so that Toward throws at once without a shot having to be caught first.
    g_team_signals[me].holding = true;
    EXPECT_THAT(ticks_until([&] { return !shot_is_gone(); }, Toward), is_about(15));
    EXPECT_THAT(ticks_until([&] { return !has<Duelist>(foe); }), is_about(70));
    EXPECT_THAT(ticks_until([&] { return shot_is_gone(); }), is_about(90 - 70));
    EXPECT_THAT(ticks_until([&] { return all<Shard>().empty(); }), is_about(70 - 20));
    EXPECT_THAT(ticks_until([&] { return has<Tower>(me); }, Toward), is_about(30));
}

TEST_P(Duel, ALongRandomDuelKeepsOneLauncherASide) {
    // The engine's own numbers, unlike a distribution's, are the same with every library.
    std::mt19937 random(me);
    const auto one_in = [&](unsigned odds) { return random() % odds == 0; };
    const auto change_now_and_then = [&](Direction& held) {
        if (one_in(100)) {
            // Half of the changes let go of the keys, so there are idle spells long enough to
            // charge a shot.
            held = one_in(2) ? Neutral : static_cast<Direction>(random() % 9);
        }
    };

    Direction mine = Neutral;
    Direction theirs = Neutral;
    int frames_with_shards = 0;
    for (int frame = 0; frame < 100'000; ++frame) {
        if (one_in(3000)) {
            // A shattered duelist does not come back by itself, so a new duel now and then keeps
            // both sides in play.
            restart();
        }
        change_now_and_then(mine);
        change_now_and_then(theirs);
        // Runs from 0 to 99 / 40 = 2.475 ticks, so frames in which no time passes occur too.
        const float dt = static_cast<float>(random() % 100) / 40.0f;
        // A rare frame of 120 ticks outlasts a whole jump or catch in one step.
        update(one_in(1000) ? 120.0f : dt, mine, theirs);

        for (const Team side : {me, foe}) {
            // Whatever happens to the duelists, a side has either its flag or its tower, never
            // both and never neither.
            ASSERT_EQ(all<Flag>(side).size() + all<Tower>(side).size(), 1U) << "frame " << frame;
        }
        for (const auto& entity : world->entities) {
            ASSERT_TRUE(std::isfinite(entity->position().y)) << "frame " << frame;
        }
        frames_with_shards += all<Shard>().empty() ? 0 : 1;
    }
    EXPECT_GT(frames_with_shards, 0) << "the duel should get as far as a hit";
}

} // namespace
