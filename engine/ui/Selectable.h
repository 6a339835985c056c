#pragma once
// Base of the controls a player can use (buttons, sliders, scroll bars): the interactable flag, the
// graphic that shows its state, and the pointer state flags the renderer draws.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace lw {

class Graphic;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerHandler {
  public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // tinted by the renderer with `colors`
    ColorBlock colors;

    // The own flag, the control's own state (a spent once-per-opening button) and every canvas group
    // above.
    bool IsInteractable() const;
    // What a player's tap needs: active in the hierarchy and enabled, interactable, every canvas group
    // above interactable and blocking raycasts, and shown by an enabled canvas (when under one).
    bool CanBeTapped() const;
    // What a tap does once it has been allowed (a button clicks).
    virtual void OnTap() {}

    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    // The tint for the current state.
    Color CurrentTint() const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnDisable() override;

  protected:
    // False while the control's own state keeps it from acting (see Button).
    virtual bool Usable() const { return true; }

  private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace lw
