/*
 * Reaches the transform, scene and engine through the owning object, so object_ must be set first.
 * SetEnabled pairs each OnEnable with one OnDisable through enableNotified_.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace lw {

Transform& Component::transform() const {
    return object_->transform;
}

Engine& Component::engine() const {
    return object_->scene()->engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && object_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before Awake or on a hidden object only the flag changes, and no callback runs.
    if (!IsAlive() || !awoken_ || !object_->activeInHierarchy()) return;
    if (on && !enableNotified_) {
        enableNotified_ = true;
        OnEnable();
        if (!started_ && !startQueued_) object_->scene()->QueueStart(this);
    } else if (!on && enableNotified_) {
        // Cleared before the callback, so a nested SetEnabled sees the current state.
        enableNotified_ = false;
        OnDisable();
    }
}

void Component::StartRoutine(Routine routine) {
    if (!IsAlive()) return;
    engine().scheduler.StartRoutine(std::move(routine), *this);
}

void Component::StopAllRoutines() {
    engine().scheduler.KillOwnedBy(this);
}

}  // namespace lw
