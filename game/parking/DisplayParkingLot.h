#pragma once
// The parking counter during play: parked areas over the level's total ("1/3").
#include "engine/core/Component.h"

namespace lw {

class GameObject;
class LevelController;
class ParkingAreas;
class Text;

class DisplayParkingLot : public Component {
  public:
    GameObject* levels = nullptr;
    LevelController* levelController = nullptr;
    ParkingAreas* parkingAreas = nullptr;

    void Start() override;
    void Update() override;

  private:
    Text* text_ = nullptr;
    char buffer_[24] = {};
};

}  // namespace lw
