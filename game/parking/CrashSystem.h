#pragma once
// Counts the car's crashes against the allowance "MaxCrashes" and ends the level when it is used up.
#include "engine/core/Component.h"

namespace lw {

class LevelController;

class CrashSystem : public Component {
  public:
    // Game seconds after a counted crash during which further collisions are ignored.
    static constexpr float kCrashWindowSeconds = 0.4f;

    int crash = 0;
    int maxCrashes = 3;
    bool inDelay = false;
    bool crashed = false;
    LevelController* levelController = nullptr;

    void Awake() override;
    void OnCollisionEnter(GameObject& other) override;
};

}  // namespace lw
