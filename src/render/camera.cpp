/*
 * Flies the viewpoint along its own axes, by a distance proportional to the frame time, and can
 * return it to a fixed start.
 */
#include "render/camera.h"

#include "app/frame_timer.h"
#include "app/input_state.h"
#include "render/transform.h"

namespace {

constexpr Vec3 HOME{0.0f, 2.0f, 0.0f};
// In turns, so -0.01 about x is a tilt of 3.6 degrees.
constexpr Vec3 SLIGHTLY_DOWNWARD{-0.01f, 0.0f, 0.0f};
constexpr float FLIGHT_SPEED = 0.05f;

} // namespace

void Camera::reset() {
    position = HOME;
    rotation = SLIGHTLY_DOWNWARD;
}

void Camera::update(const InputState& input) {
    using enum KeySlot;
    const Axes axes = axes_of(rotation);
    Vec3 heading = static_cast<float>(input.axis(J, G)) * axes.right;
    heading += static_cast<float>(input.axis(U, T)) * axes.up;
    heading += static_cast<float>(input.axis(Y, H)) * axes.forward;
    position += heading * (g_frame_timer.dt * FLIGHT_SPEED);
}
