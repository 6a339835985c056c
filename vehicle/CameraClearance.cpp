/*
 * Measures how far a ball can slide along a straight line before it meets something solid. A
 * Bullet convex sweep looks for the closest hit, the callback filters out objects that must not
 * block, and the fraction of the closest hit becomes the answer.
 */
#include "vehicle/CameraClearance.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletAccess.h"
#include "engine/physics/BulletConvert.h"

namespace lw {

namespace {

struct SolidSweep : btCollisionWorld::ClosestConvexResultCallback {
    SolidSweep(const btVector3& from, const btVector3& to, const btCollisionObject* skip)
        : ClosestConvexResultCallback(from, to), self(skip) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == self) return false;
        // Triggers carry this flag; without the test a trigger volume would stop the camera like a
        // wall.
        if (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }

    const btCollisionObject* self;
};

}  // namespace

float CameraClearance(const Engine& engine, Vec3 from, Vec3 to, float radius, const GameObject* ignore) {
    PhysicsWorld* world = PhysicsWorld::Of(engine);
    // Under a millimetre there is no direction worth sweeping, so the way counts as clear.
    if (!world || Distance(from, to) < 1e-3f) return 1.0f;
    const btCollisionObject* self = nullptr;
    // When `ignore` has no Rigidbody, self stays null and no body is skipped.
    if (ignore)
        if (auto* body = ignore->GetComponent<Rigidbody>()) self = BulletBodyOf(*body);
    btSphereShape sphere(radius);
    btTransform start, end;
    start.setIdentity();
    end.setIdentity();
    start.setOrigin(ToBt(from));
    end.setOrigin(ToBt(to));
    SolidSweep sweep(ToBt(from), ToBt(to), self);
    world->bullet().world().convexSweepTest(&sphere, start, end, sweep);
    return sweep.hasHit() ? Clamp01(sweep.m_closestHitFraction) : 1.0f;
}

}  // namespace lw
