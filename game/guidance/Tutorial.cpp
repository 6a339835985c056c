#include "game/guidance/Tutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "game/replay/ReplayWatch.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {
// A watched replay of level 1 teaches nothing: the recorded run never presses the player's gas, so its
// hints would stay up for the whole watch.
bool InLevelOne() {
    return SavedKeys::SelectedLevel.Get() == 1 && !ReplayWatch::Watching();
}
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void Tutorial::Start() {
    if (InLevelOne()) {
        Step(0);
        return;
    }
    for (GameObject* p : popUps) Show(p, false);
}

void Tutorial::Step(int nextStepIndex) {
    if (!InLevelOne()) return;
    for (size_t i = 0; i < popUps.size(); ++i) Show(popUps[i], static_cast<int>(i) == nextStepIndex);
    if (nextStepIndex == 1) {
        Show(fingerPointer, true);
        Show(slider, true);
    }
    if (nextStepIndex == 0) Show(extraArrow, true);
}

void Tutorial::GasButton() {
    if (!InLevelOne() || _isDoneBefore) return;
    Tweens::DelayedCall(
        *this, kCloseDelaySeconds,
        [this] {
            for (GameObject* p : popUps) Show(p, false);
            Show(fingerPointer, false);
            Show(slider, false);
            _isDoneBefore = true;
        },
        true);
}

}  // namespace lw
