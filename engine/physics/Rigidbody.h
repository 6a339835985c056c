#pragma once
// A body that the physics world moves (dynamic) or that game code moves (kinematic). Its shape is made of
// the colliders on its object and below it. Object poses are read from the Transform before each fixed
// step (a dynamic body whose transform was changed by game code is teleported there, keeping its
// velocity) and written back to the Transform after each step for dynamic bodies.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;

namespace lw {

class PhysicsWorld;
struct BodyRecord;

class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    // Designer fields, read again before every step.
    float mass = 1.0f;           // kilograms
    Vec3 centerOfMass{};         // local offset from the object's origin
    float linearDamping = 0.0f;  // per second
    float angularDamping = 0.05f;
    bool useGravity = true;
    bool freezeRotation = false;
    bool canSleep = true;  // a resting body stops being simulated until something wakes it

    // Kinematic bodies follow their Transform and push dynamic ones. Switching to kinematic stops the
    // body (a kinematic body carries no velocity of its own); switching back starts it at rest. Both are
    // applied at the next step, so a switch there and back within one frame only stops the body.
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool on);

    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(Vec3 w);
    Vec3 position() const;  // the object's world position
    Quat rotation() const;

    // Forces act during the next fixed step; impulses change the velocity at once.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);
    void AddTorque(Vec3 torque);

    // Moves the object; a dynamic body is teleported there at the next step, a kinematic one sweeps there.
    void MovePosition(Vec3 world);
    void MoveRotation(Quat world);
    // Puts the object at a pose and stops it.
    void Teleport(Vec3 world, Quat rot);
    void WakeUp();

    bool inWorld() const { return record_ != nullptr; }
    // Increases every time the body (re)joins the world; a holder of Bullet handles rebuilds on change.
    uint32_t generation() const { return generation_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend class BulletScene;
    friend btRigidBody* BulletBodyOf(const Rigidbody& body);
    PhysicsWorld* world_ = nullptr;
    BodyRecord* record_ = nullptr;
    bool kinematic_ = false;
    Vec3 pendingVelocity_{}, pendingAngular_{};  // kept while out of the world
    uint32_t generation_ = 0;
};

}  // namespace lw
