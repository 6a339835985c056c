#pragma once
// The parking detection on a drivable car of the parking scene (the detection itself is told in
// ParkingDetection): the signs and the arrow belong to UIController, the gear selector to the shared
// LevelController, the area texture to LevelDetection, and a counted parking goes to the shared
// LevelController. It switches itself off in the "waterfront" scene.
#include "game/parking/ParkingDetection.h"

namespace lw {

class LevelDetection;
class UIController;

class ParkingSystem : public ParkingDetection {
  public:
    LevelDetection* levelDetection = nullptr;
    UIController* uiController = nullptr;

  protected:
    bool SwitchesOff() const override;
    void LookUpPartners() override;
    Signs CurrentSigns() const override;
    float GearValue() const override;
    void SetAreaTexture(AreaTexture texture) override;
    bool ReportParking() override;
};

}  // namespace lw
