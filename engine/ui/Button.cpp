/*
 * Runs a button's actions, at most once per opening when it is marked so.
 */
#include "engine/ui/Button.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace lw {

void Button::Click() {
    if (oncePerOpening) {
        if (spent_) return;
        // Set before the actions run, so a Click made from inside one of them already finds the
        // button spent.
        spent_ = true;
    }
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) Click();
}

void Button::OnEnable() {
    spent_ = false;
}

void Button::RearmUnder(GameObject& panel) {
    std::vector<Button*> buttons;
    panel.GetComponentsInChildren<Button>(buttons, true);
    for (Button* b : buttons) b->Rearm();
}

}  // namespace lw
