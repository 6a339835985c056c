#pragma once
// The "NEW!" badge of fun mode, blinking until the mode is bought. Fun mode counts as bought once its key
// "FunModeUnlocked" exists, whatever its value, as the mode selection reads it.
#include "engine/core/Component.h"

namespace lw {

class NowAvailable : public Component {
  public:
    static constexpr float kBlinkSeconds = 0.8f;
    void Start() override;
};

}  // namespace lw
