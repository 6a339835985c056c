#pragma once
// Components: behaviour attached to an object, stepped by the engine at fixed moments of the frame.
#include "engine/core/Handle.h"

namespace lw {

class Engine;
class GameObject;
class Transform;
struct Routine;

class Component : public Lifetime {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Creation step: once, when the object is first active in the hierarchy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // First-frame step: once, while enabled, before the first per-frame step.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnCollisionEnter(GameObject& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Routines owned by this component: started at once, run until their first wait within the call,
    // and end with the component, or when its object is hidden.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

  private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    void MarkDestroyed() { EndLifetime(); }

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableNotified_ = false;  // OnEnable sent and not yet matched by OnDisable
};

}  // namespace lw
