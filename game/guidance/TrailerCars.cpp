/*
 * Adds a small yaw to its object's rotation each frame, renormalising so that rounding errors
 * cannot pile up.
 */
#include "game/guidance/TrailerCars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace lw {

void TrailerCars::Update() {
    Transform& t = gameObject().transform;
    t.localRotation = (Quat::Yaw(Time::deltaTime() * speed) * t.localRotation).Normalized();
}

}  // namespace lw
