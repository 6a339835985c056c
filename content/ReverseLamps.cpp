/*
 * Start looks up the CarController once; Update changes the material only when the gear and the
 * lamp disagree, and a missing controller counts as not reversing.
 */
#include "content/ReverseLamps.h"

#include "engine/core/GameObject.h"
#include "vehicle/CarController.h"

namespace lw {

void ReverseLamps::Start() {
    controller_ = gameObject().GetComponent<CarController>();
}

void ReverseLamps::Update() {
    if (!lamp) return;
    bool reversing = controller_ && controller_->gear() < 0;
    if (reversing == lamp->emission()) return;
    if (reversing)
        lamp->EnableKeyword("_EMISSION");
    else
        lamp->DisableKeyword("_EMISSION");
}

}  // namespace lw
