#pragma once
// The autopilot's driver: for the area offered now it plans a path from where the car stands, follows it
// run by run (stopping and changing gear at every change of direction), stops in the area with the gear in
// the middle and holds the car there until the next area is offered. It plans again when the car strays
// from the path or stops making progress, and gives up after a few tries.
//
// Works in the level's own frame, on the car's rear-axle pose and signed speed; knows nothing of the scene.
#include <memory>
#include <string>

#include "content/LevelFormat.h"
#include "tools/autopilot/HybridAStar.h"
#include "tools/autopilot/PathFollower.h"

namespace lw {

struct AutopilotCar {
    double length = 4.5, width = 1.8, wheelbase = 2.7;
    double steerLock = 0.6;  // radians at full steering
    double steerRate = 4;    // steering travel per second (2 is lock to lock)
};

// Pedals 0..1, steering -1 (left) .. 1 (right), the gear selector (1 drive, 0.5 neutral, 0 reverse).
struct AutopilotControls {
    float gas = 0, brake = 1, steer = 0, gear = 1;
};

class AutopilotDriver {
  public:
    static constexpr float kDrive = 1.0f, kNeutral = 0.5f, kReverse = 0.0f;
    // Tries per area (the first plan and the plans after straying) before giving up.
    static constexpr int kMaxTries = 5;

    // `searchLimit`: the planner's expansions per try.
    AutopilotDriver(const LevelData& level, bool edgesBlock, const AutopilotCar& car,
                    int searchLimit = planner::PlannerParams{}.maxExpansions);
    ~AutopilotDriver();

    // One physics step. `t`: seconds; `area`: the index of the area offered now, -1 while none is.
    AutopilotControls Step(double t, int area, const planner::Pose& rear, double speed);

    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    int area() const { return area_; }
    int tries() const { return tries_; }
    // Metres of path planned so far, over all areas and tries.
    double planned() const { return planned_; }
    // The farthest the rear axle has been from the path while following it, metres.
    double worstOffset() const { return worstOffset_; }
    // Whether the car stands in the area waiting for the count.
    bool parked() const { return phase_ == Phase::Park; }

  private:
    enum class Phase { Idle, Ready, Drive, Park };

    AutopilotControls Decide(double t, int area, const planner::Pose& rear, double speed);
    AutopilotControls Coarse(const AutopilotControls& want);
    bool Plan(const planner::Pose& from, double t);
    void StartRun();
    float SteerInput(const autopilot::FollowCommand& cmd) const;
    void Replan(const planner::Pose& from, double t, const std::string& why);
    AutopilotControls Pedals(const autopilot::FollowCommand& cmd, double speed, double dt);

    const LevelData& level_;
    AutopilotCar car_;
    int searchLimit_;
    std::unique_ptr<planner::ObstacleWorld> world_;
    std::unique_ptr<autopilot::PathFollower> follower_;
    Phase phase_ = Phase::Idle;
    int area_ = -1;
    int tries_ = 0;
    float gear_ = kDrive;
    double readyUntil_ = -1;
    double lastMove_ = 0;
    double parkedAt_ = 0;
    double planned_ = 0;
    double lastStep_ = 0;
    double boost_ = 0;
    double worstOffset_ = 0;
    AutopilotControls held_;
    std::string failure_;
};

}  // namespace lw
