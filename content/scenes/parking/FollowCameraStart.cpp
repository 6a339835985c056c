#include "content/scenes/parking/FollowCameraStart.h"

#include "engine/core/GameObject.h"
#include "vehicle/CarCamera.h"

namespace lw {

void FollowCameraStart::Start() {
    // The car was shown by the level controller's first-frame step, which runs before this one.
    if (auto* follow = gameObject().GetComponent<CarCamera>(); follow && follow->target()) follow->Snap();
}

}  // namespace lw
