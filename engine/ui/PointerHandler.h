#pragma once
// What a component implements to take pointer input from the event system (on-screen wheel, pedals,
// buttons). The event system sends every event of one press to the first component implementing this at
// or above the object that was touched.
#include "engine/core/Math.h"

namespace lw {

struct PointerEventData {
    int pointerId = -1;  // -1 the mouse, 0.. touches, kVirtualPointer for taps made by code
    Vec2 position;       // reference-canvas pixels
    Vec2 delta;          // movement since the last event of this pointer
    Vec2 pressPosition;  // where the press began

    static constexpr int kVirtualPointer = -2;
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& /*e*/) {}
    virtual void OnPointerUp(const PointerEventData& /*e*/) {}
    // Down and up on the same handler.
    virtual void OnPointerClick(const PointerEventData& /*e*/) {}
    // The pointer moved while pressed on this handler (wherever it is now).
    virtual void OnDrag(const PointerEventData& /*e*/) {}
    virtual void OnPointerEnter(const PointerEventData& /*e*/) {}
    virtual void OnPointerExit(const PointerEventData& /*e*/) {}
};

}  // namespace lw
