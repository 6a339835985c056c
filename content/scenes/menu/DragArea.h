#pragma once
// A patch of the screen that reports the pointer entering and leaving it and dragging over it (the
// garage's turntable area). Its object needs a picture to be hit by the pointer.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace lw {

class DragArea : public Component, public PointerHandler {
  public:
    UiEvent<> onEnter, onExit, onDrag;

    void OnPointerEnter(const PointerEventData&) override { onEnter.Invoke(); }
    void OnPointerExit(const PointerEventData&) override { onExit.Invoke(); }
    void OnDrag(const PointerEventData&) override { onDrag.Invoke(); }
};

}  // namespace lw
