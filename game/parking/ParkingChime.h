#pragma once
// The chime of a parking that counts: its cue plays each time the level controller counts one more, or, in
// fun mode, when the fun-mode controller reports its level's parking completed.
#include "engine/core/Component.h"

namespace lw {

class FunModeController;
class LevelController;
class SoundCue;

class ParkingChime : public Component {
  public:
    LevelController* levelController = nullptr;
    FunModeController* funMode = nullptr;
    SoundCue* cue = nullptr;

    void Start() override;
    void Update() override;

  private:
    int seen_ = 0;
    bool funCompleted_ = false;
};

}  // namespace lw
