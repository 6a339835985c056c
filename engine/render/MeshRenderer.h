#pragma once
// Draws a mesh built in code at its object's transform with a (possibly shared) material.
// The renderer draws enabled MeshRenderers on active objects; nothing else is needed to show a shape.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshId.h"

namespace lw {

// Shapes the renderer builds. Unless noted the mesh is centred on the object, y up, +z forward, and
// `size` gives its full extents in local units (before the object's scale).
enum class MeshKind {
    Box,         // size = x, y, z extents
    RoundedBox,  // box with bevelled edges (kerbs, barriers, crates)
    Cylinder,    // axis y; size.x = size.z = diameter, size.y = height
    Sphere,      // size = diameters
    Cone,        // axis y, base at -size.y/2
    Plane,       // flat on y = 0, size.x by size.z, faces up, uv 0..1 across (ground, parking areas)
    Quad,        // upright in the xy plane, faces -z (towards a camera behind it), uv 0..1
    Water,       // like Plane, drawn with a water look; its texture offset scrolls
    Arrow,       // flat arrow on y = 0 pointing +z (hint arrows on the ground)
    Ramp,        // wedge rising towards +z, base at y = 0
    Registered,  // a shape added by name to the MeshLibrary; `shape` says which
    Count
};

const char* MeshKindName(MeshKind kind);

class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(MeshKind kind, Vec3 extents, MaterialPtr mat)
        : mesh(kind), size(extents), material(std::move(mat)) {}
    MeshRenderer(MeshId registered, Vec3 extents, MaterialPtr mat)
        : mesh(MeshKind::Registered), shape(registered), size(extents), material(std::move(mat)) {}

    MeshKind mesh = MeshKind::Box;
    // The library shape drawn when `mesh` is Registered (an unknown one draws nothing).
    MeshId shape;
    Vec3 size{1, 1, 1};
    // Never null while drawn; assign another pointer to share a material between renderers.
    MaterialPtr material = std::make_shared<Material>();
    // Offset of the mesh centre from the object's origin, in local units.
    Vec3 center{0, 0, 0};
    // Shape variant handed to a registered shape's builder (what it means is the shape's own); 0 otherwise.
    int variant = 0;
    bool castShadows = true;  // flat kinds (Plane, Water, Arrow) never cast, whatever this says
    bool receiveShadows = true;
};

}  // namespace lw
