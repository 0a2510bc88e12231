/*
 * Checks how a struck duelist breaks into one shard per triangle, which keeps the pose of that
 * moment, then drifts off and vanishes.
 */
#include "world/duel.h"

namespace {

using Shards = Duel;
INSTANTIATE_TEST_SUITE_P(Side, Shards, EITHER_SIDE);

TEST_P(Shards, StartWhereTheirTrianglesWereDrawn) {
    // The raise goes on through the neutral tick of the hit, so the lean is 10 * 0.005.
    hold(9, Toward);
    aim_at_me(1);
    hold(1);
    ASSERT_EQ(all<Shard>().size(), 12U);

    // The last shard has taken the duelist's place in the list, ahead of the others.
    const Shard& last = *all<Shard>()[0];
    const Mesh& mesh = *last.meshes().at(0);
    EXPECT_THAT(last.position(), is(-3 * forward, 1, 5));
    EXPECT_THAT(last.rotation(), is_near(0, 0, -0.05f * forward));
    EXPECT_THAT(mesh.positions, testing::ElementsAre(is(-1, 1, 1), is(1, 1, 1), is(1, -1, 1)));
    // Listing the triangle in both windings gives it a face on either side.
    EXPECT_THAT(mesh.indices, testing::ElementsAre(0, 1, 2, 2, 1, 0));
    EXPECT_THAT(mesh.scale, is(0.2f, 1, 0.1f));
    EXPECT_THAT(mesh.color, is(me == 0 ? RED : BLUE));
}

TEST_P(Shards, ScatterByTheirNumberInEachMeshAndLast70Ticks) {
    aim_at_me(1);
    hold(1, Away);
    hold(1);
    const auto shards = all<Shard>();
    ASSERT_EQ(shards.size(), 16U) << "twelve of the figure, four of its ball";

    const float x = -3 * forward;
    EXPECT_THAT(shards[1]->position(), is_near(x, 1.1f, 5));
    // Shard n of a mesh moves by a tenth of (sin n, cos n, tan n) per tick. Here n is 1, while
    // shards[12] has n 11 and shards[13] starts again at 0 for the ball.
    EXPECT_THAT(shards[2]->position(), is_near(x + 0.084147f, 1.054030f, 5.155741f));
    EXPECT_NEAR(shards[12]->position().z, 5 - 22.595f, 1e-3f);
    EXPECT_THAT(shards[13]->position(), is_near(x, 1.1f, 5));
    EXPECT_EQ(1 + hold_until([&] { return all<Shard>().empty(); }), 71);
}

} // namespace
