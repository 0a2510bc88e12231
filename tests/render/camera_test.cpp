/*
 * Checks that each camera key moves along the camera's own tilted axes, that opposite keys cancel
 * and that several keys add up.
 */
#include "render/camera.h"

#include "app/frame_timer.h"
#include "app/keys.h"
#include "world/matchers.h"

namespace {

TEST(Camera, FliesAlongItsOwnAxes) {
    using enum KeySlot;
    constexpr float COS = 0.99802673f; // of a hundredth of a turn
    constexpr float SIN = 0.06279052f;
    const std::pair<std::vector<KeySlot>, Vec3> flights[] = {
        {{}, {0, 0, 0}},       {{J, G}, {0, 0, 0}},   {{J}, {1, 0, 0}},
        {{G}, {-1, 0, 0}},     {{U}, {0, COS, SIN}},  {{T}, {0, -COS, -SIN}},
        {{Y}, {0, -SIN, COS}}, {{H}, {0, SIN, -COS}}, {{J, U, Y}, {1, COS - SIN, SIN + COS}},
    };
    // Every flight starts from reset at a height of 2, hence the 2 + move.y below. Three keys
    // together simply sum their moves, without shortening the diagonal.
    g_frame_timer.dt = 20.0f; // long enough for one unit
    Camera camera;
    for (const auto& [keys, move] : flights) {
        camera.reset();
        camera.update(holding(keys));
        EXPECT_THAT(camera.position, is_near(move.x, 2 + move.y, move.z));
    }
}

} // namespace
