// Meshes built in code: the engine's built-in kinds, shapes registered by name in the MeshLibrary, and the
// game's car parts and cone registered there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/CarMeshes.h"
#include "content/CarShape.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshLibrary.h"

namespace lw {
namespace {

Vec3 P(const MeshVertex& v) {
    return {v.px, v.py, v.pz};
}
Vec3 N(const MeshVertex& v) {
    return {v.nx, v.ny, v.nz};
}

struct NamedMesh {
    std::string name;
    MeshData mesh;
};

// Every built-in kind and every game shape at a small size.
std::vector<NamedMesh> AllShapes() {
    std::vector<NamedMesh> all;
    for (int k = 0; k < static_cast<int>(MeshKind::Count); ++k) {
        MeshKind kind = static_cast<MeshKind>(k);
        if (kind != MeshKind::Registered) all.push_back({MeshKindName(kind), BuildMesh(kind, {2, 1, 3})});
    }
    for (MeshId id : {CarBodyMesh(), CarCabinMesh(), WheelMesh(), TrafficConeMesh()})
        all.push_back({MeshLibrary::Shared().Name(id), BuildMesh(MeshKind::Registered, {2, 1, 3}, 0, id)});
    return all;
}

TEST(MeshShapes, EveryShapeBuildsClosedConsistentTriangles) {
    for (const NamedMesh& s : AllShapes()) {
        SCOPED_TRACE(s.name);
        const MeshData& m = s.mesh;
        ASSERT_FALSE(m.vertices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        int against = 0;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            for (int i = 0; i < 3; ++i) ASSERT_LT(m.indices[t + i], m.vertices.size());
            const MeshVertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
                             &c = m.vertices[m.indices[t + 2]];
            Vec3 face = Cross(P(b) - P(a), P(c) - P(a));
            if (face.Length() < 1e-9f) continue;  // degenerate slivers at poles are harmless
            if (Dot(face, N(a) + N(b) + N(c)) < 0) ++against;
        }
        // The winding follows the normals, so back-face culling keeps the outside.
        EXPECT_EQ(against, 0);
        for (const MeshVertex& v : m.vertices) EXPECT_NEAR(N(v).Length(), 1.0f, 1e-3f);
    }
}

TEST(MeshShapes, ExtentsFollowTheSizeOfEachShape) {
    struct Case {
        const char* name;
        MeshKind kind;
        MeshId shape;
        Vec3 size, min, max;
    } cases[] = {
        {"Box", MeshKind::Box, {}, {2, 1, 4}, {-1, -0.5f, -2}, {1, 0.5f, 2}},
        {"Plane", MeshKind::Plane, {}, {3, 0, 5}, {-1.5f, 0, -2.5f}, {1.5f, 0, 2.5f}},
        {"Cylinder", MeshKind::Cylinder, {}, {1, 2, 1}, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        // Standing shapes rise from y = 0.
        {"Ramp", MeshKind::Ramp, {}, {1, 0.5f, 2}, {-0.5f, 0, -1}, {0.5f, 0.5f, 1}},
        {"CarBody",
         MeshKind::Registered,
         CarBodyMesh(),
         {1.8f, 0.7f, 4.2f},
         {-0.95f, 0, -2.15f},
         {0.95f, 0.75f, 2.15f}},
        {"TrafficCone",
         MeshKind::Registered,
         TrafficConeMesh(),
         {0.4f, 0.7f, 0.4f},
         {-0.2f, 0, -0.2f},
         {0.2f, 0.7f, 0.2f}},
        {"Wheel",
         MeshKind::Registered,
         WheelMesh(),
         {0.3f, 0.7f, 0.7f},
         {-0.2f, -0.35f, -0.35f},
         {0.2f, 0.35f, 0.35f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData m = BuildMesh(c.kind, c.size, 0, c.shape);
        EXPECT_GE(m.boundsMin.x, c.min.x - 1e-3f);
        EXPECT_GE(m.boundsMin.y, c.min.y - 1e-3f);
        EXPECT_GE(m.boundsMin.z, c.min.z - 1e-3f);
        EXPECT_LE(m.boundsMax.x, c.max.x + 1e-3f);
        EXPECT_LE(m.boundsMax.y, c.max.y + 1e-3f);
        EXPECT_LE(m.boundsMax.z, c.max.z + 1e-3f);
        // And it fills most of its box.
        EXPECT_GT(m.boundsMax.z - m.boundsMin.z, (c.max.z - c.min.z) * 0.8f);
        EXPECT_GE(m.boundsMax.y - m.boundsMin.y, (c.max.y - c.min.y) * 0.8f);
    }
}

TEST(MeshShapes, APlaneShowsItsImageTopRowAtTheFarEnd) {
    MeshData m = BuildMesh(MeshKind::Plane, {2, 0, 2});
    for (const MeshVertex& v : m.vertices) {
        // Image rows start at the top.
        EXPECT_FLOAT_EQ(v.v, v.pz > 0 ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(v.u, v.px > 0 ? 1.0f : 0.0f);
    }
}

TEST(MeshLibrary, ShapesAreFoundByNameAndBuiltWithTheRenderersSizeAndVariant) {
    MeshLibrary& lib = MeshLibrary::Shared();
    Vec3 seenSize;
    int seenVariant = -1;
    MeshId id = lib.Register(
        "test_strip",
        [&](Vec3 size, int variant) {
            seenSize = size, seenVariant = variant;
            MeshData m;
            m.Quad({0, 0, 0}, {size.x, 0, 0}, {size.x, 0, size.z}, {0, 0, size.z}, {0, 1, 0}, {0, 0}, {1, 0},
                   {1, 1}, {0, 1});
            return m;
        },
        MeshOrigin::Standing);
    ASSERT_TRUE(id.valid());
    EXPECT_EQ(lib.Find("test_strip"), id);
    EXPECT_EQ(lib.Name(id), "test_strip");
    EXPECT_EQ(lib.Origin(id), MeshOrigin::Standing);

    MeshData m = BuildMesh(MeshKind::Registered, {3, 1, 5}, 7, id);
    EXPECT_EQ(seenVariant, 7);
    EXPECT_FLOAT_EQ(seenSize.x, 3);
    EXPECT_EQ(m.vertices.size(), 4u);
    // The library fills in the bounds, as for the built-in kinds.
    EXPECT_FLOAT_EQ(m.boundsMax.x, 3);
    EXPECT_FLOAT_EQ(m.boundsMax.z, 5);

    // A second registration of the name keeps its id and builds with the new builder.
    MeshId again = lib.Register("test_strip", [](Vec3, int) { return BuildBox({1, 1, 1}, 0); });
    EXPECT_EQ(again, id);
    EXPECT_EQ(lib.Origin(id), MeshOrigin::Centered);
    EXPECT_EQ(BuildMesh(MeshKind::Registered, {1, 1, 1}, 0, id).vertices.size(), 24u);
}

TEST(MeshLibrary, UnknownNamesAndIdsGiveNothingToDraw) {
    MeshLibrary& lib = MeshLibrary::Shared();
    EXPECT_FALSE(lib.Find("no_such_shape").valid());
    for (MeshId id : {MeshId{}, MeshId{1 << 20}}) {
        EXPECT_EQ(lib.Name(id), "");
        EXPECT_TRUE(BuildMesh(MeshKind::Registered, {1, 1, 1}, 0, id).vertices.empty());
    }
    // A renderer left at kind Registered without a shape draws nothing either.
    EXPECT_TRUE(BuildMesh(MeshKind::Registered, {1, 1, 1}).indices.empty());
}

TEST(CarMeshes, TheGameRegistersItsShapesUnderTheirNames) {
    MeshLibrary& lib = MeshLibrary::Shared();
    EXPECT_EQ(lib.Find("CarBody"), CarBodyMesh());
    EXPECT_EQ(lib.Find("CarCabin"), CarCabinMesh());
    EXPECT_EQ(lib.Find("Wheel"), WheelMesh());
    EXPECT_EQ(lib.Find("TrafficCone"), TrafficConeMesh());
    EXPECT_EQ(lib.Origin(CarBodyMesh()), MeshOrigin::Standing);
    EXPECT_EQ(lib.Origin(WheelMesh()), MeshOrigin::Centered);
}

// Where the roof of a cabin mesh begins and ends along the car, and how high its body mesh reaches.
struct Silhouette {
    float roofFront = -1e9f, roofRear = 1e9f, top = 0;
};
Silhouette SilhouetteOf(CarStyle style, uint32_t details = 0) {
    const Vec3 size{1.6f, 0.6f, 2.2f};
    int code = CarShapeCode(style, details);
    Silhouette s;
    for (const MeshVertex& v : BuildMesh(MeshKind::Registered, size, code, CarCabinMesh()).vertices)
        if (v.py > size.y * 0.9f)
            s.roofFront = std::max(s.roofFront, v.pz), s.roofRear = std::min(s.roofRear, v.pz);
    s.top = BuildMesh(MeshKind::Registered, {1.8f, 0.7f, 4.4f}, code, CarBodyMesh()).boundsMax.y;
    return s;
}

TEST(CarMeshes, BodyStylesGiveCarsTheirOwnSilhouettes) {
    // A van's roof runs nearly the cabin's whole length, a coupe's is short between raked screens.
    Silhouette van = SilhouetteOf(CarStyle::Van), coupe = SilhouetteOf(CarStyle::Coupe),
               hatch = SilhouetteOf(CarStyle::Hatchback), sedan = SilhouetteOf(CarStyle::Sedan);
    EXPECT_GT(van.roofFront - van.roofRear, 1.5f * (coupe.roofFront - coupe.roofRear));
    // A hatch falls steeply at the back, a saloon slopes to its boot.
    EXPECT_LT(hatch.roofRear, sedan.roofRear - 0.2f);
    // The pickup's bed rails and a wing stand above the body line; a plain saloon does not.
    EXPECT_LT(sedan.top, 0.71f);
    EXPECT_GT(SilhouetteOf(CarStyle::Pickup).top, 0.75f);
    EXPECT_GT(SilhouetteOf(CarStyle::Sedan, kDetailSpoiler).top, 0.75f);
    // Every style still builds a consistent, closed-up mesh.
    for (int i = 0; i < static_cast<int>(CarStyle::Count); ++i) {
        SCOPED_TRACE(CarStyleName(static_cast<CarStyle>(i)));
        for (MeshId shape : {CarBodyMesh(), CarCabinMesh()}) {
            MeshData m = BuildMesh(MeshKind::Registered, {1.8f, 0.7f, 4.4f},
                                   CarShapeCode(static_cast<CarStyle>(i), 0x1f), shape);
            ASSERT_FALSE(m.indices.empty());
            for (uint32_t index : m.indices) ASSERT_LT(index, m.vertices.size());
        }
    }
}

}  // namespace
}  // namespace lw
