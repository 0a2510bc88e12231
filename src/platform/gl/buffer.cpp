/*
 * Uploads vertex and index lists through one helper, which creates a buffer, fills it and checks
 * it before handing it over.
 */
#include "platform/gl/buffer.h"

#include "platform/gl/functions.h"

namespace gl {
namespace {

Object upload(const SharedContext& context, GLenum target, std::span<const std::byte> bytes) {
    const Functions& api = context->current();
    GLuint id = 0;
    api.gen_buffers(1, &id);
    // Owned at once, so that the buffer is deleted even if the check below is fatal.
    Object buffer(context, id, [](const Functions& api, GLuint id) { api.delete_buffers(1, &id); });

    api.bind_buffer(target, id);
    api.buffer_data(target, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);
    // Filling a buffer returns no result, so the size read back shows whether it got its storage.
    GLint size = 0;
    api.get_buffer_parameteriv(target, GL_BUFFER_SIZE, &size);
    if (size != std::ssize(bytes)) {
        fatal("cannot create a buffer of " + std::to_string(bytes.size()) + " bytes");
    }
    return buffer;
}

} // namespace

VertexBuffer::VertexBuffer(const SharedContext& context, std::string_view attribute,
                           std::span<const std::byte> vertices)
    : object(upload(context, GL_ARRAY_BUFFER, vertices)), attribute(attribute) {}

// The count is of indices, not bytes: 36 indices take 72 bytes.
IndexBuffer::IndexBuffer(const SharedContext& context, std::span<const std::uint16_t> indices)
    : object(upload(context, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices))),
      count(indices.size()) {}

} // namespace gl
