/*
 * Checks that time at the float limit restarts from the step.
 */
#include "world/game_time.h"

#include <gtest/gtest.h>

TEST(GameTime, StartsOverInsteadOfOverflowing) {
    EXPECT_EQ(wrapping_add_time(2, 3), 5.0f);
    EXPECT_EQ(wrapping_add_time(F32_MAX, 3), 3.0f);
}
