#pragma once
// A pointer arrow of the main menu bobbing up and down: 0.15 s after set-up (on the real clock) its anchored
// Y position swings to `moveY` and back, forever.
#include "engine/core/Component.h"
#include "engine/core/Ease.h"

namespace lw {

class Arrow_MainMenu : public Component {
  public:
    static constexpr float kDelaySeconds = 0.15f;
    float moveY = 10;
    float time = 1;
    EaseCurve ease = Ease::InOutQuad;

    void Start() override;
};

}  // namespace lw
