/*
 * Turns pointer positions on the track into a value, and the value into anchors for the handle. A
 * press stores in grabOffset_ how far the pointer is from the handle's start, and DragTo()
 * subtracts it for that press and the drags after it, so the offset has to be set first. Changes
 * made through the methods here end in Set(), which snaps the value, ignores an unchanged one and
 * redraws before it notifies.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace lw {

namespace {

struct Track {
    float start = 0, length = 0;
};
Track TrackOf(const Scrollbar& s, ScrollbarDirection d) {
    auto* rt = s.gameObject().GetComponent<RectTransform>();
    if (!rt) return {};
    Rect r = rt->WorldRect();
    return AxisOf(d) == 0 ? Track{r.x, r.width} : Track{r.y, r.height};
}
}  // namespace

float Scrollbar::Clamped(float v) const {
    v = Clamp01(v);
    if (numberOfSteps > 1) {
        // Both ends count as steps, so 5 steps leave 4 gaps: 0.3 * 4 = 1.2 rounds to 1 and gives
        // 0.25.
        float steps = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    float next = Clamped(v);
    if (next == value) return;
    value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect) return;
    int axis = AxisOf(direction);
    float s = Clamp01(size);
    // The handle's start moves only over the part of the track its size leaves free: size 0.2 and
    // value 0.5 put it from 0.4 to 0.6.
    float lo = Clamp01(value) * (1 - s);
    if (Reversed(direction)) lo = 1 - s - lo;
    At(handleRect->anchorMin, axis) = lo;
    At(handleRect->anchorMax, axis) = lo + s;
}

float Scrollbar::HandleStart(float v) const {
    Track t = TrackOf(*this, direction);
    float s = Clamp01(size);
    float along = Clamp01(v) * (1 - s);
    if (Reversed(direction)) along = 1 - s - along;
    return t.start + along * t.length;
}

void Scrollbar::DragTo(Vec2 p) {
    Track t = TrackOf(*this, direction);
    float free = t.length * (1 - Clamp01(size));
    // A handle as long as the track, or a track of length 0 when there is no RectTransform, has no
    // room to move and would divide by zero.
    if (free <= 0) return;
    float along = (At(p, AxisOf(direction)) - grabOffset_ - t.start) / free;
    SetValue(Reversed(direction) ? 1 - along : along);
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    Track t = TrackOf(*this, direction);
    float handleLength = t.length * Clamp01(size);
    float pos = At(e.position, AxisOf(direction));
    float start = HandleStart(value);
    if (pos >= start && pos <= start + handleLength) {
        grabOffset_ = pos - start;  // on the handle: keep the grab point under the pointer
        return;
    }
    grabOffset_ = handleLength * 0.5f;
    DragTo(e.position);
}

void Scrollbar::OnDrag(const PointerEventData& e) {
    if (isPointerDown() && IsInteractable()) DragTo(e.position);
}

}  // namespace lw
