/*
 * Computes the marker's world-space drawing from its transform; the line ends lineRange along
 * forward from the sphere's centre.
 */
#include "game/parking/SpawnPoint.h"

#include "engine/core/Transform.h"

namespace lw {

SpawnPoint::Gizmo SpawnPoint::DrawGizmos() const {
    Gizmo g;
    g.centre = transform().position();
    g.radius = sphereRadius;
    g.lineFrom = g.centre;
    g.lineTo = g.centre + transform().forward() * lineRange;
    g.color = gizmosColor;
    return g;
}

}  // namespace lw
