/*
 * Checks the shapes that Mesh builds, solids by their counts and shared edges, grids by the order
 * of their points and indices. The index order matters because each run of three makes one
 * triangle.
 */
#include "world/mesh.h"

#include "world/matchers.h"

#include <algorithm>
#include <map>

namespace {

TEST(Mesh, EverySolidIsClosed) {
    const struct {
        Mesh mesh;
        std::size_t vertices;
        std::size_t triangles;
    } solids[] = {
        {Mesh::cube(WIREFRAME, RED, {}), 8, 12},
        {Mesh::octahedron(WIREFRAME, RED, {}), 6, 8},
        {Mesh::tetrahedron(WIREFRAME, RED, {}), 4, 4},
    };
    for (const auto& [mesh, vertices, triangles] : solids) {
        EXPECT_EQ(mesh.positions.size(), vertices);
        EXPECT_EQ(mesh.normals.size(), vertices);
        ASSERT_EQ(mesh.indices.size(), 3 * triangles);

        std::map<std::pair<int, int>, int> triangles_at_edge;
        for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
            // The third corner joins back to the first, so index 2 is paired with index 0.
            const std::size_t next = i % 3 == 2 ? i - 2 : i + 1;
            // Sorting the two ends makes an edge the same key whichever way a triangle runs along
            // it.
            ++triangles_at_edge[std::minmax(mesh.indices[i], mesh.indices[next])];
        }
        // A hole would leave an edge with one triangle.
        EXPECT_THAT(triangles_at_edge, testing::Each(testing::Pair(testing::_, 2)));
    }
}

TEST(Mesh, AGridIsFifteenPointsSquareInEitherPlane) {
    const Mesh flat = Mesh::grid(GridPlane::XZ, WIREFRAME, WHITE, {});
    const Mesh upright = Mesh::grid(GridPlane::YZ, WIREFRAME, WHITE, {});
    ASSERT_EQ(flat.positions.size(), 225U);
    EXPECT_THAT(flat.positions[14], is(14, 0, 0));
    EXPECT_THAT(flat.positions[15], is(0, 0, 1));
    EXPECT_THAT(upright.positions[14], is(0, 14, 0));
    EXPECT_THAT(upright.positions[224], is(0, 14, 14));

    // 14 by 14 cells with two triangles each make 1176 indices, and the last cell starts at 13 *
    // 15 + 13 = 208.
    ASSERT_EQ(flat.indices.size(), 1176U);
    EXPECT_THAT(std::vector(flat.indices.begin(), flat.indices.begin() + 6),
                testing::ElementsAre(0, 15, 1, 16, 1, 15));
    EXPECT_THAT(std::vector(flat.indices.end() - 6, flat.indices.end()),
                testing::ElementsAre(208, 223, 209, 224, 209, 223));
}

} // namespace
