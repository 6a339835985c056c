#pragma once
// The "more reward" button of a completed screen: it appears 0.8 s after the screen (on the real clock) and
// then pulses between its size and 1.1 times it. Without a network it appears but cannot be pressed and
// stays still, since the reward comes from a video.
#include "engine/core/Component.h"
#include "engine/core/Ease.h"

namespace lw {

class MoreRewardAnim : public Component {
  public:
    static constexpr float kShowDelaySeconds = 0.8f;
    static constexpr float kPulseScale = 1.1f;
    float time = 0.75f;
    EaseCurve ease = Ease::InOutQuad;

    void Start() override;
};

}  // namespace lw
