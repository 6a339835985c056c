#pragma once
// Wheel rays of a car: they see solid colliders only, never triggers (parking-area volumes) and never the
// car's own body. Internal to vehicle/.
#include <btBulletDynamicsCommon.h>

namespace lw {

class VehicleRaycaster : public btVehicleRaycaster {
  public:
    VehicleRaycaster(btCollisionWorld& world, const btCollisionObject* self) : world_(world), self_(self) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

  private:
    btCollisionWorld& world_;
    const btCollisionObject* self_;
};

}  // namespace lw
