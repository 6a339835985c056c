#pragma once
// A scroll bar: a value 0..1 shown by a handle that covers `size` of the track. Pressing the handle drags
// it; pressing the track beside it moves the handle's middle to the press and drags from there.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDirection.h"
#include "engine/ui/UiEvent.h"

namespace lw {

class RectTransform;

using ScrollbarDirection = UiDirection;

class Scrollbar : public Selectable {
  public:
    // Write through SetValue to clamp and notify; a direct write is drawn but tells nobody.
    float value = 0;
    float size = 0.2f;      // 0..1: the handle's share of the track
    int numberOfSteps = 0;  // above 1: the value snaps to that many evenly spaced steps
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    RectTransform* handleRect = nullptr;  // placed along the track to show the value
    UiEvent<float> onValueChanged;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void UpdateVisuals();

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void LateUpdate() override { UpdateVisuals(); }

  private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    // Start of the handle along the track (canvas pixels) for a value.
    float HandleStart(float v) const;
    void DragTo(Vec2 canvasPoint);

    float grabOffset_ = 0;
};

}  // namespace lw
