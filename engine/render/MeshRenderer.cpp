/*
 * Turns a mesh kind into a constant string that the caller need not free.
 */
#include "engine/render/MeshRenderer.h"

namespace lw {

const char* MeshKindName(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
            return "Box";
        case MeshKind::RoundedBox:
            return "RoundedBox";
        case MeshKind::Cylinder:
            return "Cylinder";
        case MeshKind::Sphere:
            return "Sphere";
        case MeshKind::Cone:
            return "Cone";
        case MeshKind::Plane:
            return "Plane";
        case MeshKind::Quad:
            return "Quad";
        case MeshKind::Water:
            return "Water";
        case MeshKind::Arrow:
            return "Arrow";
        case MeshKind::Ramp:
            return "Ramp";
        case MeshKind::Registered:
            return "Registered";
        // The switch has no default, so compilers that check enum switches can warn when a new
        // kind lacks a name; Count and out-of-range values end at "?".
        case MeshKind::Count:
            break;
    }
    return "?";
}

}  // namespace lw
