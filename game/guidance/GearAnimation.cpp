/*
 * Starts one looping colour tween on the target graphic of the Selectable beside it, and does
 * nothing when either is absent.
 */
#include "game/guidance/GearAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"

namespace lw {

void GearAnimation::Start() {
    auto* control = gameObject().GetComponent<Selectable>();
    Graphic* graphic = control ? control->targetGraphic : nullptr;
    if (!graphic) return;
    Tweens::ColorTo(*graphic, highlightedColor, duration)->SetLoops(kLoops, LoopType::Yoyo);
}

}  // namespace lw
