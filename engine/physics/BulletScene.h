#pragma once
// The Bullet side of the physics world: the dynamics world, one record per collider and per body, the
// binding of colliders to bodies, and pose syncing with the Transforms. Internal to engine/physics and
// vehicle/; game code never includes it.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/WorldPose.h"

namespace lw {

class Collider;
class ContactTracker;
class Rigidbody;
struct BodyRecord;

enum class ColliderRole { Unbound, Static, StaticTrigger, AttachedTrigger, Part };

// Filter groups. Static-static, static-trigger and kinematic-static pairs are never tested.
namespace CollisionGroup {
constexpr int Dynamic = 1, Static = 2, Kinematic = 4, StaticTrigger = 8, MovingTrigger = 16;
}

// Tags in btCollisionObject::getUserIndex().
constexpr int kColliderObjectTag = 1;
constexpr int kBodyObjectTag = 2;

struct ColliderRecord {
    Collider* collider = nullptr;
    uint32_t id = 0;
    ColliderRole role = ColliderRole::Unbound;
    BodyRecord* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // own object of static colliders and triggers
    btTransform localToBody = btTransform::getIdentity();
    int childIndex = -1;  // index in the body's compound shape (parts)
    WorldPose pose;       // the collider object's world pose when last synced
    bool posed = false;
    bool isTrigger() const {
        return role == ColliderRole::StaticTrigger || role == ColliderRole::AttachedTrigger;
    }
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    uint32_t id = 0;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> parts;     // solid colliders, in id order
    std::vector<ColliderRecord*> triggers;  // triggers riding on the body
    bool shapeDirty = true;
    bool inWorld = false;
    bool kinematic = false;  // as applied to Bullet
    WorldPose pose;          // the object's world pose when last read or written
    bool posed = false;
    // Properties as applied to Bullet.
    float mass = -1, linearDamping = -1, angularDamping = -1;
    Vec3 centerOfMass{};
    bool useGravity = true, freezeRotation = false, canSleep = true;
};

class BulletScene {
  public:
    explicit BulletScene(ContactTracker& contacts);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    ColliderRecord* AddCollider(Collider& collider);
    void RemoveCollider(ColliderRecord* record);
    // Leaves and rejoins: the shape is built again from the component's fields.
    void RebindCollider(ColliderRecord* record);
    BodyRecord* AddBody(Rigidbody& rigidbody);
    void RemoveBody(BodyRecord* record);

    // Binds new colliders, rebuilds changed bodies and puts bodies into the world.
    void Resolve();
    // Before a step: poses of static and kinematic objects from their Transforms, teleports of dynamic
    // bodies moved by game code, kinematic switches, changed body properties.
    void SyncBeforeStep(float dt);
    void Simulate(float dt);
    // After a step: poses of dynamic bodies back to their Transforms.
    void SyncAfterStep();

    // Every contact point of the last step as (collider, collider, distance).
    template <class F>
    void ForEachContactPoint(F&& f) const;
    ColliderRecord* FindCollider(uint32_t id) const;
    ColliderRecord* RecordOf(const btCollisionObject* object, int childIndex) const;

    btDiscreteDynamicsWorld& world() { return *world_; }
    const std::vector<std::unique_ptr<ColliderRecord>>& colliders() const { return colliders_; }
    const std::vector<std::unique_ptr<BodyRecord>>& bodies() const { return bodies_; }
    btVector3 gravity() const { return world_->getGravity(); }
    void SetGravity(const btVector3& g);

    // The body frame (object pose moved to the centre of mass) for a rigidbody's current Transform.
    static btTransform BodyFrame(const WorldPose& objectPose, Vec3 centerOfMass);

  private:
    BodyRecord* FindBodyFor(const Collider& collider) const;
    void Bind(ColliderRecord* record, BodyRecord* body);
    void Unbind(ColliderRecord* record);
    void RebuildBody(BodyRecord* body);
    void ApplyProperties(BodyRecord* body);
    void AddToWorld(BodyRecord* body);
    void RemoveFromWorld(BodyRecord* body);
    void SyncStatic(ColliderRecord* record);
    void SyncBody(BodyRecord* body, float dt);

    ContactTracker& contacts_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // in id order
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    uint32_t nextId_ = 1;
    bool unbound_ = false;    // some collider waits to be bound
    bool rebindAll_ = false;  // the set of bodies changed: every collider checks its body again
};

template <class F>
void BulletScene::ForEachContactPoint(F&& f) const {
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            ColliderRecord* a = RecordOf(m->getBody0(), p.m_index0);
            ColliderRecord* b = RecordOf(m->getBody1(), p.m_index1);
            if (a && b && a != b) f(a, b, p.getDistance());
        }
    }
}

}  // namespace lw
