#pragma once
// A push button: its click actions run when a press and release land on it while it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace lw {

class Button : public Selectable {
  public:
    UiEvent<> onClick;

    // Runs the click actions (no checks: callers that act for the player check CanBeTapped first).
    void Click() { onClick.Invoke(); }
    void OnTap() override { Click(); }
    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace lw
