#pragma once
// The open lot of free driving and test drives: shown only when the scene plays one of them.
#include "engine/core/Component.h"

namespace lw {

class FreeDriveArea : public Component {
  public:
    void Awake() override;
};

}  // namespace lw
