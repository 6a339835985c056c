#pragma once
// Puts a car that has fallen off the quay back at its spawn marker (the drift-and-fun scene). The marker is
// the drift-mode controller's spawn point in a drift run, else the spawn point of the fun level being
// played; where neither controller lives (the parking scene) a fallen car is left alone.
#include "engine/core/Component.h"

namespace lw {

class GameObject;

class CarAltitude : public Component {
  public:
    float respawnPointY = -10.0f;

    void Update() override;

    // The marker a fallen car goes back to now; null when there is none.
    static GameObject* SpawnMarker();
};

}  // namespace lw
