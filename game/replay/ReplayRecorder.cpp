#include "game/replay/ReplayRecorder.h"

#include "engine/core/Log.h"
#include "game/replay/ReplayPlayer.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarController.h"

namespace lw {

ReplayRecorder::ReplayRecorder(std::string path, std::string gameVersion, uint64_t seed, float frameStep,
                               std::function<bool(int)> recordsScene)
    : path_(std::move(path)),
      gameVersion_(std::move(gameVersion)),
      seed_(seed),
      frameStep_(frameStep),
      recordsScene_(std::move(recordsScene)) {
    DriveInputTap::Install(this);
}

ReplayRecorder::~ReplayRecorder() {
    DriveInputTap::Remove(this);
}

void ReplayRecorder::Start(Engine& engine) {
    replay_ = Replay{};
    replay_.gameVersion = gameVersion_;
    replay_.scene = engine.sceneIndex();
    replay_.level = SavedKeys::SelectedLevel.Get();
    replay_.funLevel = SavedKeys::SelectedFunLevel.Get();
    replay_.car = SavedKeys::SelectedCar.Get();
    replay_.maxCrashes = SavedKeys::MaxCrashes.Get();
    replay_.money = SavedKeys::Money.Get();
    replay_.levelReward = SavedKeys::LevelCost(replay_.level).Get();
    replay_.funReward = SavedKeys::FunLevelReward(replay_.funLevel).Get();
    replay_.seed = seed_;
    replay_.frameStep = frameStep_;
    sceneLoad_ = engine.sceneLoadCount();
    recording_ = true;
}

void ReplayRecorder::OnPlayerInput(CarController& car, DriveInput& input) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    if (recording_ && engine->sceneLoadCount() != sceneLoad_) Finish();
    if (!recording_) {
        if (engine->sceneLoadCount() == sceneLoad_ || !recordsScene_(engine->sceneIndex())) return;
        Start(*engine);
    }
    replay_.steps.push_back(input);
    replay_.end = ReplayPlayer::PoseOf(car);
}

void ReplayRecorder::OnFrame(Engine& engine) {
    if (!recording_) return;
    if (engine.sceneLoadCount() != sceneLoad_) {
        Finish();
        return;
    }
    // After the frame's physics: the pose the last recorded step left the car in.
    if (CarController* car = CarController::ActivePlayer()) replay_.end = ReplayPlayer::PoseOf(*car);
    replay_.seconds = engine.time.timeSinceLevelLoad;
}

void ReplayRecorder::Finish() {
    if (!recording_) return;
    recording_ = false;
    if (replay_.steps.empty()) return;
    std::string error;
    if (replay_.WriteFile(path_, error))
        Log::Info("Replay recorded: " + std::to_string(replay_.steps.size()) + " steps, " +
                  ReplayPlayer::Describe(replay_.end));
    else
        Log::Warning("Replay not recorded: " + error);
}

}  // namespace lw
