#pragma once
// The gear selector's hint pop-up: shown in the first three levels (and in free mode and test drives, whose
// level numbers are below 4), hidden from level 4 on.
#include "engine/core/Component.h"

namespace lw {

class GearPopUp : public Component {
  public:
    static constexpr int kLastLevelShown = 3;
    void Start() override;
};

}  // namespace lw
