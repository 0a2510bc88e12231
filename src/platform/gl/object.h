// Owns one OpenGL object, such as a buffer or a program, and deletes it in the end.
#pragma once

#include "platform/gl/context.h"

#include <utility>

namespace gl {

class Object {
public:
    using Destroy = void (*)(const Functions& api, unsigned id);

    Object(SharedContext context, unsigned id, Destroy destroy)
        : context(std::move(context)), name(id), destroy(destroy) {}
    Object(Object&&) noexcept = default;

    ~Object() {
        const bool moved_from = !context;
        if (const Functions* api = moved_from ? nullptr : context->try_current()) {
            destroy(*api, name);
        }
    }

    unsigned id() const { return name; }

private:
    SharedContext context;
    unsigned name;
    Destroy destroy;
};

} // namespace gl
