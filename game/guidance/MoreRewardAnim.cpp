/*
 * Hides its object at once, then lets a delayed callback show it again and choose, from the
 * network state at that moment, between an endless pulse and a disabled button.
 */
#include "game/guidance/MoreRewardAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"

namespace lw {

void MoreRewardAnim::Start() {
    gameObject().SetActive(false);
    // This callback is what reactivates the object, so its timer has to run while the object is
    // inactive.
    Tweens::DelayedCall(*this, kShowDelaySeconds, [this] {
        gameObject().SetActive(true);
        if (engine().app.internetReachability != NetworkReachability::NotReachable) {
            Tweens::Scale(gameObject().transform, kPulseScale, time)
                ->SetEase(ease)
                ->SetLoops(-1, LoopType::Yoyo);
        } else {
            if (auto* button = gameObject().GetComponent<Button>()) button->interactable = false;
            Tweens::Pause(gameObject());
        }
    });
}

}  // namespace lw
