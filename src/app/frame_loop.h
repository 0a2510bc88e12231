// The body of main's frame loop, where the keyboard, the world and the renderer meet.
#pragma once

#include "app/input_state.h"
#include "render/renderer.h"
#include "world/world.h"

// Clears the signals, resets the camera and gives the opening scene.
std::unique_ptr<World> start_duel();

// Acts on the keys, steps the world by `g_frame_timer.dt` and draws it.
void play_frame(const InputState& input, std::unique_ptr<World>& world, Renderer& renderer);
