#pragma once
// The on-screen steering wheel: dragging a finger around its centre turns it, up to
// maximumSteeringAngle either way for full steering; let go, it turns back to the centre.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace lw {

class SteeringWheel : public Component, public PointerHandler {
  public:
    float maximumSteeringAngle = 200;  // degrees of wheel turn for full steering
    float releaseSpeed = 400;          // degrees per second back to the centre
    Vec2 center{260, 220};             // canvas pixels; the object's RectTransform centre when it has one

    float angle() const { return angle_; }  // degrees, clockwise (steering right) positive
    float steer() const;                    // -1..1
    bool held() const { return held_; }
    // Turns the picture (not the input) to show steering from keys or a gamepad, -1..1; the finger wins.
    void ShowSteer(float steer) { shown_ = steer; }
    float shownSteer() const { return shown_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

  private:
    Vec2 Center() const;
    bool held_ = false;
    Vec2 last_;
    float angle_ = 0;
    float shown_ = 0;
};

}  // namespace lw
