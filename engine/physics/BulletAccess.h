#pragma once
// Bullet handles behind the physics components, for vehicle/ (which builds on Bullet's raycast vehicle).
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace lw {

// The Bullet body of a Rigidbody while it is in the world and dynamic, else null.
btRigidBody* BulletBodyOf(const Rigidbody& body);

}  // namespace lw
