#pragma once
// The path a point of the car's body sweeps with the steering held as it is, from the same geometry the
// vehicle steers by: the rear axle turns about a centre on its own line, at wheelbase / tan(angle) from the
// car's middle (the angle taken at the centre of the front axle, positive to the right). Points are in the
// car's own frame (origin on the ground midway between the axles, +x right, +z forward).
#include <vector>

#include "engine/core/Math.h"

namespace lw {

class GuidePath {
  public:
    // Where `bodyPoint` is once the rear axle's centre has run `distance` metres along its path (negative:
    // backwards), and the car's heading then, as yaw in radians (positive: turned right).
    static Vec3 PointAfter(Vec3 bodyPoint, float wheelbase, float steerAngle, float distance,
                           float* heading = nullptr);
    // `count` points from the start (included) to `distance`, evenly spaced along the way.
    static std::vector<Vec3> Sweep(Vec3 bodyPoint, float wheelbase, float steerAngle, float distance,
                                   int count);
};

}  // namespace lw
