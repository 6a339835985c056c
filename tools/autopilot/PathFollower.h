#pragma once
// Follows a planned path with a real car: the path is cut into runs of one driving direction, each run is
// tracked by pure pursuit on the rear axle (forward or in reverse) under a speed profile that slows for
// tight curves and comes to a stop at the run's end, where the gear changes.
//
// Works in the planner's frame (poses of the rear-axle centre, angles in radians); knows nothing of the
// game. The caller turns the command into pedals, steering and gear.
#include <vector>

#include "tools/autopilot/PlannerGeometry.h"

namespace lw::autopilot {

struct PathPoint {
    double x = 0, y = 0, a = 0;
    double s = 0;          // metres from the start of the run
    double curvature = 0;  // heading change per metre of travel
    double speed = 0;      // the profile's speed here, m/s
};

// A run of one driving direction: +1 forward, -1 reverse.
struct PathRun {
    int dir = 1;
    std::vector<PathPoint> points;
    double length() const { return points.empty() ? 0.0 : points.back().s; }
};

struct FollowerParams {
    double cruiseSpeed = 3.2;         // m/s on straight stretches going forward
    double reverseSpeed = 2.0;        // m/s on straight stretches in reverse
    double turnSpeed = 1.6;           // m/s at full lock
    double minSpeed = 0.35;           // the slowest approach to a stop
    double deceleration = 1.1;        // m/s² planned for the stop at a run's end
    double lookahead = 1.1;           // metres ahead of the closest point, at rest
    double lookaheadPerSpeed = 0.45;  // more per m/s
    double stopTolerance = 0.03;      // metres short of the run's end that count as there
    double spacing = 0.1;             // the path is resampled to at most this spacing
    double minRunLength = 0.03;       // runs shorter than this are left out
};

// Cuts planner poses into runs of one direction, resampled, with curvature and speed profile.
std::vector<PathRun> SplitPath(const std::vector<planner::Pose>& poses, double maxCurvature,
                               const FollowerParams& params = {});

struct FollowCommand {
    int dir = 1;             // the gear the run needs
    double steerAngle = 0;   // front wheel angle, radians, positive turns the car left (toward +a)
    double targetSpeed = 0;  // m/s along the run, never negative
    bool stop = false;       // at the end of the run: brake to a standstill
};

class PathFollower {
  public:
    PathFollower(std::vector<PathRun> runs, double wheelbase, double maxSteer, FollowerParams params = {});

    // `rear`: the rear-axle pose; `speed`: the car's signed speed along its heading, m/s.
    FollowCommand Step(const planner::Pose& rear, double speed);
    // Moves on to the next run once the car has stopped at the end of this one.
    void NextRun();

    bool done() const { return run_ >= static_cast<int>(runs_.size()); }
    int run() const { return run_; }
    int runCount() const { return static_cast<int>(runs_.size()); }
    bool atRunEnd() const { return atEnd_; }
    // Distance from the rear axle to the closest point of the run, metres.
    double crossTrack() const { return crossTrack_; }
    // Heading error against the closest point, radians.
    double headingError() const { return headingError_; }
    // Metres left on the current run.
    double remaining() const { return remaining_; }

  private:
    std::vector<PathRun> runs_;
    double wheelbase_;
    double maxSteer_;
    FollowerParams p_;
    int run_ = 0;
    size_t closest_ = 0;
    bool atEnd_ = false;
    double crossTrack_ = 0, headingError_ = 0, remaining_ = 0;
};

}  // namespace lw::autopilot
