#pragma once
#include "engine/physics/Collider.h"

namespace lw {

class CapsuleCollider : public Collider {
  public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    Axis direction = Axis::Y;
    btCollisionShape* CreateShape(Vec3 scale) const override;
};

}  // namespace lw
