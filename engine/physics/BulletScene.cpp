/*
 * Keeps a Bullet world in step with the engine's Transforms through one record per collider and
 * per body. Changes to the set of colliders or bodies raise unbound_ or rebindAll_; Resolve then
 * ties waiting colliders to the nearest body above them, rebuilds changed compound shapes and puts
 * bodies into the world. A step runs Resolve, SyncBeforeStep, Simulate and SyncAfterStep in that
 * order: Transforms flow into Bullet, Bullet moves the dynamic bodies, and their poses flow back.
 * Records point at one another with raw pointers, so a record that is removed gets unbound before
 * it is freed.
 */
#include "engine/physics/BulletScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"

namespace lw {

namespace {

// Bullet tests a pair when each side's group is in the other side's mask, so the entries must
// agree both ways. Kinematic (4) against Static (2) fails: the kinematic mask is 1 + 8 + 16 = 25,
// and 25 & 2 is 0. The default case serves MovingTrigger, which does meet static geometry.
int MaskFor(int group) {
    using namespace CollisionGroup;
    switch (group) {
        case Dynamic:
            return Dynamic | Static | Kinematic | StaticTrigger | MovingTrigger;
        case Static:
            return Dynamic | MovingTrigger;
        case Kinematic:
            return Dynamic | StaticTrigger | MovingTrigger;
        case StaticTrigger:
            return Dynamic | Kinematic | MovingTrigger;
        default:
            return Dynamic | Static | Kinematic | StaticTrigger | MovingTrigger;
    }
}

// The pose of a collider's shape: its object's pose moved by the scaled centre.
btTransform ShapeFrame(const WorldPose& pose, Vec3 center) {
    // A Bullet transform carries no scale, so scale enters here through the centre alone; the
    // shape's own size comes from CreateShape.
    return ToBt(pose.position + pose.rotation.Rotate(Scale(pose.scale, center)), pose.rotation);
}

template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    // Keeps the order of the remaining entries, which the id order of a body's parts depends on. A
    // value that is not in the list changes nothing.
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

BulletScene::BulletScene(ContactTracker& contacts) : contacts_(contacts) {
    // Pools sized for a parking lot rather than Bullet's default 4096 entries each (4 MB taken up front
    // even by a menu with no bodies); past them Bullet takes the heap.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    // The world holds raw pointers to the four objects made before it. They are declared ahead of
    // world_, so they are destroyed after it.
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    world_->setGravity(btVector3(0, -9.81f, 0));
    // Static objects are kept asleep and their bounds updated only when they move.
    world_->setForceUpdateAllAabbs(false);
    // Resting contacts settle a few millimetres deep rather than exactly touching: Bullet drops the
    // contact of a compound's child as soon as the bounding boxes merely touch, which would make a
    // resting box lose and regain its contact every second or so.
    world_->getSolverInfo().m_linearSlop = 0.004f;
}

// The records are declared after world_ and would be freed before it, so their objects have to
// leave the world here first.
BulletScene::~BulletScene() {
    for (auto& c : colliders_) {
        if (c->object) world_->removeCollisionObject(c->object.get());
        // A component can outlive the scene. With world_ cleared, its own destructor no longer
        // tries to leave a world that is gone.
        c->collider->record_ = nullptr;
        c->collider->world_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->inWorld) world_->removeRigidBody(b->body.get());
        b->rigidbody->record_ = nullptr;
        b->rigidbody->world_ = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
}

// Bodies carry BT_DISABLE_WORLD_GRAVITY, so the world does not pass the new value on and it is
// handed to each one here. Bodies outside the world pick it up in AddToWorld.
void BulletScene::SetGravity(const btVector3& g) {
    world_->setGravity(g);
    for (auto& b : bodies_)
        if (b->inWorld && !b->kinematic) b->body->setGravity(b->useGravity ? g : btVector3(0, 0, 0));
}

ColliderRecord* BulletScene::AddCollider(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    // Ids only grow, so appending keeps colliders_ sorted by id, as the binary search in
    // FindCollider needs.
    record->id = nextId_++;
    colliders_.push_back(std::move(record));
    // Binding waits for Resolve, so a collider and its Rigidbody may join in either order.
    unbound_ = true;
    return colliders_.back().get();
}

void BulletScene::RemoveCollider(ColliderRecord* record) {
    // Must come before the erase: a body's parts or triggers list may still point at this record.
    Unbind(record);
    auto it = std::find_if(colliders_.begin(), colliders_.end(), [&](auto& c) { return c.get() == record; });
    if (it != colliders_.end()) colliders_.erase(it);
}

// The record keeps its id but its touching pairs are forgotten, so a pair that still touches
// afterwards raises its enter event again.
void BulletScene::RebindCollider(ColliderRecord* record) {
    Unbind(record);
    unbound_ = true;
}

BodyRecord* BulletScene::AddBody(Rigidbody& rigidbody) {
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &rigidbody;
    record->id = nextId_++;
    record->shape = std::make_unique<btCompoundShape>();
    // No motion state is given; the sync methods copy poses in both directions themselves. The
    // compound starts empty and is filled by RebuildBody.
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass, nullptr, record->shape.get());
    record->body = std::make_unique<btRigidBody>(info);
    record->body->setUserIndex(kBodyObjectTag);
    record->body->setUserPointer(record.get());
    record->body->setFlags(record->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bodies_.push_back(std::move(record));
    // The new body may sit nearer to colliders that are already bound elsewhere, so bound ones are
    // checked again too.
    rebindAll_ = true;
    return bodies_.back().get();
}

void BulletScene::RemoveBody(BodyRecord* record) {
    RemoveFromWorld(record);
    // Its colliders fall back to static geometry (or another body) unless they leave as well.
    std::vector<ColliderRecord*> riders = record->parts;
    riders.insert(riders.end(), record->triggers.begin(), record->triggers.end());
    // Unbind edits parts and triggers, which is why the loop runs over a copy.
    for (ColliderRecord* c : riders) Unbind(c);
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& b) { return b.get() == record; });
    if (it != bodies_.end()) bodies_.erase(it);
    rebindAll_ = true;
    unbound_ = true;
}

