#pragma once
// A 2-D placement that stands in for an object's transform position: a UI element placed on the canvas
// (engine/ui's RectTransform implements it). The core's transform tweens move an object through its
// placement when it has one, without knowing the UI.
#include "engine/core/Math.h"

namespace lw {

class CanvasPlacement {
  public:
    virtual ~CanvasPlacement() = default;
    // On the reference canvas.
    virtual Vec2 position() const = 0;
    virtual void SetPosition(Vec2 canvasPoint) = 0;
    // Relative to the parent's pivot.
    virtual Vec2 localPosition() const = 0;
    virtual void SetLocalPosition(Vec2 local) = 0;
    // Relative to the anchor reference point.
    virtual Vec2 anchored() const = 0;
    virtual void SetAnchored(Vec2 anchored) = 0;
};

}  // namespace lw
