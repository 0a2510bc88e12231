// All that the entities know of one another: they hold no references, only these two records.
#pragma once

#include <array>
#include <limits>

struct TeamSignals {
    bool stomped = false;       // the opponent has just landed
    bool quaking = false;       // the opponent's landing still shakes the floor
    float charge = 0.0f;        // in units of height; grows without bound while the duelist idles
    bool crouching = false;     // sinks this side's tower
    float shot_x = 0.0f;        // where this side's foremost projectile is; with none on its way,
    float shot_y = 0.0f;        // (0, 0), which is out of either duelist's reach
    bool shot_taken = false;    // a projectile has those two, and any other must wait its turn
    bool raise_request = false; // asks the flag to become a tower and fire
    bool holding = false;       // the duelist has a caught projectile
    bool throw_request = false; // and lets go of it in this frame
};

// A catcher writes this into both coordinates of the shot, to tell the projectile.
inline constexpr float CAUGHT_MARKER = std::numeric_limits<float>::infinity();

// Indexed by team. Whoever builds a world clears them.
inline std::array<TeamSignals, 2> g_team_signals;
