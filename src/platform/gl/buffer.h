// Copies of vertex and index lists in GPU memory, filled once and then only drawn from.
#pragma once

#include "platform/gl/object.h"

#include <span>
#include <string_view>

namespace gl {

// Feeds the program's attribute of that name with three floats a vertex.
struct VertexBuffer {
    VertexBuffer(const SharedContext& context, std::string_view attribute,
                 std::span<const std::byte> vertices);

    Object object;
    std::string attribute;
};

// A triangle list.
struct IndexBuffer {
    IndexBuffer(const SharedContext& context, std::span<const std::uint16_t> indices);

    Object object;
    std::size_t count;
};

} // namespace gl
