/*
 * Lets a hint animation treat UI elements and other objects alike: each function looks for a
 * RectTransform first and falls back to the object's transform.
 */
#include "game/guidance/HintMotion.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace lw::HintMotion {

void SetLocalPosition(GameObject& object, Vec3 position) {
    if (auto* rect = object.GetComponent<RectTransform>()) {
        // A UI element takes only x and y; the z given is dropped.
        rect->anchoredPosition = {position.x, position.y};
        return;
    }
    object.transform.localPosition = position;
}

// The tween is returned so that the caller can add easing and loops, as GearArrowAnim does.
Tween* LocalMoveX(GameObject& object, float x, float duration) {
    if (auto* rect = object.GetComponent<RectTransform>()) return Tweens::AnchorPosX(*rect, x, duration);
    return Tweens::LocalMoveX(object.transform, x, duration);
}

Tween* LocalMoveY(GameObject& object, float y, float duration) {
    if (auto* rect = object.GetComponent<RectTransform>()) return Tweens::AnchorPosY(*rect, y, duration);
    return Tweens::LocalMoveY(object.transform, y, duration);
}

}  // namespace lw::HintMotion
