/*
 * Routes game calls to the Bullet body while a record exists and keeps velocities in pending
 * fields otherwise. Enabling joins the engine's physics world and disabling leaves it. Poses go
 * only through the Transform, while velocity, force and impulse changes act on the Bullet body and
 * wake it, as a sleeping one would not move.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/BulletAccess.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace lw {

namespace {
// A record can exist while its body is out of the world; forces need both, velocities only the
// record.
btRigidBody* Live(BodyRecord* record) {
    return record && record->inWorld ? record->body.get() : nullptr;
}
}  // namespace

Rigidbody::~Rigidbody() {
    if (world_) world_->Leave(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(engine())) world->Join(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Leave(*this);
}

void Rigidbody::SetKinematic(bool on) {
    if (on == kinematic_) return;
    kinematic_ = on;
    if (on) {
        // Clearing the pending values too keeps an old velocity from returning when the body turns
        // dynamic again; SetVelocity is refused meanwhile.
        pendingVelocity_ = pendingAngular_ = {};
        if (record_) {
            record_->body->setLinearVelocity(btVector3(0, 0, 0));
            record_->body->setAngularVelocity(btVector3(0, 0, 0));
        }
    }
}

Vec3 Rigidbody::velocity() const {
    if (record_) return FromBt(record_->body->getLinearVelocity());
    return pendingVelocity_;
}

void Rigidbody::SetVelocity(Vec3 v) {
    if (kinematic_) return;
    pendingVelocity_ = v;
    if (record_) {
        record_->body->setLinearVelocity(ToBt(v));
        record_->body->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    if (record_) return FromBt(record_->body->getAngularVelocity());
    return pendingAngular_;
}

void Rigidbody::SetAngularVelocity(Vec3 w) {
    if (kinematic_) return;
    pendingAngular_ = w;
    if (record_) {
        record_->body->setAngularVelocity(ToBt(w));
        record_->body->activate(true);
    }
}

Vec3 Rigidbody::position() const {
    return transform().position();
}
Quat Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::AddForce(Vec3 force) {
    // Without a live body the force is dropped, not stored, unlike an impulse.
    if (btRigidBody* b = Live(record_); b && !kinematic_) {
        b->applyCentralForce(ToBt(force));
        b->activate(true);
    }
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    if (btRigidBody* b = Live(record_); b && !kinematic_) {
        b->applyCentralImpulse(ToBt(impulse));
        b->activate(true);
    } else if (!kinematic_ && mass > 0) {
        // Outside the world the impulse becomes velocity: 10 on a mass of 2 adds 5. The mass check
        // avoids dividing by zero.
        pendingVelocity_ += impulse / mass;
    }
}

void Rigidbody::AddTorque(Vec3 torque) {
    if (btRigidBody* b = Live(record_); b && !kinematic_) {
        b->applyTorque(ToBt(torque));
        b->activate(true);
    }
}

void Rigidbody::MovePosition(Vec3 world) {
    transform().SetPosition(world);
}
void Rigidbody::MoveRotation(Quat world) {
    transform().SetRotation(world);
}

void Rigidbody::Teleport(Vec3 world, Quat rot) {
    transform().SetPositionAndRotation(world, rot);
    pendingVelocity_ = pendingAngular_ = {};
    if (record_) {
        record_->body->setLinearVelocity(btVector3(0, 0, 0));
        record_->body->setAngularVelocity(btVector3(0, 0, 0));
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = Live(record_)) b->activate(true);
}

}  // namespace lw

namespace lw {

btRigidBody* BulletBodyOf(const Rigidbody& body) {
    // Reads the record's kinematic flag, not kinematic_, which SetKinematic changes at once while
    // the record still holds the old mode.
    BodyRecord* r = body.record_;
    return r && r->inWorld && !r->kinematic ? r->body.get() : nullptr;
}

}  // namespace lw
