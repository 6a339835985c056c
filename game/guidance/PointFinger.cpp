/*
 * Starts a single endless tween, chosen by the object's name: a vertical move or an image fill.
 */
#include "game/guidance/PointFinger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/guidance/HintMotion.h"

namespace lw {

void PointFinger::Start() {
    Tween* tween = nullptr;
    if (gameObject().name.find("Finger") != std::string::npos) {
        tween = HintMotion::LocalMoveY(gameObject(), moveY, time);
    } else if (auto* image = gameObject().GetComponent<Image>()) {
        tween = Tweens::Fill(*image, 1, time);
    }
    // The tween is null when the object is neither a finger nor has an image.
    if (tween) tween->SetEase(ease)->SetLoops(-1, LoopType::Restart);
}

}  // namespace lw
