#pragma once
// A push button: its click actions run when a press and release land on it while it is interactable.
//
// A button that confirms a payment or collects a reward is marked `oncePerOpening`: its first click spends
// it, and until its panel opens again (the button comes back into the hierarchy, or Rearm()) it is not
// interactable and further clicks, in the same frame or later, do nothing. Whatever the timing of the
// player's taps, such a button acts once per opening of its panel.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace lw {

class GameObject;

class Button : public Selectable {
  public:
    UiEvent<> onClick;
    bool oncePerOpening = false;

    // Runs the click actions (no checks: callers that act for the player check CanBeTapped first). A spent
    // once-per-opening button runs nothing.
    void Click();
    void OnTap() override { Click(); }
    void OnPointerClick(const PointerEventData& e) override;
    void OnEnable() override;

    // Clicked since its panel last opened (once-per-opening buttons only).
    bool spent() const { return spent_; }
    // Makes a spent button usable again: its panel opened again while it was still on screen, or what it
    // started ended without effect (a video that paid nothing).
    void Rearm() { spent_ = false; }
    // Rearms every once-per-opening button under `panel` (the panel included).
    static void RearmUnder(GameObject& panel);

  protected:
    bool Usable() const override { return !spent_; }

  private:
    bool spent_ = false;
};

}  // namespace lw
