#pragma once
// A button of an outcome screen that starts a replay watch: "watch replay" on the completed screen plays
// the run just finished; "watch how" on the game-over screen plays the level's demonstration from
// <demos>/parking-<n>.lwreplay or <demos>/fun-<n>.lwreplay, and is hidden when that file is missing or
// refused (a refused file is logged once). A watch starts once: a second tap, in the same frame or later,
// and a tap while the scene is already being left do nothing.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/replay/Replay.h"

namespace lw {

class ReplayWatchButton : public Component {
  public:
    enum class Source { LastRun, Demo };
    Source source = Source::LastRun;
    // The folder of the demonstrations (Demo).
    std::string demosFolder;
    // The level being played (read when the button is first shown).
    std::function<int()> level;
    // Whether the scene is already being left, and the scene change (with its loading screen) to start.
    std::function<bool()> leaving;
    std::function<void(int)> changeScene;

    void Start() override;
    // The button's action.
    void Watch();

    // The demonstration's file for `level` of `scene` ("" when the scene keeps none).
    std::string DemoPath(int scene, int level) const;

  private:
    // Reads the demonstration once; true when it can be played.
    bool LoadDemo();
    Replay demo_;
    bool demoTried_ = false;
    bool demoLoaded_ = false;
};

}  // namespace lw
