#pragma once
// Watching a replay inside the game: the run just finished (from the completed screen) or a level's
// demonstration (from the game-over screen) plays in its scene, on a save of its own in memory, so
// watching pays nothing and changes no saved value; then the game goes back to the main menu.
//
// A button asks for a watch and starts the scene change itself; the watch begins when that scene is built
// (the game's saved data is swapped for the watch's copy before anything of the scene reads it) and ends
// when any other scene is built (the player's saved data is back before that scene reads it). While it is
// on, the recorded input drives the car and nothing is recorded.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "game/replay/Replay.h"

namespace lw {

class DriveInputTap;
class ReplayPlayer;

class ReplayWatch final : public FrameService {
  public:
    // Real seconds the scene stays after the last recorded step, before the menu is loaded.
    static constexpr float kEndHoldSeconds = 2.0f;
    static constexpr int kMenuScene = 1;

    ReplayWatch();
    ~ReplayWatch() override;
    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;

    static ReplayWatch* Live();
    // A watch is on now.
    static bool Watching();

    // Asks for `replay` to be watched, `what` naming it in the log. True when the watch will begin with
    // the next build of the replay's scene, which the caller then loads at once; false (logged) while a
    // watch is already asked for or on, or for a replay without steps.
    bool Request(Replay replay, const std::string& what);
    bool requested() const { return pending_ != nullptr; }
    bool watching() const { return player_ != nullptr; }

    // To be called by the engine before it builds the scene of `index` (Engine::beforeSceneBuild).
    void BeforeSceneBuild(Engine& engine, int index);
    void OnFrame(Engine& engine) override;
    // Ends a watch at once (the game is ending): the player's saved data is in use again.
    void Stop();

  private:
    void Begin(Engine& engine);
    void End();

    std::unique_ptr<Replay> pending_;
    std::string what_;
    std::unique_ptr<ReplayPlayer> player_;
    DriveInputTap* previousTap_ = nullptr;
    long sceneLoad_ = -1;
    double endAt_ = -1;  // real time the menu is loaded at (negative: not yet due)
    bool leaving_ = false;
};

}  // namespace lw
