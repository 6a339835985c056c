#pragma once
// The "+" icon beside the gold balance: 0.05 s after set-up it takes the place just right of a three-, four-
// or five-digit balance (below 1000, up to 9999, from 10000 on), once.
#include "engine/core/Component.h"

namespace lw {

class PlusIconPointer : public Component {
  public:
    static constexpr float kDelaySeconds = 0.05f;
    float threeDecimalPosition = -6.7f;
    float fourDecimalPosition = 19.6f;
    float fiveDecimalPosition = 35.6f;
    float yPosition = -3.5f;

    void Start() override;
    // The icon's X for a balance.
    float PositionFor(int gold) const;
};

}  // namespace lw
