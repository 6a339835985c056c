#pragma once
// The chime of a parking that counts: its cue plays each time the level controller counts one more.
#include "engine/core/Component.h"

namespace lw {

class LevelController;
class SoundCue;

class ParkingChime : public Component {
  public:
    LevelController* levelController = nullptr;
    SoundCue* cue = nullptr;

    void Start() override;
    void Update() override;

  private:
    int seen_ = 0;
};

}  // namespace lw
