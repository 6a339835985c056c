#pragma once
// Plain types shared by the physics world and its users; no Bullet types appear here.
#include "engine/core/Math.h"

namespace lw {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
    GameObject* gameObject() const;
};

// Something that acts inside every fixed step, before the world integrates (vehicles).
class PhysicsStepHook {
  public:
    virtual ~PhysicsStepHook() = default;
    virtual void OnPhysicsStep(float dt) = 0;
};

}  // namespace lw
