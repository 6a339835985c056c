/*
 * Runs a chain of timed steps in which each one schedules the next: a delay, the typed welcome, a
 * second delay, the typed reset line, then the blinking arrow and a last delay that hides the
 * whole tutorial. Start alone checks the level, the mode and replay watching, so the later steps
 * rely on it. Without one of the two texts the chain stops there, and the closing step is not
 * scheduled.
 */
#include "game/guidance/Tutorial_FunMode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/localisation/LanguageManager.h"
#include "game/replay/ReplayWatch.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
template <class T>
GameObject* ObjectOf(T* c) {
    // Lets a missing component pass through as null, which Show ignores.
    return c ? &c->gameObject() : nullptr;
}
}  // namespace

void Tutorial_FunMode::Start() {
    if (SavedKeys::SelectedFunLevel.Get() != 1 || SavedKeys::DriftModeSelected.Get() != 0 ||
        ReplayWatch::Watching()) {
        Show(tutorial, false);
        return;
    }
    Show(tutorial, true);
    Show(ObjectOf(resetButtonText), false);
    Tweens::DelayedCall(
        *this, kIntroDelaySeconds,
        [this] {
            if (!introText) return;
            Tweens::TypeText(*introText, LanguageManager::Current().introTutorial, kIntroTypingSeconds, true)
                ->SetEase(Ease::Linear)
                ->OnComplete([this] {
                    Tweens::DelayedCall(
                        *this, kResetDelaySeconds, [this] { TypeResetLine(); }, true);
                });
        },
        true);
}

void Tutorial_FunMode::TypeResetLine() {
    Show(ObjectOf(resetButtonText), true);
    // The arrow and the button image stay hidden until the line is fully typed; PointAtReset then
    // shows them.
    Show(ObjectOf(arrow), false);
    Show(ObjectOf(resetButton), false);
    if (!resetButtonText) return;
    Tweens::TypeText(*resetButtonText, LanguageManager::Current().resetButtonTutorial, kResetTypingSeconds,
                     true)
        ->SetEase(Ease::Linear)
        ->OnComplete([this] { PointAtReset(); });
}

void Tutorial_FunMode::PointAtReset() {
    Show(ObjectOf(arrow), true);
    Show(ObjectOf(resetButton), true);
    if (arrow)
        Tweens::Fade(*arrow, 0, kArrowFadeSeconds)->SetEase(Ease::InOutQuad)->SetLoops(-1, LoopType::Yoyo);
    // Hiding the tutorial object is what ends the display, as the arrow's fade loops without end.
    Tweens::DelayedCall(
        *this, kCloseDelaySeconds, [this] { Show(tutorial, false); }, true);
}

}  // namespace lw
