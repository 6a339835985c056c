#pragma once
#include "engine/physics/Collider.h"

namespace lw {

class BoxCollider : public Collider {
  public:
    Vec3 size{1, 1, 1};  // full edge lengths in the object's local units
    btCollisionShape* CreateShape(Vec3 scale) const override;
};

}  // namespace lw
