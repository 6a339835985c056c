/*
 * Maps a pointer position along the slider to a value, and the value back to anchors for the fill
 * and the handle. Pointer input passes through the normalized form to Set(), which clamps, ignores
 * an unchanged value and redraws before it notifies. A drag counts only after a press that found
 * the slider interactable.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace lw {

float Slider::Clamped(float v) const {
    // minValue may be the larger of the two; the clamp needs them sorted, while the normalized
    // form still runs from minValue to maxValue.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    float next = Clamped(v);
    if (next == value) return;
    value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero.
    if (maxValue == minValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * Clamp01(n));
}

void Slider::UpdateVisuals() {
    int axis = AxisOf(direction);
    bool reversed = Reversed(direction);
    float n = normalizedValue();
    if (fillRect) {
        // A reversed fill grows from the far end: 0.3 covers 0.7 to 1.
        At(fillRect->anchorMin, axis) = reversed ? 1 - n : 0;
        At(fillRect->anchorMax, axis) = reversed ? 1 : n;
    }
    if (handleRect) {
        float at = reversed ? 1 - n : n;
        At(handleRect->anchorMin, axis) = at;
        At(handleRect->anchorMax, axis) = at;
    }
}

void Slider::SetFromPointer(Vec2 p) {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->WorldRect();
    int axis = AxisOf(direction);
    float length = axis == 0 ? r.width : r.height;
    // A rectangle without length cannot give a position, so the value stays as it is.
    if (length <= 0) return;
    float t = (At(p, axis) - At(r.min(), axis)) / length;
    SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (isPointerDown() && IsInteractable()) SetFromPointer(e.position);
}

}  // namespace lw
