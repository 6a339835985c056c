#include "engine/ui/Button.h"

namespace lw {

void Button::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) Click();
}

}  // namespace lw