ColliderRecord* BulletScene::FindCollider(uint32_t id) const {
    auto it =
        std::lower_bound(colliders_.begin(), colliders_.end(), id,
                         [](const std::unique_ptr<ColliderRecord>& c, uint32_t v) { return c->id < v; });
    return it != colliders_.end() && (*it)->id == id ? it->get() : nullptr;
}

// A collider's own object leads straight to its record. For a body, the child index picks the
// part, since parts and compound children share one order. An index out of range is still clear
// when the body has a single part; otherwise the result is null.
ColliderRecord* BulletScene::RecordOf(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex() == kColliderObjectTag)
        return static_cast<ColliderRecord*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObjectTag) return nullptr;
    auto* body = static_cast<BodyRecord*>(object->getUserPointer());
    if (childIndex >= 0 && childIndex < static_cast<int>(body->parts.size())) return body->parts[childIndex];
    return body->parts.size() == 1 ? body->parts[0] : nullptr;
}

// Walks from the collider's own object up to the root and takes the first living Rigidbody that
// has a record. One that is out of the world is passed over in favour of a body further up.
BodyRecord* BulletScene::FindBodyFor(const Collider& collider) const {
    for (const GameObject* o = &collider.gameObject(); o; o = o->parent()) {
        for (auto& comp : o->components()) {
            auto* rb = dynamic_cast<Rigidbody*>(comp.get());
            if (rb && rb->IsAlive() && rb->record_) return rb->record_;
        }
    }
    return nullptr;
}

// Binds all colliders before touching any body, so a body that gains several parts is rebuilt
// once. Returns at once when neither flag is set, which makes it cheap to call before each step or
// raycast.
void BulletScene::Resolve() {
    if (!unbound_ && !rebindAll_) return;
    for (auto& c : colliders_) {
        if (c->role != ColliderRole::Unbound && !rebindAll_) continue;
        BodyRecord* body = FindBodyFor(*c->collider);
        if (c->role == ColliderRole::Unbound || body != c->body) Bind(c.get(), body);
    }
    unbound_ = rebindAll_ = false;
    for (auto& b : bodies_) {
        // Whatever marks a shape dirty also takes the body out of the world, so the rebuild
        // happens outside it and the next line brings the body back.
        if (b->shapeDirty) RebuildBody(b.get());
        if (!b->inWorld) AddToWorld(b.get());
    }
}

