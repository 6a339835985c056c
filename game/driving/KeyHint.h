#pragma once
// The one-line key hint of the first drive: shown when a level starts for the first time on this install
// ("KeyHintShown" absent), for `seconds` of real time, then hidden for good. The line is in the active
// language, and names the gamepad's buttons when the player chose the gamepad ("DesktopControls" 2).
#include "engine/core/Component.h"

namespace lw {

class GameObject;
class Text;

class KeyHint : public Component {
  public:
    GameObject* hint = nullptr;
    // The line itself, given the active language's "keyHint" text at the start.
    Text* text = nullptr;
    float seconds = 8;

    void Start() override;
    void Update() override;

  private:
    float left_ = 0;
};

}  // namespace lw
