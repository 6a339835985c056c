/*
 * Answers Bullet's wheel rays through RayQuery and copies an accepted hit into Bullet's result.
 */
#include "vehicle/VehicleRaycaster.h"

#include "engine/physics/RayQuery.h"

namespace lw {

namespace {

struct Ground : RayFilter {
    explicit Ground(const btCollisionObject* self) : self(self) {}
    bool Accept(const btCollisionObject& object) const override {
        return &object != self && object.hasContactResponse();
    }
    const btCollisionObject* self;
};

}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    RayQueryHit hit;
    // Null tells Bullet that the wheel touches nothing, and result stays unwritten.
    if (!RayQuery(world_, from, to, Ground(self_), hit)) return nullptr;
    result.m_hitPointInWorld = hit.point;
    result.m_hitNormalInWorld = hit.normal;
    // Bullet scales the ray length by this: 0.25 on a 2 m ray puts the contact 0.5 m along it.
    result.m_distFraction = hit.fraction;
    return const_cast<btCollisionObject*>(hit.object);
}

}  // namespace lw
