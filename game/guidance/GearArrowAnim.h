#pragma once
// The arrow that points at the gear selector, swinging sideways to `moveX` and back forever. Hidden in free
// mode (where it never moves) and, once started, in a test drive. In level 1 an arrow whose name does not
// contain "Pointer" is drawn 1.3 times larger.
#include "engine/core/Component.h"
#include "engine/core/Ease.h"

namespace lw {

class GearArrowAnim : public Component {
  public:
    static constexpr float kFirstLevelScale = 1.3f;
    float moveX = 10;
    float time = 1;
    EaseCurve ease = Ease::InOutQuad;

    void Start() override;
};

}  // namespace lw
