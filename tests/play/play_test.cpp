/*
 * Plays the real game through its window and judges it by the colours in its screenshots.
 * extent_of turns the pixels of one colour into world units, the duelist helpers narrow that to
 * one side, and stands_at compares the outline with a standing figure. The fixture Playing starts
 * a game for each test, waits for both duelists and then shrinks the window. From there tests hold
 * keys until a sight appears, since nothing tells them when a frame has been drawn. The Starting
 * tests create their own Game, because they vary its environment or need the window at its first
 * size.
 */
#include "play/desktop.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

using testing::HasSubstr;

// How far a colour reaches, roughly in world units of the plane in which the duel is fought.
struct Extent {
    // Without a matching pixel, left stays above right and top stays at minus infinity, so such an
    // extent never stands anywhere and never counts as high.
    static constexpr double FAR = std::numeric_limits<double>::infinity();
    double left = FAR;
    double right = -FAR;
    double top = -FAR;

    bool is_empty() const { return left > right; }
};

// Looks between two values of x. The scale comes from the picture's height alone.
Extent extent_of(Color color, const Picture& picture, double from = -9, double to = 9) {
    constexpr double VISIBLE_HEIGHT = 5.85;
    constexpr double HEIGHT_AT_CENTRE = 1.69;
    // In a picture of 640 by 400 a pixel measures 5.85 / 400 = 0.014625 units. Column 525 is then
    // at x = 205 * 0.014625, or about 3, and row 200 at a height of 1.69.
    const double scale = VISIBLE_HEIGHT / picture.height;
    Extent extent;
    for (const Pixel pixel : picture.pixels_of(color)) {
        const double x = (pixel.x - picture.width / 2.0) * scale;
        const double y = (pixel.y - picture.height / 2.0) * scale + HEIGHT_AT_CENTRE;
        if (from < x && x < to) {
            extent = {std::min(extent.left, x), std::max(extent.right, x), std::max(extent.top, y)};
        }
    }
    return extent;
}

// Each looks only beyond the flags, whose cloths are red and blue too.
Extent red_duelist(const Picture& picture) {
    return extent_of(RED, picture, -9, -2.4);
}

Extent blue_duelist(const Picture& picture) {
    return extent_of(BLUE, picture, 2.4, 9);
}

// A standing figure is 0.4 wide and 2 high: at x = -3 its edges should be near -3.2 and -2.8. A
// crouching or jumping one fails by its top.
bool stands_at(double x, Extent duelist) {
    const auto is_about = [](double seen, double expected) {
        return std::abs(seen - expected) < 0.15;
    };
    return is_about(duelist.left, x - 0.2) && is_about(duelist.right, x + 0.2) &&
           is_about(duelist.top, 2);
}

bool both_stand(const Picture& picture) {
    return stands_at(-3, red_duelist(picture)) && stands_at(3, blue_duelist(picture));
}

class Playing : public testing::Test {
protected:
    using Sight = std::function<bool(const Picture&)>;
    Game game;

    // A small window keeps software rendering quick.
    void SetUp() override {
        ASSERT_TRUE(sees(both_stand)) << "red should stand on the left and blue on the right";
        ASSERT_TRUE(resize(640, 400));
    }

    bool sees(const Sight& sight) {
        return eventually([&] {
            const Picture picture = game.screenshot();
            // A failed screenshot is empty and has no white. Without this check it would satisfy a
            // sight that waits for a colour to vanish, such as blue_is_gone.
            const bool shows_the_floor = !picture.pixels_of(WHITE).empty();
            return shows_the_floor && sight(picture);
        });
    }

    bool hold_until(const std::string& key, const Sight& sight) {
        // The key stays down until the sight appears or the time runs out, and is released on
        // return.
        const HeldKey held(key);
        return sees(sight);
    }

    bool resize(int width, int height) {
        run("xdotool windowsize " + game.window() + " " + std::to_string(width) + " " +
            std::to_string(height));
        // The new size alone is not enough: the duel must also have been drawn at it, with both
        // duelists in their places.
        return sees([&](const Picture& picture) {
            return picture.width == width && picture.height == height && both_stand(picture);
        });
    }
};

TEST_F(Playing, AShotShattersTheOpponentAndBackspaceBringsThemBack) {
    const auto is_charged = [](auto& picture) { return extent_of(WHITE, picture).top > 1.9; };
    const auto has_shot = [](auto& picture) { return !picture.pixels_of(YELLOW).empty(); };
    const auto blue_is_gone = [](auto& picture) { return picture.pixels_of(BLUE).empty(); };
    const auto is_new = [&](auto& picture) { return both_stand(picture) && !is_charged(picture); };

    // One slow frame on a busy machine can carry a true shot past its target.
    bool shattered = false;
    // A miss only costs an attempt, while a sight that never comes ends the test at once. Each
    // round closes with BackSpace, so the next one starts from a fresh duel.
    for (int attempt = 0; attempt < 3 && !shattered; ++attempt) {
        ASSERT_TRUE(sees(is_charged));
        ASSERT_TRUE(hold_until("d", has_shot));
        shattered = sees(blue_is_gone);
        // After a miss both duelists may still be standing, so is_new also asks that the white has
        // come down again.
        ASSERT_TRUE(hold_until("BackSpace", is_new));
    }
    EXPECT_TRUE(shattered);
}

TEST_F(Playing, TheTowerTopplesOnceItHasFired) {
    // Red's pole or tower. Below a height of about 1 it is lost among the floor's lines.
    const auto top = [](auto& picture) { return extent_of(WHITE, picture, -9, 0).top; };
    ASSERT_TRUE(sees([&](auto& picture) { return top(picture) > 2.8; })); // for a tower 2 high
    EXPECT_TRUE(hold_until("d", [&](auto& picture) { return top(picture) < 1.5; }));
}

