#pragma once
// Where the UI canvas lies in the window: one uniform scale, centred. Once the canvas has been sized for
// the window (CanvasScaler::SetScreen) it fills the window exactly; a canvas of another shape keeps its
// proportions with bars beside or above it (the 3D view always fills the whole window).
#include "engine/core/Math.h"
#include "engine/ui/CanvasScaler.h"

namespace lw {

struct CanvasMapping {
    float scale = 1;
    float offsetX = 0, offsetY = 0;  // window pixels of the canvas's top-left corner
    float canvasHeight = CanvasScaler::kReferenceHeight;

    // The canvas in use in a window of that size.
    static CanvasMapping For(int windowWidth, int windowHeight) {
        return For(windowWidth, windowHeight, CanvasScaler::size());
    }
    static CanvasMapping For(int windowWidth, int windowHeight, Vec2 canvas) {
        CanvasMapping m;
        float sx = windowWidth / canvas.x, sy = windowHeight / canvas.y;
        m.scale = sx < sy ? sx : sy;
        m.offsetX = (windowWidth - canvas.x * m.scale) * 0.5f;
        m.offsetY = (windowHeight - canvas.y * m.scale) * 0.5f;
        m.canvasHeight = canvas.y;
        return m;
    }
    // Canvas (origin bottom-left, y up) to window pixels (origin top-left, y down).
    Vec2 ToWindow(Vec2 canvas) const {
        return {offsetX + canvas.x * scale, offsetY + (canvasHeight - canvas.y) * scale};
    }
    Vec2 ToCanvas(Vec2 window) const {
        return {(window.x - offsetX) / scale, canvasHeight - (window.y - offsetY) / scale};
    }
};

}  // namespace lw
