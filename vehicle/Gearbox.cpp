/*
 * Update picks the mode, then the drive gear from the speed, then the revs from the share of that
 * gear's top speed, or from the gas in neutral.
 */
#include "vehicle/Gearbox.h"

#include <algorithm>
#include <cmath>

namespace lw {

GearMode GearModeFor(float selector) {
    if (selector >= 0.55f) return GearMode::Drive;
    if (selector <= 0.45f) return GearMode::Reverse;
    return GearMode::Neutral;
}

int Gearbox::gear() const {
    switch (mode_) {
        case GearMode::Drive:
            return driveGear_;
        case GearMode::Reverse:
            return -1;
        case GearMode::Neutral:
            break;
    }
    return 0;
}

// Gears spread so that each later one covers a shorter share of the speed range.
float Gearbox::GearTopSpeed(int g, const CarTuning& t) const {
    float share = std::pow(static_cast<float>(g) / static_cast<float>(std::max(1, t.gearCount)), 0.8f);
    return t.topSpeed * share;
}

void Gearbox::Update(float selector, float forwardSpeed, float gas, const CarTuning& t) {
    mode_ = GearModeFor(selector);
    float speed = std::fabs(forwardSpeed);
    float top = t.reverseTopSpeed;
    if (mode_ == GearMode::Drive) {
        // The shift points lie apart so the gear does not hunt: with 5 gears and a top speed of
        // 50, first ends near 13.8, so second comes in above 12.7 and drops back below 7.6.
        if (driveGear_ < t.gearCount && speed > 0.92f * GearTopSpeed(driveGear_, t)) ++driveGear_;
        if (driveGear_ > 1 && speed < 0.55f * GearTopSpeed(driveGear_ - 1, t)) --driveGear_;
        driveGear_ = std::clamp(driveGear_, 1, std::max(1, t.gearCount));
        top = GearTopSpeed(driveGear_, t);
    } else {
        // Drive entered at speed therefore climbs from first, by one gear per update.
        driveGear_ = 1;
    }
    float load = mode_ == GearMode::Neutral ? 0.0f : std::min(1.0f, speed / std::max(top, 0.1f));
    float rpm = t.idleRpm + (t.redlineRpm - t.idleRpm) * load;
    if (mode_ == GearMode::Neutral) rpm = t.idleRpm + (t.redlineRpm - t.idleRpm) * 0.8f * Clamp01(gas);
    rpm_ = rpm;
}

}  // namespace lw
