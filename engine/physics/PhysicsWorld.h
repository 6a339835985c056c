#pragma once
// The physics world of one engine, stepped at frame step 4. It advances in fixed steps
// (engine.time.fixedDeltaTime of scaled time, each optionally split into substeps) from an accumulator
// that holds at most maxStepsPerFrame steps; at time scale 0 nothing moves. After every step the touching
// collider pairs are compared with the step before and the trigger and collision events are delivered to
// every component of both objects (and of the object carrying the Rigidbody, when that is another one),
// each with the other collider's object.
//
// Create it after its Engine and destroy it before (a plain local or member declared after the engine):
//     Engine engine;  PhysicsWorld physics(engine);
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsTypes.h"

namespace lw {

class BulletScene;
class Collider;
class ContactTracker;
class Rigidbody;

class PhysicsWorld : public FrameService {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of an engine, or null when it has none.
    static PhysicsWorld* Of(const Engine& engine);
    Engine& engine() const { return engine_; }

    int substeps = 1;          // Bullet steps per fixed step
    int maxStepsPerFrame = 4;  // time beyond this many steps in one frame is dropped

    Vec3 gravity() const;
    void SetGravity(Vec3 g);

    void OnFrame(Engine& engine) override;
    // One fixed step now, whatever the accumulator holds (tests and benchmarks).
    void Step();
    long stepCount() const { return steps_; }
    // Fraction of a step waiting in the accumulator, for drawing bodies between steps.
    float interpolationAlpha() const;

    // The nearest collider along a ray; triggers are skipped unless asked for.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit = nullptr,
                 bool hitTriggers = false);

    // Hooks run inside every (sub)step before the world integrates, in the order they were added.
    void AddStepHook(PhysicsStepHook* hook);
    void RemoveStepHook(PhysicsStepHook* hook);

    size_t colliderCount() const;
    size_t bodyCount() const;
    size_t touchingPairCount() const;

    // Bullet side, for engine/physics and vehicle/ only.
    BulletScene& bullet() { return *scene_; }

  private:
    friend class Collider;
    friend class Rigidbody;
    void Join(Collider& collider);
    void Leave(Collider& collider);
    void Refresh(Collider& collider);
    void Join(Rigidbody& body);
    void Leave(Rigidbody& body);
    void Dispatch();

    Engine& engine_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<BulletScene> scene_;
    std::vector<PhysicsStepHook*> hooks_;
    std::vector<PhysicsStepHook*> hookScratch_;
    double accumulator_ = 0;
    long steps_ = 0;
};

}  // namespace lw
