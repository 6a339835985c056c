#pragma once
// Plays a replay: in the replay's scene, each physics step of the player car gets the recorded driving
// input in place of the player's (the gear selector follows the recorded gear, so the level sees what it
// saw). After the last step the player logs whether the car ended where the recording did and asks the
// game to quit; until then nothing the player does moves the car.
#include <string>

#include "engine/core/Engine.h"
#include "game/replay/Replay.h"
#include "vehicle/DriveInputTap.h"

namespace lw {

class ReplayPlayer final : public FrameService, public DriveInputTap {
  public:
    // `quitAtEnd`: ask the game to quit once the recorded run is over (a --replay run); otherwise the scene
    // stays with the car held still.
    ReplayPlayer(Replay replay, bool quitAtEnd);
    ~ReplayPlayer() override;

    void OnFrame(Engine& engine) override;
    void OnPlayerInput(CarController& car, DriveInput& input) override;

    bool finished() const { return finished_; }
    bool matched() const { return matched_; }
    size_t played() const { return played_; }

    // The log line at the end: the car's final pose printed bit-exactly, and whether it is the recorded one.
    static std::string Describe(const ReplayPose& pose);
    static ReplayPose PoseOf(const CarController& car);
    // Writes the saved values the recorded run started with (level, car, crash limit, rewards, balance) into
    // the saved data in use, so the level plays as it did.
    static void SeedSave(const Replay& replay);
    // The saved values a run can change, as "key=value" in a fixed order: every fixed key that is present
    // and the open flags of the levels after `level` and `funLevel`.
    static std::string SavedValues(int level, int funLevel);

  private:
    Replay replay_;
    bool quitAtEnd_;
    size_t played_ = 0;
    bool finished_ = false;
    bool matched_ = false;
};

}  // namespace lw
