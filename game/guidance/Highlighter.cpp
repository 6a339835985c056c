/*
 * Starts a single looping fade on the canvas group beside it, and nothing if there is none.
 */
#include "game/guidance/Highlighter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace lw {

void Highlighter::Start() {
    auto* group = gameObject().GetComponent<CanvasGroup>();
    if (!group) return;
    Tweens::Fade(*group, 0, kSeconds)->SetLoops(kLoops, LoopType::Yoyo)->SetUpdate(true);
}

}  // namespace lw
