#pragma once
// Where the 1920x1080 reference canvas lies in the window: one uniform scale, centred (the UI keeps its
// proportions on windows of another shape; the 3D view fills the whole window).
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace lw {

struct CanvasMapping {
    float scale = 1;
    float offsetX = 0, offsetY = 0;  // window pixels of the canvas's top-left corner

    static CanvasMapping For(int windowWidth, int windowHeight) {
        CanvasMapping m;
        float sx = windowWidth / kCanvasWidth, sy = windowHeight / kCanvasHeight;
        m.scale = sx < sy ? sx : sy;
        m.offsetX = (windowWidth - kCanvasWidth * m.scale) * 0.5f;
        m.offsetY = (windowHeight - kCanvasHeight * m.scale) * 0.5f;
        return m;
    }
    // Canvas (origin bottom-left, y up) to window pixels (origin top-left, y down).
    Vec2 ToWindow(Vec2 canvas) const {
        return {offsetX + canvas.x * scale, offsetY + (kCanvasHeight - canvas.y) * scale};
    }
    Vec2 ToCanvas(Vec2 window) const {
        return {(window.x - offsetX) / scale, kCanvasHeight - (window.y - offsetY) / scale};
    }
};

}  // namespace lw
