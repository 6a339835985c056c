#pragma once
// One fun-mode puzzle of the "waterfront" scene, on its level object: where the car starts and the one
// parking area, whose marking shows the area textures.
#include "engine/core/Component.h"

namespace lw {

class GameObject;

class FunModeLevel : public Component {
  public:
    GameObject* spawnPoint = nullptr;
    GameObject* parkingArea = nullptr;
};

}  // namespace lw
