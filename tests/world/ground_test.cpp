#include "world/ground.h"

#include "world/duel.h"

namespace {

class Floor : public Duel {
protected:
    float height_of(std::size_t point) const {
        return all<Ground>().at(0)->meshes().at(0)->positions[point].y;
    }
};
INSTANTIATE_TEST_SUITE_P(Side, Floor, EITHER_SIDE);

TEST_P(Floor, QuakesForAsLongAsALandingLasts) {
    jump_and_land();
    hold(3); // the floor is a frame behind the lander, and its first quake is at time 0
    EXPECT_FLOAT_EQ(height_of(1), 0.0015574077f); // tan 1 / 1000
    EXPECT_EQ(height_of(2), 0.0f);                // tan 2 is negative

    const auto is_flat = [&] {
        const auto& points = all<Ground>()[0]->meshes()[0]->positions;
        return std::ranges::all_of(points, [](Vec3 point) { return point.y == 0.0f; });
    };
    EXPECT_EQ(3 + hold_until(is_flat), 31);
}

TEST_P(Floor, NoPointLeapsHigherThanHalfAUnit) {
    g_team_signals[me].quaking = true;
    update(1.57f);
    update(1.57f);
    EXPECT_EQ(height_of(1), 0.5f); // tan 1.57 is about 1256
}

} // namespace
