/*
 * Feeds hand-made events to the input state, without a window, and checks what a frame sees of
 * them: the flags of a key, the request to quit, and the direction for each player.
 */
#include "app/keys.h"

#include <gmock/gmock.h>

namespace {

using enum KeySlot;

TEST(InputState, AKeyIsPressedOnlyInTheFrameInWhichItGoesDown) {
    // 'v' is the key going down or repeating, '^' is it coming up, and '|' starts a new frame.
    const struct {
        std::string_view events;
        bool pressed;
        bool held;
    } cases[] = {
        {"v", true, true},    {"vv", true, true},  {"v|", false, true},  {"v|v", false, true},
        {"v^", false, false}, {"^", false, false}, {"v|^v", true, true}, {"v|^", false, false},
    };
    for (const auto& [events, pressed, held] : cases) {
        InputState input;
        for (const char event : events) {
            // Polling with no window delivers no events here, but still begins a new frame, which
            // clears the pressed flag and keeps the held one.
            event == '|' ? input.poll_events(nullptr)
                         : input.handle(KeyEvent{Escape, event == 'v'});
        }
        EXPECT_THAT(input.key(Escape), testing::FieldsAre(pressed, held, false)) << events;
        // Escape asks to quit only in the frame of its press, so "v|" no longer does. A closed
        // window, tested below, goes on asking.
        EXPECT_EQ(input.quit_requested(), pressed) << events;
    }
}

TEST(InputState, AClosedWindowStaysClosed) {
    InputState input;
    input.handle(ClosedEvent{});
    input.poll_events(nullptr);
    EXPECT_TRUE(input.quit_requested());
}

TEST(InputState, EachPlayersKeysMakeOneDirectionAndOppositesCancel) {
    // Player 1 comes first in each pair. With W, S, A and Left, the first two cancel and A leaves
    // player 1 Away, while Left points player 2 Toward the opponent.
    const std::pair<std::vector<KeySlot>, Directions> cases[] = {
        {{}, {Direction::Neutral, Direction::Neutral}},
        {{D, Right}, {Direction::Toward, Direction::Away}},
        {{W, S, A, Left}, {Direction::Away, Direction::Toward}},
        {{W, A, D, Down}, {Direction::Up, Direction::Down}},
        {{S, A, Up, Right}, {Direction::DownAway, Direction::UpAway}},
        {{W, D, Down, Left}, {Direction::UpToward, Direction::DownToward}},
        {{W, S, A, D, Up}, {Direction::Neutral, Direction::Up}},
    };
    for (const auto& [keys, directions] : cases) {
        EXPECT_EQ(holding(keys).directions(), directions);
    }
}

} // namespace
