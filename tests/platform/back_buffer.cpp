/*
 * Makes the context current, looks up the two OpenGL functions it needs and copies the whole
 * drawable area into a picture.
 */
#include "platform/back_buffer.h"

#include "platform/gl/functions.h"

Picture read_back_buffer(const gl::Context& context) {
    context.current();
    const gl::Function<decltype(glPixelStorei)> pixel_store{"glPixelStorei"};
    const gl::Function<decltype(glReadPixels)> read_pixels{"glReadPixels"};

    const auto [width, height] = context.window().drawable_size();
    Picture picture{static_cast<int>(width), static_cast<int>(height),
                    std::vector<Color>(std::size_t{width} * height)};
    // OpenGL pads rows to 4 bytes by default: a row 5 pixels wide would take 16 bytes instead of
    // 15 and overrun the buffer.
    pixel_store(GL_PACK_ALIGNMENT, 1);
    read_pixels(0, 0, picture.width, picture.height, GL_RGB, GL_UNSIGNED_BYTE,
                picture.colors.data());
    return picture;
}
