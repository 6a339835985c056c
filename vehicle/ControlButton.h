#pragma once
// An on-screen pedal or button of the driving controls (gas, brake, handbrake, left, right). Its `input`
// is what the car reads: an all-or-nothing button is 1 while pressed, a gradual pedal rises while held
// and falls back when let go. Hidden or switched off, it is released.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace lw {

class ControlButton : public Component, public PointerHandler {
  public:
    bool gradual = false;
    float riseRate = 1.5f;  // gradual: input per second while held
    float fallRate = 4.0f;  // gradual: input per second once let go
    float input = 0;        // 0..1, read by the controls (and by the brake lights)

    bool pressed() const { return pressed_; }
    void SetPressed(bool on) { pressed_ = on; }
    void Press() { pressed_ = true; }
    void Release() { pressed_ = false; }

    void OnPointerDown(const PointerEventData& /*e*/) override { Press(); }
    void OnPointerUp(const PointerEventData& /*e*/) override { Release(); }
    void Update() override;
    void OnDisable() override;

  private:
    bool pressed_ = false;
};

}  // namespace lw
