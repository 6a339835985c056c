#pragma once
// Colliders: the shapes an object has in the physics world. An object's collider joins the world when it
// becomes active and enabled, and leaves it when hidden, switched off or destroyed, so hidden objects
// neither collide nor raise events. A collider on an object (or below an object) with a Rigidbody moves
// with that body; any other collider is static level geometry. A trigger only reports overlaps.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionShape;

namespace lw {

class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

class Collider : public Component {
  public:
    ~Collider() override;

    Vec3 center{};  // local offset of the shape from the object's origin
    bool isTrigger = false;

    // After changing a field while in the world: rebuild the shape (it leaves and rejoins silently).
    void Refresh();
    bool inWorld() const { return record_ != nullptr; }
    // The body this collider moves with, or null for static geometry (valid while in the world).
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    // Builds the Bullet shape at the given world scale; the caller owns it.
    virtual btCollisionShape* CreateShape(Vec3 scale) const = 0;

  private:
    friend class PhysicsWorld;
    friend class BulletScene;
    PhysicsWorld* world_ = nullptr;
    ColliderRecord* record_ = nullptr;
};

}  // namespace lw