// There are three outcomes. Without a body the collider gets its own static object; a trigger with
// a body gets its own kinematic object that follows the body; a solid collider with a body becomes
// a child of the body's compound.
void BulletScene::Bind(ColliderRecord* record, BodyRecord* body) {
    Unbind(record);
    Collider& collider = *record->collider;
    WorldPose pose = ComputeWorldPose(collider.transform());
    record->shape.reset(collider.CreateShape(pose.scale));
    record->pose = pose;
    record->posed = true;
    record->body = body;
    if (!body || collider.isTrigger) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(record->shape.get());
        object->setUserIndex(kColliderObjectTag);
        object->setUserPointer(record);
        // Contact response is a flag of a whole collision object, so a trigger cannot share the
        // compound with solid parts.
        int flags = collider.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
        int group = 0;
        if (!body) {
            object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
            object->setWorldTransform(ShapeFrame(pose, collider.center));
            object->setActivationState(ISLAND_SLEEPING);
            group = collider.isTrigger ? CollisionGroup::StaticTrigger : CollisionGroup::Static;
            record->role = collider.isTrigger ? ColliderRole::StaticTrigger : ColliderRole::Static;
        } else {
            object->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            object->setActivationState(DISABLE_DEACTIVATION);
            // Keeps the trigger from being tested against the body it rides on.
            object->setIgnoreCollisionCheck(body->body.get(), true);
            WorldPose bodyPose = ComputeWorldPose(body->rigidbody->transform());
            // Bullet places a body by its centre of mass, so offsets are measured from there. With
            // an unrotated object at (10, 0, 0), centre of mass (0, -0.5, 0), collider centre (0,
            // 1, 0) and scale 1, the body frame is at (10, -0.5, 0), the shape at (10, 1, 0) and
            // the offset is (0, 1.5, 0).
            record->localToBody = BodyFrame(bodyPose, body->rigidbody->centerOfMass).inverse() *
                                  ShapeFrame(pose, collider.center);
            object->setWorldTransform(body->body->getWorldTransform() * record->localToBody);
            group = CollisionGroup::MovingTrigger;
            record->role = ColliderRole::AttachedTrigger;
            body->triggers.push_back(record);
        }
        world_->addCollisionObject(object.get(), group, MaskFor(group));
        record->object = std::move(object);
        return;
    }
    // Inserts by id whatever the order of binding: with parts 3 and 7 present, 5 goes between
    // them.
    auto pos =
        std::lower_bound(body->parts.begin(), body->parts.end(), record,
                         [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
    body->parts.insert(pos, record);
    record->role = ColliderRole::Part;
    body->shapeDirty = true;
    RemoveFromWorld(body);  // its compound is rebuilt before it rejoins
}

void BulletScene::Unbind(ColliderRecord* record) {
    if (record->role == ColliderRole::Unbound) return;
    if (record->object) {
        world_->removeCollisionObject(record->object.get());
        record->object.reset();
    }
    if (BodyRecord* body = record->body) {
        if (record->role == ColliderRole::Part) {
            EraseValue(body->parts, record);
            body->shapeDirty = true;
            // The compound still points at this collider's shape, which is freed below, so the
            // body stays out of the world until it is rebuilt.
            RemoveFromWorld(body);
            unbound_ = true;  // makes Resolve rebuild the body
        } else {
            EraseValue(body->triggers, record);
        }
    }
    record->shape.reset();
    record->role = ColliderRole::Unbound;
    record->body = nullptr;
    record->childIndex = -1;
    // Drops the collider's pairs from the tracker, so leaving or rebinding raises no exit events.
    contacts_.Forget(record->id);
}

// Unlike a collider's centre, the centre of mass is not multiplied by the object's scale.
// SyncAfterStep subtracts the same rotated offset, so the two must change together.
btTransform BulletScene::BodyFrame(const WorldPose& objectPose, Vec3 centerOfMass) {
    return ToBt(objectPose.position + objectPose.rotation.Rotate(centerOfMass), objectPose.rotation);
}

void BulletScene::RebuildBody(BodyRecord* body) {
    Rigidbody& rb = *body->rigidbody;
    WorldPose bodyPose = ComputeWorldPose(rb.transform());
    btTransform inverseFrame = BodyFrame(bodyPose, rb.centerOfMass).inverse();
    auto shape = std::make_unique<btCompoundShape>(false, static_cast<int>(body->parts.size()));
    for (size_t i = 0; i < body->parts.size(); ++i) {
        ColliderRecord* part = body->parts[i];
        part->localToBody = inverseFrame * ShapeFrame(part->pose, part->collider->center);
        part->childIndex = static_cast<int>(i);
        shape->addChildShape(part->localToBody, part->shape.get());
    }
    // The body is pointed at the new compound before the assignment below frees the old one.
    body->body->setCollisionShape(shape.get());
    body->shape = std::move(shape);
    for (ColliderRecord* t : body->triggers)
        t->localToBody = inverseFrame * ShapeFrame(t->pose, t->collider->center);
    body->centerOfMass = rb.centerOfMass;
    body->mass = -1;  // inertia follows the new shape
    body->shapeDirty = false;
}

void BulletScene::ApplyProperties(BodyRecord* body) {
    Rigidbody& rb = *body->rigidbody;
    btRigidBody& b = *body->body;
    body->kinematic = rb.kinematic_;
    // Records the raw value, not the substitute used below. SyncBody compares it with the
    // component and would otherwise reapply the properties on each step for a mass of 0.
    body->mass = rb.mass;
    if (body->kinematic) {
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setMassProps(0, btVector3(0, 0, 0));
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // A mass of zero or less becomes 1, because Bullet treats zero mass as immovable.
        float mass = rb.mass > 0 ? rb.mass : 1.0f;
        btVector3 inertia(0, 0, 0);
        // An empty compound has no extent to derive inertia from, so each axis gets a tenth of the
        // mass: 1 for a mass of 10.
        if (body->shape->getNumChildShapes() > 0)
            body->shape->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        // Has to precede setGravity below, which turns the acceleration into a force using the
        // mass.
        b.setMassProps(mass, inertia);
    }
    b.updateInertiaTensor();
    body->freezeRotation = rb.freezeRotation;
    b.setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
    body->linearDamping = rb.linearDamping;
    body->angularDamping = rb.angularDamping;
    b.setDamping(std::clamp(rb.linearDamping, 0.0f, 1.0f), std::clamp(rb.angularDamping, 0.0f, 1.0f));
    body->useGravity = rb.useGravity;
    b.setGravity(rb.useGravity && !body->kinematic ? world_->getGravity() : btVector3(0, 0, 0));
    body->canSleep = rb.canSleep;
    // A plain setActivationState leaves DISABLE_DEACTIVATION in place, so forcing is what lets a
    // body sleep again. It also wakes a dynamic body whenever a property changes.
    b.forceActivationState(body->kinematic || !rb.canSleep ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    b.setDeactivationTime(0);
}

void BulletScene::AddToWorld(BodyRecord* body) {
    if (body->inWorld) return;
    Rigidbody& rb = *body->rigidbody;
    // Runs first because it sets body->kinematic, which decides the starting velocity and the
    // filter group below.
    ApplyProperties(body);
    // Applies to the first entry alone. A body taken out for a rebuild keeps its pose and
    // velocity, since the same btRigidBody comes back.
    if (!body->posed) {
        body->pose = ComputeWorldPose(rb.transform());
        body->posed = true;
        btTransform frame = BodyFrame(body->pose, rb.centerOfMass);
        body->body->setWorldTransform(frame);
        body->body->setInterpolationWorldTransform(frame);
        if (!body->kinematic) {
            body->body->setLinearVelocity(ToBt(rb.pendingVelocity_));
            body->body->setAngularVelocity(ToBt(rb.pendingAngular_));
        }
    }
    int group = body->kinematic ? CollisionGroup::Kinematic : CollisionGroup::Dynamic;
    world_->addRigidBody(body->body.get(), group, MaskFor(group));
    // Adding resets the gravity of bodies that use the world's; ours keep their own.
    body->body->setGravity(rb.useGravity && !body->kinematic ? world_->getGravity() : btVector3(0, 0, 0));
    body->inWorld = true;
}

void BulletScene::RemoveFromWorld(BodyRecord* body) {
    if (!body->inWorld) return;
    world_->removeRigidBody(body->body.get());
    body->inWorld = false;
}

// Parts need no pass of their own, as they move inside the compound; attached triggers are placed
// by SyncBody.
void BulletScene::SyncBeforeStep(float dt) {
    for (auto& c : colliders_)
        if (c->role == ColliderRole::Static || c->role == ColliderRole::StaticTrigger) SyncStatic(c.get());
    for (auto& b : bodies_) SyncBody(b.get(), dt);
}

void BulletScene::SyncStatic(ColliderRecord* record) {
    WorldPose pose = ComputeWorldPose(record->collider->transform());
    if (record->posed && pose == record->pose) return;
    btCollisionObject* object = record->object.get();
    if (pose.scale != record->pose.scale) {
        // A new size needs a new shape; the object leaves the broadphase while it changes.
        world_->removeCollisionObject(object);
        record->shape.reset(record->collider->CreateShape(pose.scale));
        object->setCollisionShape(record->shape.get());
        int group = record->role == ColliderRole::StaticTrigger ? CollisionGroup::StaticTrigger
                                                                : CollisionGroup::Static;
        world_->addCollisionObject(object, group, MaskFor(group));
    }
    record->pose = pose;
    record->posed = true;
    object->setWorldTransform(ShapeFrame(pose, record->collider->center));
    // The object is asleep and the world skips the bounds of sleeping objects, so without this
    // call the broadphase would keep finding it at its old place.
    world_->updateSingleAabb(object);
}

void BulletScene::SyncBody(BodyRecord* body, float dt) {
    (void)dt;
    Rigidbody& rb = *body->rigidbody;
    btRigidBody& b = *body->body;
    if (rb.centerOfMass != body->centerOfMass) {
        RemoveFromWorld(body);
        RebuildBody(body);
    }
    if (rb.kinematic_ != body->kinematic) {
        // The filter group is fixed when a body is added, so a kinematic switch has to leave and
        // rejoin.
        RemoveFromWorld(body);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
    }
    if (!body->inWorld) AddToWorld(body);
    if (rb.mass != body->mass || rb.linearDamping != body->linearDamping ||
        rb.angularDamping != body->angularDamping || rb.useGravity != body->useGravity ||
        rb.freezeRotation != body->freezeRotation || rb.canSleep != body->canSleep)
        ApplyProperties(body);

    WorldPose pose = ComputeWorldPose(rb.transform());
    // SyncAfterStep stored the pose it wrote, so a difference means something else moved the
    // Transform.
    if (!body->posed || pose != body->pose) {
        btTransform frame = BodyFrame(pose, rb.centerOfMass);
        b.setWorldTransform(frame);
        // A moving kinematic body keeps its old interpolation transform, and Bullet derives its
        // velocity from the gap: 0.1 m over a simulated 0.02 s is 5 m/s. A dynamic body is
        // teleported, so both transforms jump together.
        if (!body->kinematic || !body->posed) b.setInterpolationWorldTransform(frame);
        if (!body->kinematic) b.activate(true);
        world_->updateSingleAabb(&b);
        body->pose = pose;
        body->posed = true;
    } else if (body->kinematic) {
        // Still this step: no sweep velocity left over from the last move.
        b.setInterpolationWorldTransform(b.getWorldTransform());
    }
    // The solver does not carry these separate objects along, so they are placed again before each
    // step.
    for (ColliderRecord* t : body->triggers)
        t->object->setWorldTransform(b.getWorldTransform() * t->localToBody);
}

void BulletScene::Simulate(float dt) {
    // With zero substeps Bullet advances once by exactly dt and keeps no time remainder of its
    // own.
    world_->stepSimulation(dt, 0, dt);
}

void BulletScene::SyncAfterStep() {
    for (auto& bp : bodies_) {
        BodyRecord* body = bp.get();
        // Kinematic bodies take their pose from the Transform, and sleeping ones have not moved,
        // so neither is written back.
        if (!body->inWorld || body->kinematic || !body->body->isActive()) continue;
        Rigidbody& rb = *body->rigidbody;
        const btTransform& t = body->body->getWorldTransform();
        Quat rot = FromBt(t.getRotation()).Normalized();
        Vec3 pos = FromBt(t.getOrigin()) - rot.Rotate(rb.centerOfMass);
        rb.transform().SetPositionAndRotation(pos, rot);
        // Read back instead of storing pos and rot, because passing through parent transforms can
        // round the values and the exact comparison in SyncBody would then see a teleport.
        body->pose = ComputeWorldPose(rb.transform());
    }
}

}  // namespace lw
