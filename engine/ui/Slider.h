#pragma once
// A slider: a value between minValue and maxValue, set by code or by pressing and dragging along it.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDirection.h"
#include "engine/ui/UiEvent.h"

namespace lw {

class RectTransform;

using SliderDirection = UiDirection;

class Slider : public Selectable {
  public:
    // Write through SetValue to clamp and notify; a direct write is drawn but tells nobody.
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Optional parts: the fill is stretched and the handle placed along the direction to show the value.
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    UiEvent<float> onValueChanged;

    // Clamps (and rounds for whole numbers); notifies when the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 between minValue and maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    // Places the fill and the handle for the current value.
    void UpdateVisuals();

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void LateUpdate() override { UpdateVisuals(); }

  private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(Vec2 canvasPoint);
};

}  // namespace lw
