#pragma once
// The on-screen debug line of the parking scene: the chosen car's detection flags and the level
// controller's parking lock.
#include <string>

#include "engine/core/Component.h"

namespace lw {

class GameObject;
class ParkingSystem;
class Text;

class MobileDebugger : public Component {
  public:
    GameObject* carsParent = nullptr;

    void Start() override;
    void Update() override;

  private:
    ParkingSystem* car = nullptr;
    Text* text_ = nullptr;
    std::string line_;
};

}  // namespace lw
