#pragma once
// How well a car stands in its parking area: its sideways offset from the area's centre line and the angle
// between the car and the area's long axis (a car parked nose first or tail first is equally straight),
// turned into a score from 0 to 100, and a level's average score into one to three stars.
#include "engine/core/Math.h"

namespace lw {

// The designer's rating table. Up to the perfect figure a measure scores full marks, from the worst figure
// on it scores nothing, linearly in between; centring and straightness weigh half each.
struct AccuracyThresholds {
    float perfectOffset = 0.0f;  // metres
    float worstOffset = 0.0f;
    float perfectAngle = 0.0f;  // degrees
    float worstAngle = 0.0f;
    // Least average score for three and for two stars; below, one star.
    int threeStarScore = 0;
    int twoStarScore = 0;
};

struct ParkingPose {
    float offset = 0.0f;  // metres from the centre line, never negative
    float angle = 0.0f;   // degrees, 0..90
};

class ParkingAccuracy {
  public:
    // Positions and forward directions in world space; only the ground plane counts.
    static ParkingPose Measure(Vec3 carPosition, Vec3 carForward, Vec3 areaPosition, Vec3 areaForward);
    static int Score(ParkingPose pose, const AccuracyThresholds& t);
    static int Stars(float averageScore, const AccuracyThresholds& t);
};

}  // namespace lw
