/*
 * Moves a door panel at constant speed between its starting height and openHeight above it,
 * following the "Play" flag of the parent's animator.
 */
#include "content/scenes/parking/DoorMotion.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace lw {

void DoorMotion::Start() {
    if (GameObject* gate = gameObject().parent()) animator_ = gate->GetComponent<Animator>();
    closedY_ = transform().localPosition.y;
}

void DoorMotion::Update() {
    if (!animator_) return;
    float target = closedY_ + (animator_->GetBool("Play") ? openHeight : 0.0f);
    float& y = transform().localPosition.y;
    float step = speed * Time::deltaTime();
    // Steps towards the target and stops exactly on it: from 2.39 with target 2.4 and step 0.03
    // the result is 2.4.
    y = y < target ? (y + step > target ? target : y + step) : (y - step < target ? target : y - step);
}

}  // namespace lw
