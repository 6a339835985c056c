#pragma once
// The parking detection on a drivable car of the "waterfront" scene in fun mode (the detection itself is
// told in ParkingDetection): the signs, the arrow, the gear selector and the area texture belong to the
// shared FunModeController, and a counted parking goes to it. It switches itself off in drift mode and in
// every other scene.
#include "game/parking/ParkingDetection.h"

namespace lw {

class ParkingSystem_FunMode : public ParkingDetection {
  protected:
    bool SwitchesOff() const override;
    void LookUpPartners() override {}
    Signs CurrentSigns() const override;
    float GearValue() const override;
    void SetAreaTexture(AreaTexture texture) override;
    bool ReportParking() override;
};

}  // namespace lw
