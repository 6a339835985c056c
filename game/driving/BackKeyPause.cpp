/*
 * Turns a back press into at most one button click, trying the tagged page button first, then
 * resume, then pause.
 */
#include "game/driving/BackKeyPause.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace lw {

void BackKeyPause::Update() {
    if (!engine().input.BackKeyDown()) return;
    if (loadingScreen && loadingScreen->activeInHierarchy()) return;
    if (GameObject* back = engine().FindWithTag("BackButton")) {
        // A tagged button that cannot be tapped falls through to resume or pause instead of
        // swallowing the key.
        if (auto* button = back->GetComponent<Button>(); button && button->CanBeTapped()) {
            button->Click();
            return;
        }
    }
    if (resumeButton && resumeButton->CanBeTapped()) {
        resumeButton->Click();
    } else if (pauseButton && pauseButton->CanBeTapped()) {
        pauseButton->Click();
    }
}

}  // namespace lw
