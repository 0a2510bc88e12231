/*
 * Draws small scenes into a real window and counts the coloured pixels in its back buffer.
 * picture_of runs a whole frame, from begin_frame through the draws to end_frame, and reads the
 * pixels before they are presented. Sizes and distances are chosen so that the expected counts can
 * be worked out by hand. The last test breaks the order of begin and end on purpose, and checks
 * how the program ends.
 */
#include "render/renderer.h"

#include "platform/back_buffer.h"
#include "platform/ending.h"
#include "platform/gl/functions.h"
#include "render/camera.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

// At this distance a unit is 100 pixels of a picture 200 high.
constexpr float DISTANCE = 1.7320509f;

Mesh square(Color color, float half_side, bool wireframe) {
    const std::vector<Vec3> corners{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    // The two triangles share the edge from corner 0 to corner 2, so a wireframe shows a diagonal
    // besides its four sides.
    return {corners, corners, {0, 1, 2, 0, 3, 2}, color, {half_side, half_side, 1}, wireframe};
}

class Rendering : public testing::Test {
protected:
    // The renderer is built on the window, so the window is declared first and destroyed last.
    GameWindow window = GameWindow::open("test", 400, 200);
    Renderer renderer{window};

    // The camera is global, and a test that moved it would otherwise shift the pictures of the
    // next.
    Rendering() { g_camera = {}; }
    ~Rendering() noexcept override {} // a fixture may not inherit the renderer's right to throw

    Picture picture_of(const std::vector<std::pair<Mesh, Vec3>>& placed_meshes) {
        renderer.begin_frame();
        for (const auto& [mesh, position] : placed_meshes) {
            renderer.draw_mesh(mesh, position, {});
        }
        // Has to come before end_frame, since the back buffer's contents are not kept once it has
        // been presented.
        Picture picture = read_back_buffer(*window.gl_context);
        renderer.end_frame();
        return picture;
    }
};

TEST_F(Rendering, AMeshLandsWhereTheCameraSeesItInItsColour) {
    g_camera.position = {10, 20, 30};
    // Seen from the camera the square is 1 to the right and 0.5 up, so its centre is at column 200
    // + 100 and row 100 + 50. Reaching 20 pixels each way, it covers columns 280 to 319 and rows
    // 130 to 169.
    const Picture picture = picture_of({{square(YELLOW, 0.2f, false), {11, 20.5f, 30 + DISTANCE}}});

    const auto yellow = picture.pixels_of(YELLOW);
    ASSERT_THAT(yellow, SizeIs(40 * 40));
    EXPECT_THAT(yellow.front(), testing::FieldsAre(280, 130));
    EXPECT_THAT(yellow.back(), testing::FieldsAre(319, 169));
    EXPECT_THAT(picture.pixels_of({0, 0, 0}), SizeIs(400 * 200 - 40 * 40));
}

TEST_F(Rendering, AWireframeIsOnePixelLinesThatHideNothingBetweenThem) {
    // The blue square is twice as far away, so it is 20 pixels wide with its centre 25 right of
    // and 25 below the middle. That is inside the red outline and clear of its rising diagonal, so
    // all its pixels must show.
    const Picture picture = picture_of({{square(RED, 0.505f, WIREFRAME), {0, 0, DISTANCE}},
                                        {square(BLUE, 0.2f, false), {0.5f, -0.5f, 2 * DISTANCE}}});
    EXPECT_THAT(picture.pixels_of(RED), SizeIs(AllOf(Ge(495U), Le(510U)))); // sides and diagonal
    EXPECT_THAT(picture.pixels_of(BLUE), SizeIs(20 * 20));
}

TEST_F(Rendering, TheNearerOutlineWinsAndOfEqualsTheFirst) {
    const std::pair nearer{square(RED, 0.505f, WIREFRAME), Vec3(0, 0, DISTANCE)};
    const std::pair as_near{square(BLUE, 0.505f, WIREFRAME), Vec3(0, 0, DISTANCE)};
    // Twice the size at twice the distance covers the same pixels as the nearer outline, so depth
    // alone decides. Both drawing orders are tried.
    const std::pair farther{square(BLUE, 1.01f, WIREFRAME), Vec3(0, 0, 2 * DISTANCE)};
    for (const Picture& picture : {picture_of({nearer, farther}), picture_of({farther, nearer}),
                                   picture_of({nearer, as_near})}) {
        EXPECT_THAT(picture.pixels_of(RED), SizeIs(Ge(495U)));
        EXPECT_THAT(picture.pixels_of(BLUE), IsEmpty());
    }
}

TEST_F(Rendering, AChangedMeshShowsInTheNextFrame) {
    std::vector scene{std::pair{square(WHITE, 0.2f, false), Vec3(0, 0, DISTANCE)}};
    EXPECT_THAT(picture_of(scene).pixels_of(WHITE), SizeIs(40 * 40));
    // The same mesh object is changed in place between two frames, so a copy kept from the first
    // would still show 40 columns instead of 20.
    for (Vec3& corner : scene[0].first.positions) {
        corner.x /= 2;
    }
    EXPECT_THAT(picture_of(scene).pixels_of(WHITE), SizeIs(20 * 40));
}

TEST_F(Rendering, AnEmptyMeshOrADrawBetweenFramesShowsNothing) {
    EXPECT_THAT(picture_of({{Mesh{}, {}}}).pixels_of({0, 0, 0}), SizeIs(400 * 200));
    // picture_of has already ended its frame, so this draw falls outside any frame.
    renderer.draw_mesh(square(RED, 0.2f, false), {0, 0, DISTANCE}, {});
    EXPECT_THAT(read_back_buffer(*window.gl_context).pixels_of(RED), IsEmpty());
}

TEST_F(Rendering, ADrawLeavesNoBufferBehind) {
    picture_of({{square(RED, 0.2f, WIREFRAME), {0, 0, DISTANCE}}});

    // The driver counts its names up from 1, so a search that finds the newest has missed none.
    const gl::IndexBuffer newest(window.gl_context, {});
    const gl::Function<decltype(glIsBuffer)> is_buffer{"glIsBuffer"};
    // The only live name may be that of the buffer just made; any other would be left over. The
    // check after the loop makes sure that the newest lies within the range searched.
    for (GLuint id = 1; id < 100; ++id) {
        EXPECT_EQ(is_buffer(id) == GL_TRUE, id == newest.object.id()) << "buffer " << id;
    }
    EXPECT_LT(newest.object.id(), 100U);
}

TEST_F(Rendering, EveryFrameMustBePresentedExactlyOnce) {
    // The renderer is destroyed at the end of the inner function, so a frame left open by `then`
    // is noticed there.
    const auto ending_after_begin = [&](void (*then)(Renderer&)) {
        return ending_of([&] {
            Renderer doomed(window);
            doomed.begin_frame();
            then(doomed);
        });
    };
    const auto present_twice = [](Renderer& doomed) {
        doomed.end_frame();
        doomed.end_frame();
    };
    EXPECT_THAT(ending_after_begin([](Renderer& doomed) { doomed.end_frame(); }), is_quiet());
    EXPECT_THAT(ending_after_begin(present_twice), is_fatal("no open frame"));
    EXPECT_THAT(ending_after_begin([](Renderer&) {}), is_fatal("must be presented"));
    EXPECT_THAT(ending_after_begin([](Renderer& doomed) {
                    doomed.begin_frame();
                    doomed.end_frame();
                }),
                is_fatal("must be presented"));
    // A fatal error inside an open frame must report itself alone, without a second complaint
    // about the frame.
    EXPECT_EQ(ending_after_begin([](Renderer&) { fatal("no luck"); }).errors,
              "fatal error: no luck\n");
}

} // namespace
