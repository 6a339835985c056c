/*
 * Drives a car through a level by replacing the player's drive input, then logs one verdict on the
 * run. Prepare stores the chosen car and level and returns the scene to load. Each OnPlayerInput
 * call puts the car's pose into the level's frame, asks the AutopilotDriver for controls and
 * checks whether the run is over. Once there is a verdict the car is held on the brake and OnFrame
 * asks the app to quit, while GameEnded supplies the verdict if the game stops first.
 */
#include "tools/autopilot/Autopilot.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarController.h"
#include "vehicle/DrivingControls.h"

namespace lw {

namespace {

// Game seconds a level may take before the autopilot gives up on it.
constexpr double kGiveUpSeconds = 300.0;
// Seconds the run goes on after the win, so its recording shows the completed screen opening.
constexpr double kAfterWinSeconds = 1.5;
// Timed levels must be finished with at least this share of their time left.
constexpr double kMinTimeLeftShare = 0.2;
// The crash allowance the menu gives every level.
constexpr int kMenuCrashAllowance = 3;
// The scenes of the parking levels and of the harbour's fun levels.
constexpr int kParkingScene = 2;
constexpr int kWaterfrontScene = 3;

struct CarPose {
    planner::Pose centre;
    float height = 0;
};

// The car's pose in the level's frame: its centre (midway between the axles) and heading.
CarPose PoseInLevel(const CarController& car, const GameObject& frame) {
    const GameObject& object = car.gameObject();
    const Rigidbody* body = object.GetComponent<Rigidbody>();
    Vec3 p = body ? body->position() : object.transform.position();
    Quat q = body ? body->rotation() : object.transform.rotation();
    Vec3 local = frame.transform.InverseTransformPoint(p);
    // A point one unit ahead goes through the same transform, so the heading is an angle in the
    // level's x-z plane, with the level's z as the planner's y. A car facing along the level's z
    // gets pi/2.
    Vec3 ahead = frame.transform.InverseTransformPoint(p + q.Rotate({0, 0, 1}));
    CarPose pose;
    pose.centre = {local.x, local.z, std::atan2(ahead.z - local.z, ahead.x - local.x)};
    // Height stays in world space, unlike the centre; the fall check compares it with -1.
    pose.height = p.y;
    return pose;
}

std::string Number(double v, const char* format = "%.2f") {
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

}  // namespace

Autopilot::Autopilot(AutopilotTarget target, std::unique_ptr<AutopilotCourse> course)
    : target_(target), course_(std::move(course)) {
    // The current tap has to be read before Install, or next_ would point at this object and
    // OnPlayerInput would call itself without end.
    next_ = DriveInputTap::Current();
    DriveInputTap::Install(this);
}

Autopilot::~Autopilot() {
    // Puts the earlier tap back only while this one is still current, so a tap installed later
    // stays in place.
    if (DriveInputTap::Current() == this) DriveInputTap::Install(next_);
}

int Autopilot::Prepare(const AutopilotTarget& target, int car) {
    SavedKeys::SelectedCar.Set(car);
    SavedKeys::MaxCrashes.Set(kMenuCrashAllowance);
    if (target.fun) {
        SavedKeys::SelectedFunLevel.Set(target.level);
        SavedKeys::DriftModeSelected.Set(0);
        return kWaterfrontScene;
    }
    SavedKeys::SelectedLevel.Set(target.level);
    return kParkingScene;
}

std::string Autopilot::Where(const CarController& car) const {
    GameObject* frame = course_->frame();
    if (!frame) return "before the level was set up";
    return Where(PoseInLevel(car, *frame).centre);
}

std::string Autopilot::Where(const planner::Pose& centre) {
    // Turns the planner's angle, counted from x towards z, into degrees counted from z towards x.
    // The 720 keeps fmod's operand positive: an angle of pi gives 90 - 180 + 720 = 630, which
    // wraps to 270.
    double yaw = std::fmod(90.0 - centre.a * 180.0 / planner::kPi + 720.0, 360.0);
    return "the car at x " + Number(centre.x) + " z " + Number(centre.y) + " heading " + Number(yaw, "%.0f") +
           " deg";
}

void Autopilot::Finish(bool ok, const std::string& text) {
    // The first verdict stands; a later GameEnded cannot overwrite it.
    if (finished_) return;
    finished_ = true;
    succeeded_ = ok;
    result_ = target_.Name() + " with " + (carName_.empty() ? "the chosen car" : carName_) + ": " + text;
    if (ok)
        Log::Info(kLogPrefix + result_);
    else
        Log::Error(kLogPrefix + result_);
}

void Autopilot::OnPlayerInput(CarController& car, DriveInput& input) {
    Engine* engine = Engine::Current();
    GameObject* frame = course_->frame();
    if (engine && !finished_ && frame) {
        // A changed load count means a newly loaded scene, which gets its own driver and a clock
        // from zero.
        if (sceneLoad_ != engine->sceneLoadCount()) {
            sceneLoad_ = engine->sceneLoadCount();
            carName_ = car.gameObject().name;
            const CarTuning& t = car.tuning;
            driver_ = std::make_unique<AutopilotDriver>(
                course_->data(), course_->edgesBlock(),
                AutopilotCar{t.length, t.width, t.wheelbase, t.steerLock, t.steerRate});
            clock_ = 0;
        }
        // One fixed step per call, so the time limits count game time rather than wall time.
        clock_ += engine->time.fixedDeltaTime;
        CarPose pose = PoseInLevel(car, *frame);
        double half = car.tuning.wheelbase * 0.5;
        // The driver steers by the rear axle, half a wheelbase behind the centre: with a wheelbase
        // of 2.6, heading 0 and centre x 10, the rear is at x 8.7.
        planner::Pose rear{pose.centre.x - half * std::cos(pose.centre.a),
                           pose.centre.y - half * std::sin(pose.centre.a), pose.centre.a};
        AutopilotControls c;
        c.gear = AutopilotDriver::kNeutral;
        if (course_->won()) {
            // A negative wonAt_ means not won yet. Time left is caught on the first won call, so
            // the wait after the win does not eat into it.
            if (wonAt_ < 0) {
                wonAt_ = clock_;
                timeLeft_ = course_->timeLeft();
            }
        } else {
            c = driver_->Step(clock_, course_->area(), rear, car.forwardSpeed());
        }
        input = DriveInput{c.gas, c.brake, c.steer, 0, c.gear};

        int crashes = course_->crashes(car);
        if (crashes > 0 && crashPlace_.empty())
            crashPlace_ = "in area " + std::to_string(driver_->area() + 1) + ", " + Where(car);
        int areas = static_cast<int>(course_->data().areas.size());
        std::string area = "area " + std::to_string(driver_->area() + 1) + " of " + std::to_string(areas);
        started_ = true;
        // Kept for GameEnded, which has no car to ask.
        lastArea_ = driver_->area();
        lastPose_ = pose.centre;
        // Failures are tested before the win, so a car that falls during the wait after winning
        // still fails the run.
        if (driver_->failed()) {
            Finish(false, "stuck in " + area + ": " + driver_->failure() + "; " + Where(car));
        } else if (course_->lost()) {
            Finish(false, "the level was lost in " + area + "; " + Where(car));
        } else if (pose.height < -1.0f) {
            Finish(false, "the car fell off the ground in " + area + "; " + Where(car));
        } else if (clock_ > kGiveUpSeconds) {
            Finish(false,
                   "not done after " + Number(kGiveUpSeconds, "%.0f") + " s in " + area + "; " + Where(car));
        } else if (wonAt_ >= 0 && clock_ - wonAt_ >= kAfterWinSeconds) {
            std::string text = "parked " + std::to_string(areas) + " of " + std::to_string(areas) +
                               " areas in " + Number(wonAt_, "%.1f") + " s on " +
                               Number(driver_->planned(), "%.0f") + " m of path, " + std::to_string(crashes) +
                               (target_.fun ? " knocks" : " crashes") + ", at most " +
                               Number(driver_->worstOffset()) + " m off the path";
            const LevelData& level = course_->data();
            // A single crash fails the run, although the saved allowance is 3.
            bool ok = crashes == 0;
            if (level.hasTime && level.time > 0) {
                // With 120 s allowed, 30 s left is a share of 0.25 and passes; 20 s left is about
                // 0.17 and fails.
                double share = timeLeft_ / level.time;
                text += ", " + Number(share * 100.0, "%.0f") + " % of the " + std::to_string(level.time) +
                        " s left";
                if (share < kMinTimeLeftShare) {
                    ok = false;
                    text += " (too little)";
                }
            }
            if (crashes > 0) text += "; the first " + crashPlace_;
            Finish(ok, text);
        }
    }
    // Also reached in the call that set finished_, so braking starts at once, in the gear already
    // chosen.
    if (finished_ || !frame) input = DriveInput{0, 1, 0, 0, input.gear};
    if (DrivingControls* controls = DrivingControls::Instance(); controls && controls->gearSelector)
        *controls->gearSelector = input.gear;
    // The next tap sees the replaced input, not the player's.
    if (next_) next_->OnPlayerInput(car, input);
}

void Autopilot::GameEnded() {
    if (finished_) return;
    if (!started_) {
        Finish(false, "the game ended before the level was set up");
        return;
    }
    Finish(false, "the game ended before the level was done, in area " + std::to_string(lastArea_ + 1) +
                      " of " + std::to_string(course_->data().areas.size()) + "; " + Where(lastPose_));
}

void Autopilot::OnFrame(Engine& engine) {
    if (finished_ && !quitAsked_) {
        quitAsked_ = true;
        engine.app.Quit();
    }
}

}  // namespace lw
