/*
 * Moves a body point along the circular arc that a fixed steering angle gives. PointAfter solves
 * one distance, and Sweep calls it at evenly spaced fractions of the whole distance.
 */
#include "game/guidance/GuidePath.h"

#include <cmath>

namespace lw {

Vec3 GuidePath::PointAfter(Vec3 bodyPoint, float wheelbase, float steerAngle, float distance,
                           float* heading) {
    const float rearZ = -wheelbase * 0.5f;
    float phi = 0.0f;
    Vec3 axle{0.0f, 0.0f, rearZ + distance};
    // With almost no steering the radius would grow without bound, so the axle runs straight and
    // the heading stays 0.
    if (std::fabs(steerAngle) > 1e-5f) {
        float radius = wheelbase / std::tan(steerAngle);  // signed: right of the car is positive
        // Arc length over radius gives the turn: wheelbase 3 and a tangent of 0.5 make the radius
        // 6, so 3 metres turn the car 0.5 radians.
        phi = distance / radius;
        axle = {radius - radius * std::cos(phi), 0.0f, rearZ + radius * std::sin(phi)};
    }
    if (heading) *heading = phi;
    // The body point keeps its place relative to the rear axle's centre.
    Vec3 forward{std::sin(phi), 0.0f, std::cos(phi)};
    Vec3 right{std::cos(phi), 0.0f, -std::sin(phi)};
    float along = bodyPoint.z - rearZ;
    return {axle.x + right.x * bodyPoint.x + forward.x * along, bodyPoint.y,
            axle.z + right.z * bodyPoint.x + forward.z * along};
}

std::vector<Vec3> GuidePath::Sweep(Vec3 bodyPoint, float wheelbase, float steerAngle, float distance,
                                   int count) {
    std::vector<Vec3> points;
    // At least two points, because the step below divides by count - 1.
    if (count < 2) count = 2;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        points.push_back(PointAfter(bodyPoint, wheelbase, steerAngle,
                                    distance * static_cast<float>(i) / static_cast<float>(count - 1)));
    return points;
}

}  // namespace lw
