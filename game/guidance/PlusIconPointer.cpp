/*
 * Moves its object once, shortly after start, to an X picked by the size of the saved gold
 * balance.
 */
#include "game/guidance/PlusIconPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "game/guidance/HintMotion.h"
#include "game/shell/SavedKeys.h"

namespace lw {

float PlusIconPointer::PositionFor(int gold) const {
    if (gold < 1000) return threeDecimalPosition;
    if (gold < 10000) return fourDecimalPosition;
    return fiveDecimalPosition;
}

void PlusIconPointer::Start() {
    // The balance is read when the delay ends, so a change during it still counts.
    Tweens::DelayedCall(*this, kDelaySeconds, [this] {
        HintMotion::SetLocalPosition(gameObject(), {PositionFor(SavedKeys::Gold.Get()), yPosition, 0});
    });
}

}  // namespace lw
