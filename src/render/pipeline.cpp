/*
 * Builds the two ways to draw a mesh, which share their depth settings and differ in shader source
 * and polygon mode.
 */
#include "render/pipeline.h"

#include "render/shader_sources.h"

Pipeline::Pipeline(gl::Program program, PolygonMode polygon_mode)
    : linked_program(std::move(program)) {
    settings.depth_test = DepthTest::Less;
    settings.depth_write = true;
    settings.polygon_mode = polygon_mode;
}

FilledPipeline::FilledPipeline(const GameWindow& window)
    : Pipeline(compile_program(FILLED_SHADER_SOURCE, window), PolygonMode::Fill) {}

WireframePipeline::WireframePipeline(const GameWindow& window)
    : Pipeline(compile_program(WIREFRAME_SHADER_SOURCE, window), PolygonMode::Line) {}

gl::Program compile_program(const ShaderSource& source, const GameWindow& window) {
    return {window.gl_context, source};
}

std::pair<std::unique_ptr<Pipeline>, std::unique_ptr<Pipeline>>
make_pipelines(const GameWindow& window) {
    // Both halves have the same type, so swapping them would compile and would draw filled meshes
    // as wireframes; Renderer unpacks them in this order.
    return {std::make_unique<FilledPipeline>(window), std::make_unique<WireframePipeline>(window)};
}
