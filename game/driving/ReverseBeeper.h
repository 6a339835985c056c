#pragma once
// The reverse beeper: its looping cue sounds while the player's car is in reverse and being driven (the
// driving controls shown, the game not paused), and stops as soon as it is not.
#include "engine/core/Component.h"

namespace lw {

class SoundCue;

class ReverseBeeper : public Component {
  public:
    SoundCue* cue = nullptr;

    void Update() override;
    void OnDisable() override;
};

}  // namespace lw
