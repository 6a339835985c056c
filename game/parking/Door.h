#pragma once
// A door that opens while the player's car is in its trigger volume: drives the animator's bool "Play".
#include "engine/core/Component.h"

namespace lw {

class Animator;

class Door : public Component {
  public:
    Animator* AnimAnimator = nullptr;

    void Start() override;
    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;
};

}  // namespace lw
