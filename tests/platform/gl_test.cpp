/*
 * Runs small shader programs through a real OpenGL context and checks how each run ends. One
 * helper does the whole draw, from compiling to finishing the frame, so a test differs from the
 * next mainly in its vertex shader text.
 */
#include "app/game_window.h"
#include "platform/ending.h"
#include "platform/gl/frame.h"
#include "platform/sdl.h"

namespace {

constexpr std::string_view FRAGMENT = "#version 150\nout vec4 c; void main() { c = vec4(1); }";

class OpenGL : public testing::Test {
protected:
    // Each test gets a fresh fixture, and with it a window and context of its own.
    GameWindow window = GameWindow::open("test", 320, 240);

    // Draws a triangle with a vertex shader of that text.
    Ending draw_with(const std::string& text) const {
        return ending_of([&] {
            const gl::SharedContext& context = window.gl_context;
            const gl::Program program(context, {"#version 150\n" + text, FRAGMENT});
            // All three corners lie at the origin, as only the outcome of the draw matters, not
            // its pixels.
            const gl::Float3 corners[3] = {};
            const gl::VertexBuffer vertices(context, "p", std::as_bytes(std::span(corners)));
            const gl::IndexBuffer indices(context, std::vector<std::uint16_t>{0, 1, 2});
            gl::Frame frame(context);
            frame.draw({&vertices}, indices, program, {{"u", gl::Float3{}}}, {});
            std::move(frame).finish();
        });
    }
};

TEST_F(OpenGL, AShaderThatFailsIsFatalWithTheDriversLog) {
    EXPECT_THAT(draw_with("void main() { gl_Position = no_such_name; }"),
                testing::AllOf(is_fatal("cannot compile"), is_fatal("no_such_name")));
    // A function that is declared but has no body passes compilation, and is missed only when the
    // program is linked.
    EXPECT_THAT(draw_with("vec4 no_body(); void main() { gl_Position = no_body(); }"),
                testing::AllOf(is_fatal("cannot link"), is_fatal("no_body")));
}

TEST_F(OpenGL, ADrawThatDoesNotSuitItsProgramIsFatal) {
    // The draw supplies a three-component attribute p and a three-component uniform u. The first
    // shader wants an attribute q, the second a p of two components, and the third a matrix for u.
    for (const char* text : {"in vec3 q; void main() { gl_Position = q.xyzz; }",
                             "in vec2 p; void main() { gl_Position = p.xyxy; }",
                             "uniform mat4 u; void main() { gl_Position = u[0]; }"}) {
        EXPECT_THAT(draw_with(text), is_fatal("cannot draw")) << text;
    }
}

TEST_F(OpenGL, TheContextMakesItselfCurrentAgain) {
    // Leaves the thread without a current context, so the draw succeeds only if the wrappers
    // restore it.
    ASSERT_EQ(SDL_GL_MakeCurrent(window.window->native(), nullptr), 0);
    EXPECT_THAT(draw_with("in vec3 p; void main() { gl_Position = p.xyzz; }"), is_quiet());
}

} // namespace
