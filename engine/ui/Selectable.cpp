/*
 * Keeps the pointer flags of a control and derives its tint from them and from whether it can be
 * used. Interactability is worked out again on each call, so a control switched off during a press
 * shows the disabled tint at once, while its press flag stays set until pointer up or OnDisable().
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace lw {

bool Selectable::IsInteractable() const {
    return interactable && Usable() && CanvasGroup::InteractableAt(gameObject());
}

bool Selectable::CanBeTapped() const {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    if (!CanvasGroup::BlocksRaycastsAt(gameObject())) return false;
    return !Canvas::Of(gameObject()) || Canvas::IsShownBy(gameObject());
}

Color Selectable::CurrentTint() const {
    // The order is the priority: disabled hides pressed, and pressed hides highlighted.
    if (!IsInteractable()) return colors.disabledColor;
    if (pointerDown_) return colors.pressedColor;
    if (pointerInside_) return colors.highlightedColor;
    return colors.normalColor;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) pointerDown_ = true;
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
}

}  // namespace lw
