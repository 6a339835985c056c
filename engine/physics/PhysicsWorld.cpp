/*
 * Runs the physics in fixed steps and links it to game components. OnFrame turns frame time into
 * whole steps; each Step syncs the scene, runs the hooks and the simulation once per substep,
 * writes poses back, then collects contacts and delivers their events. Colliders and bodies enter
 * and leave through Join and Leave, which keep the component's record_ and world_ pointers matched
 * to the scene. Handlers may change the world while events are delivered, so events carry ids and
 * records are looked up afresh.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/Rigidbody.h"

namespace lw {

namespace {

// A function-local static is built on first use, so it is ready whenever the first world
// registers.
std::vector<std::pair<const Engine*, PhysicsWorld*>>& Registry() {
    static std::vector<std::pair<const Engine*, PhysicsWorld*>> registry;
    return registry;
}

// A frame of exactly one step in float seconds may fall a hair short of the step in double.
constexpr double kStepTolerance = 1e-6;

enum class Call { TriggerEnter, TriggerExit, CollisionEnter };

// Delivers one side of an event. Every live component of the receiving objects hears it, switched off
// or not, as the host engines do (a switched-off component can react by switching itself on).
void Deliver(const ColliderRecord& self, const ColliderRecord& other, Call call) {
    // All that is needed from the records is read before the first handler runs, because a handler
    // can make a collider leave and so free its record.
    GameObject& otherObject = other.collider->gameObject();
    GameObject* targets[2] = {&self.collider->gameObject(), nullptr};
    // The body's object is added only when it differs from the collider's own, otherwise its
    // components would hear the event twice.
    if (self.body && &self.body->rigidbody->gameObject() != targets[0])
        targets[1] = &self.body->rigidbody->gameObject();
    for (GameObject* target : targets) {
        if (!target) continue;
        const auto& components = target->components();
        // Goes by index and rereads the size, since a handler may add components. Both objects are
        // checked again before each call: a dead or hidden target ends its own turn, a dead or
        // hidden other object ends the whole delivery.
        for (size_t i = 0; i < components.size(); ++i) {
            if (!target->IsAlive() || !target->activeInHierarchy()) break;
            if (!otherObject.IsAlive() || !otherObject.activeInHierarchy()) return;
            Component* c = components[i].get();
            if (!c->IsAlive()) continue;
            switch (call) {
                case Call::TriggerEnter:
                    c->OnTriggerEnter(otherObject);
                    break;
                case Call::TriggerExit:
                    c->OnTriggerExit(otherObject);
                    break;
                case Call::CollisionEnter:
                    c->OnCollisionEnter(otherObject);
                    break;
            }
        }
    }
}

struct RayTargets : RayFilter {
    explicit RayTargets(bool triggers) : triggers(triggers) {}
    bool Accept(const btCollisionObject& object) const override {
        // Triggers are the objects that BulletScene::Bind marks as having no contact response.
        return triggers || object.hasContactResponse();
    }
    bool triggers;
};

}  // namespace

GameObject* RaycastHit::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      contacts_(std::make_unique<ContactTracker>()),
      scene_(std::make_unique<BulletScene>(*contacts_)) {
    Registry().emplace_back(&engine, this);
    engine.SetPhysics(this);
    // Colliders that are already in the world's scenes join now.
    for (Scene* scene : {&engine.persistent(), &engine.scene()}) {
        std::vector<Collider*> colliders;
        std::vector<Rigidbody*> bodies;
        for (auto& root : scene->roots()) {
            root->GetComponentsInChildren<Collider>(colliders);
            root->GetComponentsInChildren<Rigidbody>(bodies);
        }
        // Components that are not yet awake or enabled are left out here; Join ignores one that
        // already has a record.
        for (Rigidbody* b : bodies)
            if (b->isActiveAndEnabled() && b->awoken()) Join(*b);
        for (Collider* c : colliders)
            if (c->isActiveAndEnabled() && c->awoken()) Join(*c);
    }
}

PhysicsWorld::~PhysicsWorld() {
    scene_.reset();  // tells every collider and body that it is out of the world
    auto& registry = Registry();
    std::erase_if(registry, [this](auto& entry) { return entry.second == this; });
    engine_.SetPhysics(nullptr);
}

PhysicsWorld* PhysicsWorld::Of(const Engine& engine) {
    for (auto& [e, w] : Registry())
        if (e == &engine) return w;
    return nullptr;
}

Vec3 PhysicsWorld::gravity() const {
    return FromBt(scene_->gravity());
}
void PhysicsWorld::SetGravity(Vec3 g) {
    scene_->SetGravity(ToBt(g));
}

size_t PhysicsWorld::colliderCount() const {
    return scene_->colliders().size();
}
size_t PhysicsWorld::bodyCount() const {
    return scene_->bodies().size();
}
size_t PhysicsWorld::touchingPairCount() const {
    return contacts_->touchingCount();
}

void PhysicsWorld::Join(Collider& collider) {
    if (collider.record_) return;
    collider.world_ = this;
    collider.record_ = scene_->AddCollider(collider);
}

void PhysicsWorld::Leave(Collider& collider) {
    if (!collider.record_) return;
    // The record is freed by this call, so the component's pointer to it is cleared right after.
    scene_->RemoveCollider(collider.record_);
    collider.record_ = nullptr;
    collider.world_ = nullptr;
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (collider.record_) scene_->RebindCollider(collider.record_);
}

void PhysicsWorld::Join(Rigidbody& body) {
    if (body.record_) return;
    body.world_ = this;
    body.record_ = scene_->AddBody(body);
    // Counts the stays in the world, so each new record comes with a new number.
    ++body.generation_;
}

void PhysicsWorld::Leave(Rigidbody& body) {
    if (!body.record_) return;
    // The body's velocity is not kept: a body that comes back starts at rest.
    body.pendingVelocity_ = {};
    body.pendingAngular_ = {};
    scene_->RemoveBody(body.record_);
    body.record_ = nullptr;
    body.world_ = nullptr;
}

// A hook is held by plain pointer and not owned. Adding it twice still gives one call per substep.
void PhysicsWorld::AddStepHook(PhysicsStepHook* hook) {
    if (std::find(hooks_.begin(), hooks_.end(), hook) == hooks_.end()) hooks_.push_back(hook);
}

void PhysicsWorld::RemoveStepHook(PhysicsStepHook* hook) {
    std::erase(hooks_, hook);
}

float PhysicsWorld::interpolationAlpha() const {
    double step = engine_.time.fixedDeltaTime;
    // The share of a step still waiting in the accumulator: 0.005 s left of a 0.02 s step gives
    // 0.25.
    return step > 0 ? static_cast<float>(std::clamp(accumulator_ / step, 0.0, 1.0)) : 0.0f;
}

// Spends frame time in whole steps and carries the rest over. With a step of 0.02 and a frame of
// 0.05, two steps run and 0.01 remains, provided maxStepsPerFrame allows two.
void PhysicsWorld::OnFrame(Engine& engine) {
    double step = engine.time.fixedDeltaTime;
    if (step <= 0) return;
    accumulator_ += engine.time.deltaTime;
    int taken = 0;
    while (accumulator_ >= step - kStepTolerance && taken < maxStepsPerFrame) {
        Step();
        accumulator_ -= step;
        ++taken;
    }
    // With a cap of 5 and a step of 0.02, a frame of 0.3 s leaves 0.2 s unspent, which is
    // discarded so that later frames do not have to catch up.
    if (accumulator_ >= step) accumulator_ = 0;  // too far behind: the rest of the time is dropped
    // A step taken within the tolerance can leave a tiny negative remainder.
    if (accumulator_ < 0) accumulator_ = 0;
}

void PhysicsWorld::Step() {
    float dt = engine_.time.fixedDeltaTime;
    int parts = std::max(1, substeps);
    float sub = dt / static_cast<float>(parts);
    // Must come before the sync, which relies on each static collider having its Bullet object.
    scene_->Resolve();
    scene_->SyncBeforeStep(dt);
    for (int s = 0; s < parts; ++s) {
        // Iterates over a copy because a hook may add or remove hooks. One removed meanwhile is
        // skipped by the lookup below; one added starts with the next substep.
        hookScratch_ = hooks_;
        for (PhysicsStepHook* hook : hookScratch_)
            if (std::find(hooks_.begin(), hooks_.end(), hook) != hooks_.end()) hook->OnPhysicsStep(sub);
        scene_->Simulate(sub);
    }
    // Poses are written back before events go out, so handlers see the objects where the step left
    // them.
    scene_->SyncAfterStep();
    ++steps_;
    contacts_->Collect(*scene_);
    Dispatch();
}

void PhysicsWorld::Dispatch() {
    // This refers to the tracker's own list, which Collect refills, so a handler must not start
    // another step.
    const auto& events = contacts_->events();
    for (const ContactTracker::Event& e : events) {
        Call call = e.kind == ContactTracker::Kind::TriggerEnter  ? Call::TriggerEnter
                    : e.kind == ContactTracker::Kind::TriggerExit ? Call::TriggerExit
                                                                  : Call::CollisionEnter;
        ColliderRecord* a = scene_->FindCollider(e.a);
        ColliderRecord* b = scene_->FindCollider(e.b);
        if (!a || !b) continue;
        Deliver(*a, *b, call);
        // The first delivery may have freed either record, so the old pointers cannot be reused.
        a = scene_->FindCollider(e.a);  // either may have left the world meanwhile
        b = scene_->FindCollider(e.b);
        if (a && b) Deliver(*b, *a, call);
    }
}

// Returns false for a zero direction or a distance of zero or less, and leaves hit untouched
// whenever it returns false. A null hit is allowed when the answer alone matters.
bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit,
                           bool hitTriggers) {
    Vec3 dir = direction.Normalized();
    if (maxDistance <= 0 || dir == Vec3{}) return false;
    // Lets colliders that joined since the last step be hit.
    scene_->Resolve();
    RayQueryHit found;
    if (!RayQuery(scene_->world(), ToBt(origin), ToBt(origin + dir * maxDistance), RayTargets(hitTriggers),
                  found))
        return false;
    ColliderRecord* record = scene_->RecordOf(found.object, found.childIndex);
    if (!record) return false;
    if (hit) {
        hit->point = FromBt(found.point);
        hit->normal = FromBt(found.normal).Normalized();
        // The ray is exactly maxDistance long because dir is normalised, so a fraction of 0.25 on
        // a 40 m ray means 10 m.
        hit->distance = found.fraction * maxDistance;
        hit->collider = record->collider;
        hit->rigidbody = record->body ? record->body->rigidbody : nullptr;
    }
    return true;
}

}  // namespace lw
