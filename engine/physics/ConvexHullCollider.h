#pragma once
// A convex hull around a set of local points (car bodies: a tapered box reads better than a plain one).
#include <vector>

#include "engine/physics/Collider.h"

namespace lw {

class ConvexHullCollider : public Collider {
  public:
    std::vector<Vec3> points;  // local to the object, offset by center
    btCollisionShape* CreateShape(Vec3 scale) const override;
};

}  // namespace lw
