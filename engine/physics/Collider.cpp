#include "engine/physics/Collider.h"

#include "engine/physics/BulletScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace lw {

Collider::~Collider() {
    if (world_) world_->Leave(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(engine())) world->Join(*this);
}

// Leaving sends no exit events for the pairs this collider was in, now or later: a hidden parking-area
// border that the car touched stays "entered" for the car, as it does in the host engines.
void Collider::OnDisable() {
    if (world_) world_->Leave(*this);
}

void Collider::Refresh() {
    if (world_) world_->Refresh(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return record_ && record_->body ? record_->body->rigidbody : nullptr;
}

}  // namespace lw
