#include "tools/autopilot/AutopilotDriver.h"

#include <algorithm>
#include <cmath>

#include "tools/autopilot/LevelPlanning.h"

namespace lw {

using autopilot::FollowCommand;
using planner::Pose;

namespace {

// The car strays from the path: this far off it, or turned this far from it.
constexpr double kMaxCrossTrack = 0.7;
constexpr double kMaxHeadingError = 0.6;
// Seconds without moving, while not standing on purpose, that count as stuck.
constexpr double kStuckSeconds = 4.0;
// Seconds standing in the area without the parking counting (it may wait out the lock after the last one).
constexpr double kCountSeconds = 8.0;
// Below this the car counts as standing still, m/s.
constexpr double kStill = 0.03;
// Seconds the brake is held at the start of a run (besides the time the wheels take to turn).
constexpr double kShiftSeconds = 0.25;
// The controls move in coarse steps and only when the wish has moved on by more than the slack, so a
// recorded run repeats its input for many steps at a time and its file stays small.
constexpr float kSteerSteps = 16, kSteerSlack = 0.09f;
constexpr float kPedalSteps = 10, kPedalSlack = 0.07f;
// The extra gas for a held-up car: added per second, and the most.
constexpr double kBoostRate = 0.25;
constexpr double kMaxBoost = 0.6;
// What the planner is asked for, in turn until a path is found: a roomy path on curves the car can follow
// well first, tighter ones where that finds none. The steering is degrees short of full lock (the real car
// turns wider than the geometry says, most of all backing up).
struct PlanTry {
    double steerMargin;
    double clearance;
};
constexpr PlanTry kTries[] = {{7, 0.35}, {7, 0.2}, {3, 0.12}, {1.5, 0.04}};

}  // namespace

AutopilotDriver::AutopilotDriver(const LevelData& level, bool edgesBlock, const AutopilotCar& car,
                                 int searchLimit)
    : level_(level), car_(car), searchLimit_(searchLimit) {
    world_ = planner::BuildWorld(level, edgesBlock);
}

AutopilotDriver::~AutopilotDriver() = default;

bool AutopilotDriver::Plan(const Pose& from, double t) {
    const LevelArea& a = level_.areas[static_cast<size_t>(area_)];
    planner::ParkGoal goal{planner::AreaBox(a)};
    double hx = level_.groundSizeX * 0.5, hz = level_.groundSizeZ * 0.5;
    for (const PlanTry& k : kTries) {
        planner::CarModel model{car_.length, car_.width, car_.wheelbase,
                                car_.steerLock * 180.0 / planner::kPi - k.steerMargin};
        planner::PlannerParams params;
        params.clearance = k.clearance;
        params.maxExpansions = searchLimit_;
        planner::HybridAStar search(*world_, model, -hx, -hz, hx, hz, params);
        if (!search.Free(from)) continue;
        planner::PlanResult r = search.Plan(from, goal);
        if (!r.found) continue;
        std::vector<autopilot::PathRun> runs = autopilot::SplitPath(r.poses, 1.0 / model.MinRadius());
        follower_ =
            std::make_unique<autopilot::PathFollower>(std::move(runs), car_.wheelbase, car_.steerLock);
        planned_ += r.length;
        parkedAt_ = t;
        if (follower_->done())
            phase_ = Phase::Park;
        else
            StartRun();
        lastMove_ = t;
        return true;
    }
    return false;
}

void AutopilotDriver::Replan(const Pose& from, double t, const std::string& why) {
    if (++tries_ >= kMaxTries) {
        failure_ = why + ", " + std::to_string(tries_) + " tries";
        return;
    }
    if (!Plan(from, t)) failure_ = why + ", and no way into the area from there";
}

void AutopilotDriver::StartRun() {
    phase_ = Phase::Ready;
    readyUntil_ = -1;
}

float AutopilotDriver::SteerInput(const FollowCommand& cmd) const {
    return static_cast<float>(std::clamp(-cmd.steerAngle / car_.steerLock, -1.0, 1.0));
}

AutopilotControls AutopilotDriver::Pedals(const FollowCommand& cmd, double speed, double dt) {
    AutopilotControls c;
    c.gear = gear_;
    c.steer = SteerInput(cmd);
    if (cmd.stop) {
        c.brake = 1;
        boost_ = 0;
        return c;
    }
    double v = speed * cmd.dir;
    double error = cmd.targetSpeed - v;
    c.brake = 0;
    // Held up (a kerb under a wheel, a slope): more gas the longer the car stays well below its speed.
    if (v < cmd.targetSpeed * 0.5)
        boost_ = std::min(kMaxBoost, boost_ + kBoostRate * dt);
    else if (v > cmd.targetSpeed * 0.8)
        boost_ = 0;
    if (error > 0) {
        c.gas = static_cast<float>(std::clamp(0.3 * error + boost_, 0.0, 0.8));
    } else if (error < -0.15) {
        c.brake = static_cast<float>(std::clamp(-0.35 * (error + 0.1), 0.0, 1.0));
    }
    return c;
}

AutopilotControls AutopilotDriver::Step(double t, int area, const Pose& rear, double speed) {
    return Coarse(Decide(t, area, rear, speed));
}

AutopilotControls AutopilotDriver::Coarse(const AutopilotControls& want) {
    auto level = [](float v, float steps) { return std::round(v * steps) / steps; };
    AutopilotControls& out = held_;
    out.gear = want.gear;
    if (std::fabs(want.steer - out.steer) > kSteerSlack) out.steer = level(want.steer, kSteerSteps);
    if (std::fabs(want.gas - out.gas) > kPedalSlack || (want.gas == 0) != (out.gas == 0))
        out.gas = level(want.gas, kPedalSteps);
    if (want.brake >= 1 || std::fabs(want.brake - out.brake) > kPedalSlack ||
        (want.brake == 0) != (out.brake == 0))
        out.brake = want.brake >= 1 ? 1.0f : level(want.brake, kPedalSteps);
    return out;
}

AutopilotControls AutopilotDriver::Decide(double t, int area, const Pose& rear, double speed) {
    AutopilotControls hold;
    hold.gear = gear_;
    hold.steer = held_.steer;
    double last = lastStep_;
    lastStep_ = t;
    if (failed()) return hold;
    if (area < 0 || area >= static_cast<int>(level_.areas.size())) return hold;
    if (area != area_) {
        area_ = area;
        tries_ = 0;
        if (!Plan(rear, t)) {
            failure_ = "no way into the area from there";
            return hold;
        }
    }
    if (std::fabs(speed) > 0.1) lastMove_ = t;

    switch (phase_) {
        case Phase::Idle:
            return hold;
        case Phase::Park:
            gear_ = kNeutral;
            hold.gear = gear_;
            if (t - parkedAt_ > kCountSeconds)
                Replan(rear, t, "stood in the area but the parking did not count");
            return hold;
        case Phase::Ready: {
            // Standing at the start of a run: the gear it needs, the wheels turned the way it starts.
            FollowCommand first = follower_->Step(rear, 0.0);
            gear_ = first.dir > 0 ? kDrive : kReverse;
            hold.gear = gear_;
            hold.steer = SteerInput(first);
            if (readyUntil_ < 0)
                readyUntil_ = t + kShiftSeconds + std::fabs(hold.steer - held_.steer) / car_.steerRate;
            if (t < readyUntil_ || std::fabs(speed) > kStill) return hold;
            phase_ = Phase::Drive;
            lastMove_ = t;
            break;
        }
        case Phase::Drive:
            break;
    }

    FollowCommand cmd = follower_->Step(rear, speed);
    if (!follower_->atRunEnd()) worstOffset_ = std::max(worstOffset_, follower_->crossTrack());
    if (follower_->crossTrack() > kMaxCrossTrack || std::fabs(follower_->headingError()) > kMaxHeadingError) {
        Replan(rear, t, "strayed from the path");
        return hold;
    }
    if (!follower_->atRunEnd() && t - lastMove_ > kStuckSeconds) {
        Replan(rear, t, "stopped making progress");
        return hold;
    }
    if (follower_->atRunEnd() && std::fabs(speed) < kStill) {
        follower_->NextRun();
        lastMove_ = t;
        if (follower_->done()) {
            phase_ = Phase::Park;
            parkedAt_ = t;
            gear_ = kNeutral;
            hold.gear = gear_;
        } else {
            StartRun();
        }
        return hold;
    }
    return Pedals(cmd, speed, t - last);
}

}  // namespace lw
