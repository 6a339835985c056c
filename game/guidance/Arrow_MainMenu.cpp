/*
 * Schedules the bobbing tween; moveY, time and ease are read when the delay ends, so changes made
 * before then still count.
 */
#include "game/guidance/Arrow_MainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "game/guidance/HintMotion.h"

namespace lw {

void Arrow_MainMenu::Start() {
    Tweens::DelayedCall(*this, kDelaySeconds, [this] {
        HintMotion::LocalMoveY(gameObject(), moveY, time)->SetEase(ease)->SetLoops(-1, LoopType::Yoyo);
    });
}

}  // namespace lw
