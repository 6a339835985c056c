#pragma once
// The automatic gearbox: the selector picks drive, neutral or reverse; in drive the gear follows the
// speed (shown and heard, the drive force itself comes from the Powertrain).
#include "vehicle/CarTuning.h"

namespace lw {

enum class GearMode { Reverse, Neutral, Drive };

// At or above 0.55 drive, at or below 0.45 reverse, the band between (both ends included) neutral.
GearMode GearModeFor(float selector);

class Gearbox {
  public:
    void Update(float selector, float forwardSpeed, float gas, const CarTuning& tuning);
    GearMode mode() const { return mode_; }
    // 1.. in drive, 0 in neutral, -1 in reverse.
    int gear() const;
    float rpm() const { return rpm_; }

  private:
    float GearTopSpeed(int gear, const CarTuning& tuning) const;
    GearMode mode_ = GearMode::Drive;
    int driveGear_ = 1;
    float rpm_ = 0;
};

}  // namespace lw
