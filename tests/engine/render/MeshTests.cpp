/*
 * Checks the geometry that MeshBuilder produces, the bookkeeping inside Mesh, and how MeshRenderer
 * picks a colour for a slot. The builder adds triangles to a current mesh until Build hands it
 * over, and each triangle carries three positions of its own, one normal and one slot number. A
 * slot leads to a colour in the mesh's palette unless the renderer has a material for it. The
 * shape table checks winding, normals and bounds for all primitives with one loop.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MathExpect.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace mesh_test {

using engine::Color;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;

// Triangles share no vertices, so triangle i owns positions 3i to 3i + 2 and no index list is
// needed.
Vector3 Centroid(const Mesh& mesh, std::size_t triangle) {
    const Vector3 a = mesh.Positions[triangle * 3];
    const Vector3 b = mesh.Positions[triangle * 3 + 1];
    const Vector3 c = mesh.Positions[triangle * 3 + 2];
    return (a + b + c) * (1.0f / 3.0f);
}

// Every primitive is convex, so each face must look away from the primitive's inside: a face wound the
// wrong way would be culled or lit from behind by the renderer.
TEST(MeshBuilder, EveryPrimitiveFacesOutwardWithUnitNormalsAndExpectedBounds) {
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        Vector3 inside;  // a point inside the primitive, in world space
        std::size_t triangles;
        Vector3 min;
        Vector3 max;
    };
    const std::vector<Case> cases = {
        {"box",
         [](MeshBuilder& m) {
             // A box takes its centre and full size: centre (1, 2, 3) and size (2, 4, 6) reach
             // from (0, 0, 0) to (2, 4, 6).
             m.Box({1, 2, 3}, {2, 4, 6}, 0);
         },
         {1, 2, 3},
         12,
         {0, 0, 0},
         {2, 4, 6}},
        {"box with a roof slot",
         [](MeshBuilder& m) {
             // The extra argument gives the top face a slot of its own. It must change neither the
             // triangle count nor the bounds.
             m.Box({0, 0.5f, 0}, {1, 1, 1}, 0, 1);
         },
         {0, 0.5f, 0},
         12,
         {-0.5f, 0, -0.5f},
         {0.5f, 1, 0.5f}},
        {"ramp",
         [](MeshBuilder& m) {
             // With a low end of height 0.5 the ramp still has six faces, hence 12 triangles.
             m.Wedge({0, 0.5f, 0}, {2, 1, 2}, 0.5f, 0);
         },
         {0, 0.3f, 0},
         12,
         {-1, 0, -1},
         {1, 1, 1}},
        {"true wedge",
         [](MeshBuilder& m) {
             // At a low end of height 0 that face vanishes with its two triangles, and both flanks
             // shrink from quads to single triangles, so 12 becomes 8. Leaving the flat ones in
             // would give triangles without a usable normal.
             m.Wedge({0, 0.5f, 0}, {2, 1, 2}, 0.0f, 0);
         },
         {0, 0.2f, -0.5f},
         8,
         {-1, 0, -1},
         {1, 1, 1}},
        {"cylinder",
         [](MeshBuilder& m) {
             // The position is the centre of the base, so the height of 2 runs from y 0 to 2. Each
             // side costs four triangles, two for the wall and one in either cap, which makes 16
             // for 4 sides.
             m.Cylinder({0, 0, 0}, 1.0f, 2.0f, 4, 0, 1);
         },
         {0, 1, 0},
         16,
         {-1, 0, -1},
         {1, 2, 1}},
        {"capsule",
         [](MeshBuilder& m) {
             // Here the position is the middle and the height of 2 includes the caps, so y runs
             // from 0 to 2.
             m.Capsule({0, 1, 0}, 0.5f, 2.0f, 8, 0);
         },
         {0, 1, 0},
         32,
         {-0.5f, 0, -0.5f},
         {0.5f, 2, 0.5f}},
        {"too few sides become three",
         [](MeshBuilder& m) {
             // One side is raised to three, whose corners lie 120 degrees apart: one at x = 1 and
             // two at x = -0.5 with z = ±0.866. The bounds are therefore not symmetric in x.
             m.Cylinder({0, 0, 0}, 1.0f, 1.0f, 1, 0, 0);
         },
         {0, 0.5f, 0},
         12,
         {-0.5f, 0, -0.8660254f},
         {1, 1, 0.8660254f}},
        {"squat capsule: caps meet",
         [](MeshBuilder& m) {
             // A height of 1 is less than twice the radius, so no wall is left between the caps
             // and each side has two triangles instead of four.
             m.Capsule({0, 0, 0}, 1.0f, 1.0f, 4, 0);
         },
         {0, 0, 0},
         8,
         {-1, -0.5f, -1},
         {1, 0.5f, 1}},
        {"cone",
         [](MeshBuilder& m) {
             m.Cone({0, 0, 0}, 1.0f, 3.0f, 4, 0);
         },
         {0, 0.5f, 0},
         8,
         {-1, 0, -1},
         {1, 3, 1}},
        {"cylinder laid along +Z",
         [](MeshBuilder& m) {
             // The pose applies to shapes added after it. It turns local up into +Z, so the
             // cylinder's height of 4 runs along z from 0 to 4 around an axis at y = 1.
             m.SetPose({0, 1, 0}, Quaternion::FromToRotation(Vector3::Up(), Vector3::Forward()));
             m.Cylinder({0, 0, 0}, 0.5f, 4.0f, 8, 0, 0);
         },
         {0, 1, 2},
         32,
         {-0.5f, 0.5f, 0},
         {0.5f, 1.5f, 4}},
        {"box turned and moved",
         [](MeshBuilder& m) {
             // A quarter turn about Y takes local +Z to world +X, so the box centre (0, 0, 1)
             // becomes (1, 0, 0) and, after the move, (6, 0, 0).
             m.SetPose({5, 0, 0}, Quaternion::Euler(0, 90, 0));
             m.Box({0, 0, 1}, {1, 1, 1}, 0);
         },
         {6, 0, 0},
         12,
         {5.5f, -0.5f, -0.5f},
         {6.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBuilder builder("shape");
        c.build(builder);
        const Mesh& mesh = builder.Current();
        // The size checks are assertions because the loop below indexes positions and normals by
        // triangle number.
        ASSERT_EQ(mesh.TriangleCount(), c.triangles);
        ASSERT_EQ(mesh.Positions.size(), c.triangles * 3);
        ASSERT_EQ(mesh.Normals.size(), c.triangles);
        for (std::size_t i = 0; i < mesh.TriangleCount(); ++i) {
            const Vector3 normal = mesh.Normals[i];
            EXPECT_NEAR(normal.Magnitude(), 1.0f, 1e-4f) << "triangle " << i;
            // The line from an inner point to a face's centre leaves a convex shape through that
            // face, so an outward normal has a positive dot product with it.
            EXPECT_GT(Vector3::Dot(normal, Centroid(mesh, i) - c.inside), 0.0f) << "triangle " << i << " faces in";
        }
        EXPECT_TRUE(math_expect::Near(mesh.Bounds.Min, c.min, 1e-4f));
        EXPECT_TRUE(math_expect::Near(mesh.Bounds.Max, c.max, 1e-4f));
    }
}

TEST(MeshBuilder, BuildHandsOverTheMeshWithItsPaletteAndStartsAfresh) {
    MeshBuilder builder("Crate");
    // AddColor returns the colour's index in the palette, which is the slot number the shapes are
    // given.
    const std::uint8_t wood = builder.AddColor(Color{0.6f, 0.4f, 0.2f});
    const std::uint8_t plank = builder.AddColor(Color{0.4f, 0.3f, 0.1f});
    EXPECT_EQ(wood, 0);
    EXPECT_EQ(plank, 1);
    builder.Box({0, 0, 0}, {1, 1, 1}, wood, plank);
    std::shared_ptr<const Mesh> mesh = builder.Build();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Name, "Crate");
    EXPECT_EQ(mesh->SlotCount(), 2u);
    EXPECT_EQ(mesh->SlotColor(plank), (Color{0.4f, 0.3f, 0.1f}));
    // Only the top face (+Y) is in the roof slot.
    for (std::size_t i = 0; i < mesh->TriangleCount(); ++i)
        EXPECT_EQ(mesh->Slots[i], mesh->Normals[i].y > 0.5f ? plank : wood) << i;
    EXPECT_TRUE(builder.Current().Empty());
    // The bounds must be emptied together with the triangles, or the next mesh would still include
    // the crate's extent.
    EXPECT_TRUE(builder.Current().Bounds.IsEmpty());
    EXPECT_EQ(builder.Current().Name, "Crate");
}

TEST(Mesh, BoundsSlotsAndMissingColours) {
    Mesh mesh;
    EXPECT_TRUE(mesh.Bounds.IsEmpty());
    EXPECT_EQ(mesh.Bounds.Size(), Vector3::Zero());
    EXPECT_EQ(mesh.SlotCount(), 0u);
    mesh.AddTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 3);
    EXPECT_TRUE(math_expect::Near(mesh.Normals[0], {0, 0, -1}));  // clockwise seen from -Z faces -Z
    // The slot count follows the highest slot in use, so a single triangle in slot 3 gives 4 even
    // without a palette.
    EXPECT_EQ(mesh.SlotCount(), 4u);
    EXPECT_EQ(mesh.Bounds.Size(), (Vector3{1, 1, 0}));
    // A degenerate triangle is kept with a zero normal.
    mesh.AddTriangle({2, 2, 2}, {2, 2, 2}, {2, 2, 2}, 0);
    EXPECT_EQ(mesh.Normals[1], Vector3::Zero());
    EXPECT_EQ(mesh.Bounds.Max, (Vector3{2, 2, 2}));
    // Writing to the positions directly does not update the bounds. They still reach (2, 2, 2)
    // here until RecalculateBounds reads the three remaining points.
    mesh.Positions.resize(3);
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.Bounds.Max, (Vector3{1, 1, 0}));
    mesh.Palette = {Color::Red()};
    EXPECT_EQ(mesh.SlotColor(0), Color::Red());
    // Slot 3 is in use but the palette has one colour, so the lookup falls back instead of reading
    // past the end.
    EXPECT_EQ(mesh.SlotColor(3), Mesh::MISSING_COLOR);
}

TEST(MeshRenderer, OwnMaterialsOverrideTheMeshColoursSlotBySlot) {
    Mesh mesh;
    mesh.AddTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 2);
    mesh.Palette = {Color::Red(), Color::Green(), Color::Blue()};
    // Slot 0 gets a colour of its own, while slot 1 holds the marker that hands the choice back to
    // the mesh.
    engine::MeshRenderer renderer({Color::White(), engine::MeshRenderer::USE_MESH_COLOR});
    struct Case {
        std::size_t slot;
        const Mesh* mesh;
        Color expected;
    };
    const Case cases[] = {
        {0, &mesh, Color::White()},         // the renderer's own
        {1, &mesh, Color::Green()},         // deferred to the mesh
        {2, &mesh, Color::Blue()},          // beyond the renderer's list
        {5, &mesh, Mesh::MISSING_COLOR},    // beyond both
        {0, nullptr, Color::White()},       // no mesh, own colour still shows
        {1, nullptr, Mesh::MISSING_COLOR},  // no mesh to defer to
    };
    for (const Case& c : cases)
        EXPECT_EQ(renderer.ColorFor(c.slot, c.mesh), c.expected) << c.slot;

    // The list is as long as the mesh's three slots, not the renderer's two, so each triangle's
    // slot has an entry.
    EXPECT_EQ(renderer.ResolvedMaterials(&mesh), (std::vector<Color>{Color::White(), Color::Green(), Color::Blue()}));
    // Setting slot 4 grows the list from two entries to five. The new slots 2 and 3 are filled
    // with the marker, so they go on deferring to the mesh.
    renderer.SetMaterial(4, Color::Black());
    EXPECT_EQ(renderer.Materials().size(), 5u);
    EXPECT_EQ(renderer.ColorFor(3, &mesh), Mesh::MISSING_COLOR);  // the gap defers, and the mesh has no slot 3
    EXPECT_EQ(renderer.ColorFor(2, &mesh), Color::Blue());
    EXPECT_EQ(renderer.ColorFor(4, &mesh), Color::Black());
}

}  // namespace mesh_test
