// Draws meshes as `g_camera` sees them. It keeps nothing of a mesh from one draw to the next, so
// the owner of one may change it at will.
#pragma once

#include "render/frame_target.h"
#include "world/mesh.h"

class Renderer {
public:
    explicit Renderer(const GameWindow& window);

    void begin_frame();
    void draw_mesh(const Mesh& mesh, const Vec3& position, const Vec3& rotation);
    void end_frame();

private:
    // Destroyed from the bottom up: an open frame first, then the pipelines in the order made.
    const GameWindow& window;
    std::unique_ptr<Pipeline> wireframe_pipeline;
    std::unique_ptr<Pipeline> filled_pipeline;
    FrameTarget target;
};
