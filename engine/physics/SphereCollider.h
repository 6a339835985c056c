#pragma once
#include "engine/physics/Collider.h"

namespace lw {

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;  // scaled by the largest axis of the object's scale
    btCollisionShape* CreateShape(Vec3 scale) const override;
};

}  // namespace lw
