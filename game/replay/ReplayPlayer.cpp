/*
 * Feeds a recorded drive to the player car and judges the result. OnPlayerInput takes one recorded
 * step per call and advances played_; OnFrame waits until that cursor reaches the end, then
 * compares the car's pose with the recorded one and reports once. Both do nothing outside the
 * replay's scene, so steps taken elsewhere do not use up the recording.
 */
#include "game/replay/ReplayPlayer.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarController.h"
#include "vehicle/DrivingControls.h"

namespace lw {

ReplayPlayer::ReplayPlayer(Replay replay, bool quitAtEnd)
    : replay_(std::move(replay)), quitAtEnd_(quitAtEnd) {
    DriveInputTap::Install(this);
}

ReplayPlayer::~ReplayPlayer() {
    DriveInputTap::Remove(this);
}

// Prefers the physics body's pose and falls back to the object's transform when there is no body.
// The recorder uses this same function, so the comparison at the end sets like against like.
ReplayPose ReplayPlayer::PoseOf(const CarController& car) {
    ReplayPose pose;
    const GameObject& object = car.gameObject();
    const Rigidbody* body = object.GetComponent<Rigidbody>();
    Vec3 p = body ? body->position() : object.transform.position();
    Quat q = body ? body->rotation() : object.transform.rotation();
    pose.position[0] = p.x;
    pose.position[1] = p.y;
    pose.position[2] = p.z;
    pose.rotation[0] = q.x;
    pose.rotation[1] = q.y;
    pose.rotation[2] = q.z;
    pose.rotation[3] = q.w;
    return pose;
}

void ReplayPlayer::SeedSave(const Replay& replay) {
    SavedKeys::SelectedLevel.Set(replay.level);
    SavedKeys::SelectedFunLevel.Set(replay.funLevel);
    SavedKeys::SelectedCar.Set(replay.car);
    SavedKeys::MaxCrashes.Set(replay.maxCrashes);
    SavedKeys::Money.Set(replay.money);
    // The reward keys are per level, so only the replayed levels' rewards are overwritten; those
    // of other levels stay as they are.
    SavedKeys::LevelCost(replay.level).Set(replay.levelReward);
    SavedKeys::FunLevelReward(replay.funLevel).Set(replay.funReward);
}

std::string ReplayPlayer::Describe(const ReplayPose& pose) {
    char text[256];
    // Nine significant digits are enough to tell any two different floats apart: 0.1f prints as
    // 0.100000001.
    std::snprintf(text, sizeof text, "car at %.9g %.9g %.9g rotation %.9g %.9g %.9g %.9g", pose.position[0],
                  pose.position[1], pose.position[2], pose.rotation[0], pose.rotation[1], pose.rotation[2],
                  pose.rotation[3]);
    return text;
}

std::string ReplayPlayer::SavedValues(int level, int funLevel) {
    std::string text;
    auto add = [&text](std::string_view name, PrefsType type) {
        // An absent key is left out instead of printed as its default, so a value never stored can
        // be told from a stored zero.
        if (!IntKey(name, 0).Has()) return;
        text += text.empty() ? "" : ", ";
        text += name;
        text += '=';
        if (type == PrefsType::Int) {
            text += std::to_string(IntKey(name, 0).Get());
        } else if (type == PrefsType::Float) {
            char number[32];
            std::snprintf(number, sizeof number, "%.9g", FloatKey(name, 0).Get());
            text += number;
        } else {
            text += '"' + StringKey(name, "").Get() + '"';
        }
    };
    for (const SavedKeyInfo& key : SavedKeys::Fixed()) add(key.name, key.type);
    add(SavedKeys::LevelOpen(level + 1).name(), PrefsType::Int);
    add(SavedKeys::FunModeLevel(funLevel + 1).name(), PrefsType::Int);
    return text;
}

void ReplayPlayer::OnPlayerInput(CarController&, DriveInput& input) {
    Engine* engine = Engine::Current();
    if (!engine || engine->sceneIndex() != replay_.scene) return;
    if (played_ < replay_.steps.size()) {
        input = replay_.steps[played_++];
    } else {
        // Past the end the car gets no gas and full brake. The last recorded gear is kept so that
        // the selector does not jump; 0.5 stands in when the recording has no steps.
        input = DriveInput{0, 1, 0, 0, replay_.steps.empty() ? 0.5f : replay_.steps.back().gear};
    }
    if (DrivingControls* controls = DrivingControls::Instance(); controls && controls->gearSelector)
        *controls->gearSelector = input.gear;
}

void ReplayPlayer::OnFrame(Engine& engine) {
    // A replay without steps passes this test on the first frame in its scene.
    if (finished_ || played_ < replay_.steps.size() || engine.sceneIndex() != replay_.scene) return;
    finished_ = true;
    // With no active player car the result counts as a mismatch and the log shows the default
    // pose.
    CarController* car = CarController::ActivePlayer();
    ReplayPose pose = car ? PoseOf(*car) : ReplayPose{};
    // The comparison is exact, with no tolerance: a difference in the last bit of one coordinate
    // is a mismatch.
    matched_ = car && pose == replay_.end;
    Log::Info("Replay played: " + std::to_string(played_) + " steps, " + Describe(pose));
    if (matched_)
        Log::Info("Replay: the run matches the recording");
    else
        Log::Warning("Replay: the run differs from the recording, which ended with the " +
                     Describe(replay_.end));
    Log::Info("Replay saved values: " + SavedValues(replay_.level, replay_.funLevel));
    if (quitAtEnd_) engine.app.Quit();
}

}  // namespace lw
