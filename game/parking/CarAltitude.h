#pragma once
// Puts a car that has fallen out of the world back at its spawn marker (the drift-and-fun scene).
// The marker comes from the drift-mode controller in a drift run, else from the fun-mode level being
// played; those controllers answer through the two lookups below, and where neither answers (the
// parking scene) a fallen car is left alone.
#include <functional>

#include "engine/core/Component.h"

namespace lw {

class GameObject;

class CarAltitude : public Component {
  public:
    float respawnPointY = -10.0f;

    // Filled by the drift-mode and fun-mode controllers of their scene: the drift spawn point, and the
    // spawn point of fun level n (counted from 1). Null answers mean "no marker".
    static inline std::function<GameObject*()> driftModeSpawnPoint;
    static inline std::function<GameObject*(int funLevel)> funModeSpawnPoint;

    void Update() override;
};

}  // namespace lw
