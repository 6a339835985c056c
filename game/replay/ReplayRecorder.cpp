/*
 * Builds a replay step by step while the player drives. The first player step in an accepted scene
 * starts a run, and each step then adds one input and one pose, so replay_.steps and poses_ stay
 * the same length. The engine's scene load count tells runs apart, so reloading the same level
 * begins a new run. A changed count or an outside call to Finish closes the run and writes it.
 */
#include "game/replay/ReplayRecorder.h"

#include "engine/core/Log.h"
#include "game/replay/GhostKeeper.h"
#include "game/replay/ReplayPlayer.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarController.h"

namespace lw {

namespace {
ReplayRecorder*& LiveSlot() {
    static ReplayRecorder* recorder = nullptr;
    return recorder;
}
}  // namespace

ReplayRecorder* ReplayRecorder::Live() {
    return LiveSlot();
}

ReplayRecorder::ReplayRecorder(std::string path, std::string gameVersion, uint64_t seed, float frameStep,
                               std::function<bool(int)> recordsScene)
    : path_(std::move(path)),
      gameVersion_(std::move(gameVersion)),
      seed_(seed),
      frameStep_(frameStep),
      recordsScene_(std::move(recordsScene)) {
    DriveInputTap::Install(this);
    LiveSlot() = this;
}

ReplayRecorder::~ReplayRecorder() {
    DriveInputTap::Remove(this);
    // The check keeps the end of an older recorder from clearing the slot of a newer one.
    if (LiveSlot() == this) LiveSlot() = nullptr;
}

size_t ReplayRecorder::StepsInScene(const Engine& engine) const {
    // After a scene change the old run stays in replay_ until the next callback closes it;
    // comparing load counts keeps its steps from being counted for the new scene.
    return recording_ && engine.sceneLoadCount() == sceneLoad_ ? replay_.steps.size() : 0;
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
    poses_.clear();
    won_ = false;
    // The physics step is kept apart from frameStep_: the ghost's times use this one, while the
    // replay stores the other.
    physicsStep_ = engine.time.fixedDeltaTime;
    recording_ = true;
}

void ReplayRecorder::OnPlayerInput(CarController& car, DriveInput& input) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    // The old run must be written first, because Start clears the replay and poses that both runs
    // share.
    if (recording_ && engine->sceneLoadCount() != sceneLoad_) Finish();
    if (!recording_) {
        // sceneLoad_ outlives Finish, so if a run is closed during load 5, later steps in load 5
        // do not start a second run that would overwrite the file.
        if (engine->sceneLoadCount() == sceneLoad_ || !recordsScene_(engine->sceneIndex())) return;
        Start(*engine);
    }
    // The pose is taken before this step's input is recorded, so pose i is where the car stood
    // when input i was given.
    poses_.push_back(ReplayPlayer::PoseOf(car));
    replay_.steps.push_back(input);
    replay_.end = poses_.back();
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
    // won_ limits the offer to once per run, even if levelWon stays true. Recording goes on after
    // the win, so the replay can be longer than the ghost.
    if (!won_ && levelWon && levelWon()) {
        won_ = true;
        OfferGhost();
    }
}

void ReplayRecorder::OfferGhost() {
    GhostKeeper* keeper = GhostKeeper::Live();
    if (!keeper || replay_.steps.empty()) return;
    GhostRun run;
    run.scene = replay_.scene;
    run.level = replay_.scene == GhostKeeper::kHarbourScene ? replay_.funLevel : replay_.level;
    // A level without a name keeps no ghost, so the poses are not copied for it.
    if (GhostKeeper::LevelName(run.scene, run.level).empty()) return;
    run.car = replay_.car;
    run.frameStep = physicsStep_;
    // Driving time: the physics steps the car took (a pause takes none).
    run.seconds = static_cast<double>(replay_.steps.size()) * physicsStep_;
    // One pose per step start plus the latest one: 600 steps at 60 a second give 601 poses and a
    // time of 10 seconds.
    run.poses = poses_;
    run.poses.push_back(replay_.end);
    keeper->Offer(run);
}

void ReplayRecorder::Finish() {
    if (!recording_) return;
    // Cleared before writing, so a second call returns at once, and a failed write is logged but
    // not tried again.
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
