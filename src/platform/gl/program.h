// A linked shader program.
#pragma once

#include "platform/gl/object.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ShaderSource {
    std::string_view vertex;
    std::string_view fragment;
    std::optional<std::string_view> geometry = std::nullopt;
};

namespace gl {

class Program {
public:
    struct Attribute {
        std::string name;
        unsigned location;
        bool is_vec3;
    };

    // A failure to compile or link is fatal, and is described by the driver's log.
    Program(const SharedContext& context, const ShaderSource& source);

    unsigned id() const { return object.id(); }

    // The vertex attributes that the program reads.
    const std::vector<Attribute>& attributes() const { return inputs; }

private:
    Object object;
    std::vector<Attribute> inputs;
};

} // namespace gl
