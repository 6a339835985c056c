/*
 * Works on the speed along the chosen direction, so drive and reverse share one calculation, and
 * puts the sign back on the result.
 */
#include "vehicle/Powertrain.h"

#include <algorithm>

namespace lw {

float DriveForce(const CarTuning& t, GearMode mode, float gas, float forwardSpeed) {
    if (mode == GearMode::Neutral) return 0;
    gas = Clamp01(gas);
    float dir = mode == GearMode::Drive ? 1.0f : -1.0f;
    float u = forwardSpeed * dir;  // speed in the chosen direction; negative while rolling against it
    float creep = Clamp(t.creepForce * (1 - u / t.creepSpeed), -t.engineBrakeForce, t.creepForce);
    if (gas <= 0) return dir * creep;
    float top = mode == GearMode::Drive ? t.topSpeed : t.reverseTopSpeed;
    float peak = mode == GearMode::Drive ? t.maxDriveForce : t.reverseForce;
    float pull = mode == GearMode::Drive ? std::min(peak, t.enginePower / std::max(u, 1.0f)) : peak;
    float fadeBand = mode == GearMode::Drive ? 0.03f : 0.3f;
    float fade = Clamp01((top - u) / (fadeBand * top));
    // With gas the force never falls below a positive creep, so a light touch pulls no less than
    // no gas at all.
    return dir * std::max(gas * pull * fade, std::max(creep, 0.0f));
}

}  // namespace lw
