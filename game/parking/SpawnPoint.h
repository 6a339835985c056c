#pragma once
// A designer marker: where and facing which way a car is placed. It draws only in the designers' view (a
// wire sphere and a line along its forward direction) and does nothing in play.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class SpawnPoint : public Component {
  public:
    float sphereRadius = 2.0f;
    float lineRange = 5.0f;
    Color gizmosColor{0, 0, 0, 0};

    // The marker's drawing in world space: the sphere's centre and radius and the line's two ends.
    struct Gizmo {
        Vec3 centre;
        float radius = 0;
        Vec3 lineFrom, lineTo;
        Color color;
    };
    Gizmo DrawGizmos() const;
};

}  // namespace lw