TEST_F(Playing, BothPlayersKeysWorkAtOnce) {
    // Red's key stays down while blue's is pressed, and one picture must show both effects: red
    // crouching at about 0.8, and blue above 3, where a standing figure reaches 2.
    const HeldKey crouch("s");
    EXPECT_TRUE(hold_until("Up", [](auto& picture) {
        return std::abs(red_duelist(picture).top - 0.8) < 0.15 && blue_duelist(picture).top > 3;
    }));
}

TEST_F(Playing, ACameraKeyMovesThePictureAndBackspaceMovesItBack) {
    // Looks from the middle to the right edge, so blue's flag has to leave that half along with
    // the duelist.
    EXPECT_TRUE(
        hold_until("j", [](auto& picture) { return extent_of(BLUE, picture, 0, 9).is_empty(); }));
    EXPECT_TRUE(hold_until("BackSpace", both_stand));
}

TEST_F(Playing, ResizingKeepsProportions) {
    // The scale comes from the height, so a picture stretched to fit the width would put the
    // duelists at the wrong x and resize would fail. The two shapes are 4 to 1 and 5 to 4.
    EXPECT_TRUE(resize(1200, 300));
    EXPECT_TRUE(resize(800, 640));
}

TEST_F(Playing, EscapeEndsTheGameQuietly) {
    const HeldKey escape("Escape");
    EXPECT_EQ(game.exit_status(), 0);
    // The file holds standard error as well, so a mere warning would fail this.
    EXPECT_EQ(game.output(), "");
}

TEST_F(Playing, TheCloseBoxEndsTheGameQuietly) {
    run("wmctrl -i -c " + game.window());
    EXPECT_EQ(game.exit_status(), 0);
    EXPECT_EQ(game.output(), "");
}

// A base class, so that the layout is in place before the game starts.
struct FrenchLayout {
    FrenchLayout() { run("xdotool key Shift_L && setxkbmap fr"); }
    ~FrenchLayout() { EXPECT_NO_THROW(run("setxkbmap us")); }
};

// Bases are built from left to right and destroyed in reverse, so the American layout returns only
// after the game is gone.
class PlayingInFrench : FrenchLayout, public Playing {};

TEST_F(PlayingInFrench, TheKeyLabelledWJumps) {
    // A key code names the place on the keyboard whatever the layout, and in the French one this
    // key carries the W.
    const std::string bottom_left_letter = "52"; // Z on an American keyboard
    EXPECT_TRUE(
        hold_until(bottom_left_letter, [](auto& picture) { return red_duelist(picture).top > 3; }));
}

std::array<int, 4> four_numbers(const std::string& command) {
    // Without any number grep fails and run throws. With fewer than four, each one missing fails
    // an expectation and stays 0.
    std::istringstream printed(run(command + " | grep -oE -- '-?[0-9]+'"));
    std::array<int, 4> numbers{};
    for (int& number : numbers) {
        EXPECT_TRUE(printed >> number) << command;
    }
    return numbers;
}

TEST(Starting, TheWindowFillsASmallDesktopWithItsTitleBarInReach) {
    Game game;
    ASSERT_TRUE(eventually([&] { return both_stand(game.screenshot()); }));

    const std::string id = " -id " + game.window();
    // The filter drops the relative position and the line with the window's id, whose digits would
    // be taken for numbers. What is left comes in the order x, y, width, height.
    const auto [x, y, width, height] =
        four_numbers("xwininfo" + id + " | grep -E 'Abs|Width|Height'");
    const auto [left, right, top, bottom] = four_numbers("xprop" + id + " _NET_FRAME_EXTENTS");

    EXPECT_GT(top, 0);
    // xwininfo measures the window without its frame, so the frame's widths are taken off to find
    // its outer corner.
    EXPECT_GE(x - left, 0);
    EXPECT_GE(y - top, 0);
    // Allows anything from 1900 to 1920, so the frame may stop a little short of the edge but not
    // pass it.
    EXPECT_NEAR(x + width + right, 1920 - 10, 10);
    EXPECT_NEAR(y + height, 1080 - 10, 10); // Wine only guesses at the border below
}

TEST(Starting, WithoutADisplayIsFatal) {
    // Taking DISPLAY away rules out X, and a runtime directory that does not exist leaves no
    // Wayland socket to be found.
    Game game("-u DISPLAY XDG_RUNTIME_DIR=/nonexistent");
    EXPECT_EQ(game.exit_status(), 101);
    // Newer Wine makes a display up, and fails only when it is asked for a window.
    EXPECT_THAT(game.output(),
                testing::ContainsRegex("fatal error: (.*[Nn]o display|cannot open the window)"));
}

TEST(Starting, WithAnOldOpenGLIsFatal) {
    for (const std::string version : {"2.1", "3.1"}) {
        // Games in one test process share an output file named after its process id, so each must
        // be gone before the next starts.
        Game game("MESA_GL_VERSION_OVERRIDE=" + version);
        EXPECT_EQ(game.exit_status(), 101) << version;
        EXPECT_THAT(game.output(), HasSubstr("OpenGL 3.2 or newer is needed"));
    }
}

TEST(Starting, WithANewEnoughOpenGLShowsTheDuel) {
    for (const std::string version : {"3.2", "4.0", "4.1"}) {
        Game game("MESA_GL_VERSION_OVERRIDE=" + version);
        ASSERT_TRUE(eventually([&] { return both_stand(game.screenshot()); }))
            << version << ": " << game.output();
        run("wmctrl -i -c " + game.window());
        EXPECT_EQ(game.exit_status(), 0) << version;
    }
}

} // namespace
