/*
 * Reduces two poses to an offset and an angle, then to a score. It keeps no state: Measure's
 * result goes into Score, while Stars takes an average worked out by its caller.
 */
#include "game/guidance/ParkingAccuracy.h"

#include <cmath>

namespace lw {

namespace {

// 1 up to `perfect`, 0 from `worst` on, linear in between.
float Credit(float value, float perfect, float worst) {
    if (value <= perfect) return 1.0f;
    if (value >= worst) return 0.0f;
    // Reached only when perfect < value < worst, so the divisor is above zero even for an all-zero
    // table.
    return 1.0f - (value - perfect) / (worst - perfect);
}

Vec3 Flat(Vec3 v) {
    Vec3 f{v.x, 0.0f, v.z};
    float len = std::sqrt(f.x * f.x + f.z * f.z);
    // A vertical direction has no heading on the ground, so +Z stands in instead of a division by
    // zero.
    return len > 1e-6f ? f * (1.0f / len) : Vec3{0, 0, 1};
}

}  // namespace

ParkingPose ParkingAccuracy::Measure(Vec3 carPosition, Vec3 carForward, Vec3 areaPosition, Vec3 areaForward) {
    Vec3 axis = Flat(areaForward);
    Vec3 side{axis.z, 0.0f, -axis.x};
    Vec3 d = carPosition - areaPosition;
    ParkingPose pose;
    pose.offset = std::fabs(d.x * side.x + d.z * side.z);
    // The absolute value makes 180 degrees count as 0; the clamp keeps rounding from pushing acos
    // out of its domain.
    float cosine = std::fabs(Dot(Flat(carForward), axis));
    pose.angle = std::acos(Clamp(cosine, 0.0f, 1.0f)) / kDegToRad;
    return pose;
}

int ParkingAccuracy::Score(ParkingPose pose, const AccuracyThresholds& t) {
    float centred = Credit(pose.offset, t.perfectOffset, t.worstOffset);
    float straight = Credit(pose.angle, t.perfectAngle, t.worstAngle);
    return static_cast<int>(std::lround(50.0f * centred + 50.0f * straight));
}

int ParkingAccuracy::Stars(float averageScore, const AccuracyThresholds& t) {
    if (averageScore >= static_cast<float>(t.threeStarScore)) return 3;
    if (averageScore >= static_cast<float>(t.twoStarScore)) return 2;
    return 1;
}

}  // namespace lw
