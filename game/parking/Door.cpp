/*
 * Sets the animator's "Play" on the enter and clears it on the exit of an object tagged "Player";
 * without an Animator both do nothing.
 */
#include "game/parking/Door.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"

namespace lw {

void Door::Start() {
    AnimAnimator = gameObject().GetComponent<Animator>();
}

void Door::OnTriggerEnter(GameObject& other) {
    if (other.CompareTag("Player") && AnimAnimator) AnimAnimator->SetBool("Play", true);
}

void Door::OnTriggerExit(GameObject& other) {
    if (other.CompareTag("Player") && AnimAnimator) AnimAnimator->SetBool("Play", false);
}

}  // namespace lw
