#pragma once
// Ray queries against the Bullet world with an exact test for boxes. Bullet's convex casts lose
// centimetres on large boxes (a ground plate) and miss them outright beyond a few kilometres, so boxes
// are tested by their slabs here; other shapes go through Bullet's own test. A ray that starts inside a
// box does not see that box. Internal to engine/physics and vehicle/.
#include <btBulletDynamicsCommon.h>

namespace lw {

struct RayQueryHit {
    const btCollisionObject* object = nullptr;
    int childIndex = -1;  // the compound child hit, for bodies
    float fraction = 1;   // along from -> to
    btVector3 point{0, 0, 0}, normal{0, 1, 0};
};

class RayFilter {
  public:
    virtual ~RayFilter() = default;
    virtual bool Accept(const btCollisionObject& object) const = 0;
};

// The nearest accepted object along the segment.
bool RayQuery(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
              const RayFilter& filter, RayQueryHit& hit);

}  // namespace lw
