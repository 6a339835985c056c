#pragma once
// Puts the follow camera behind the spawned car at once when the scene starts, instead of flying in from
// where the scene placed it.
#include "engine/core/Component.h"

namespace lw {

class FollowCameraStart : public Component {
  public:
    void Start() override;
};

}  // namespace lw
