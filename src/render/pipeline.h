// What a mesh is drawn with: a shader program and the settings that go with it.
#pragma once

#include "app/game_window.h"
#include "platform/gl/frame.h"

#include <memory>
#include <utility>

class Pipeline {
public:
    virtual ~Pipeline() = default;

    virtual const gl::Program& program() const { return linked_program; }
    virtual const RenderSettings& render_settings() const { return settings; }

protected:
    Pipeline(gl::Program program, PolygonMode polygon_mode);

private:
    gl::Program linked_program;
    RenderSettings settings;
};

class FilledPipeline final : public Pipeline {
public:
    explicit FilledPipeline(const GameWindow& window);
};

class WireframePipeline final : public Pipeline {
public:
    explicit WireframePipeline(const GameWindow& window);
};

gl::Program compile_program(const ShaderSource& source, const GameWindow& window);

// The filled pipeline, then the wireframe one.
std::pair<std::unique_ptr<Pipeline>, std::unique_ptr<Pipeline>>
make_pipelines(const GameWindow& window);
