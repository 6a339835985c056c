#pragma once
// Records every run of a level: from the first physics step of the player car in a level scene until that
// scene is left or the game ends, the car's driving input per step, then writes it as the replay file.
// It also keeps the car's pose at every step, and when the level is won offers the run so far to the ghost
// keeper as the level's best run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/replay/Replay.h"
#include "vehicle/DriveInputTap.h"

namespace lw {

class ReplayRecorder final : public FrameService, public DriveInputTap {
  public:
    // The file the last run is kept in, in the data dir beside the save.
    static constexpr const char* kFileName = "last-run.lwreplay";

    // `recordsScene`: whether runs in the scene of this index are recorded.
    ReplayRecorder(std::string path, std::string gameVersion, uint64_t seed, float frameStep,
                   std::function<bool(int)> recordsScene);
    ~ReplayRecorder() override;

    // The live recorder (the last one made that still exists), or null.
    static ReplayRecorder* Live();

    // Whether the level of the current scene has been won (set by the app; unset: never).
    std::function<bool()> levelWon;

    void OnFrame(Engine& engine) override;
    void OnPlayerInput(CarController& car, DriveInput& input) override;
    // Ends the run being recorded (if any) and writes it. Called by the app before the engine shuts down.
    void Finish();

    const std::string& path() const { return path_; }
    bool recording() const { return recording_; }
    // The run being recorded, or null while none is.
    const Replay* run() const { return recording_ ? &replay_ : nullptr; }
    // Physics steps of the player car recorded in the engine's current scene so far (0 while none are).
    size_t StepsInScene(const Engine& engine) const;

  private:
    void Start(Engine& engine);
    void OfferGhost();

    std::string path_;
    std::string gameVersion_;
    uint64_t seed_;
    float frameStep_;
    std::function<bool(int)> recordsScene_;
    bool recording_ = false;
    long sceneLoad_ = -1;  // the scene load the run belongs to
    Replay replay_;
    std::vector<ReplayPose> poses_;  // the car at the start of each recorded step
    bool won_ = false;
    float physicsStep_ = 1.0f / 60.0f;
};

}  // namespace lw
