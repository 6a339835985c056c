/*
 * Reads the saved factor afresh on each call and passes it through one clamp, so callers get a
 * finite value from 0.6 to 1.6.
 */
#include "game/driving/DrivingPreferences.h"

#include <cmath>

#include "engine/core/Math.h"
#include "game/shell/SavedKeys.h"

namespace lw::DrivingPreferences {

float ClampFactor(float factor) {
    // Infinity also gives 1 here, not the nearest limit.
    if (!std::isfinite(factor)) return 1.0f;
    return Clamp(factor, kMinFactor, kMaxFactor);
}

float CameraDistance() {
    return ClampFactor(SavedKeys::CameraDistance.Get());
}
float CameraHeight() {
    return ClampFactor(SavedKeys::CameraHeight.Get());
}
float SteeringSensitivity() {
    return ClampFactor(SavedKeys::SteeringSensitivity.Get());
}

}  // namespace lw::DrivingPreferences
