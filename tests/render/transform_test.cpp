#include "render/transform.h"

#include "world/matchers.h"

namespace {

// Includes the perspective divide.
Vec3 apply(const Mat4& matrix, Vec3 point) {
    const auto row = [&](std::size_t r) {
        const auto [x, y, z, w] = matrix.rows[r];
        return x * point.x + y * point.y + z * point.z + w;
    };
    return Vec3(row(0), row(1), row(2)) / row(3);
}

TEST(Mat4, TheRightFactorActsFirst) {
    const Mat4 move = model_matrix({1, 2, 3}, {}, {1, 1, 1});
    const Mat4 grow = model_matrix({}, {}, {2, 3, 4});
    EXPECT_THAT(apply(move * grow, {1, 1, 1}), is(3, 5, 7));
    EXPECT_THAT(apply(grow * move, {1, 1, 1}), is(4, 9, 16));
    EXPECT_EQ((move * Mat4::identity()).rows, move.rows);
}

TEST(Mat4, AProductIsSummedFromTheLeftInSinglePrecision) {
    // Exactly it is 2; but the first 1 is lost in 1e8, and only the second survives.
    const Mat4 terms{{{{1e8f, 1, -1e8f, 1}}}};
    const Mat4 ones{{{{1}, {1}, {1}, {1}}}};
    EXPECT_EQ((terms * ones).rows[0][0], 1.0f);
}

TEST(Transform, AModelIsScaledThenRotatedThenMoved) {
    const struct {
        Vec3 rotation;
        Vec3 turned; // what becomes of (1, 2, 3)
    } cases[] = {
        {{0, 0, 0}, {1, 2, 3}},
        {{0.25f, 0, 0}, {1, 3, -2}},
        {{0, 0.25f, 0}, {-3, 2, 1}},
        {{0, 0, 0.25f}, {2, -1, 3}},
        {{0.25f, 0.25f, 0.25f}, {-3, 2, 1}}, // about z first, then y, then x
    };
    for (const auto& [rotation, turned] : cases) {
        EXPECT_THAT(apply(model_matrix({10, 0, 0}, rotation, {1, 2, 3}), {1, 1, 1}),
                    is_near(10 + turned.x, turned.y, turned.z));
    }
}

TEST(Transform, TheViewUndoesTheCamerasPlaceAndRotation) {
    const Vec3 place{1, 2, -3};
    const Vec3 rotation{0.1f, -0.2f, 0.3f};
    const Mat4 there_and_back =
        view_matrix(place, rotation) * model_matrix(place, rotation, {1, 1, 1});
    EXPECT_THAT(apply(there_and_back, {1, 2, 3}), is_near(1, 2, 3, 1e-5f));

    // From home the camera looks along +z and a hundredth of a turn downward.
    const Mat4 home = view_matrix({0, 2, 0}, {-0.01f, 0, 0});
    EXPECT_THAT(apply(home, {1, 2, 1}), is_near(1, 0.06279052f, 0.99802673f));
}

TEST(Transform, TheProjectionSpans60DegreesBetweenTheNearAndFarPlanes) {
    const Mat4 projection = projection_matrix(0.75f);
    const float tan_30 = 0.57735027f;
    EXPECT_THAT(apply(projection, Vec3(tan_30, tan_30, 1) * 0.1f), is_near(0.75f, 1, -1));
    EXPECT_THAT(apply(projection, {0, 0, 1024}), is_near(0, 0, 1));
}

} // namespace
