#pragma once
// Placement of a UI element inside its parent's rectangle, on the canvas (origin bottom-left, y up): the
// 1920x1080 reference, wider or taller to match the screen's shape (CanvasScaler). The platform scales
// the canvas to the window.
//
// A UI element's position is its RectTransform's; the object's Transform contributes its local scale
// (about the pivot, inherited by children) and nothing else.
#include "engine/core/CanvasPlacement.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

// The reference canvas; the canvas in use is CanvasScaler::size().
constexpr float kCanvasWidth = 1920.0f;
constexpr float kCanvasHeight = 1080.0f;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: bottom-left corner
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

// The laid-out state of one element: its rectangle size in its own units, its pivot, where the pivot
// lies on the canvas and the accumulated scale from its own units to canvas pixels.
struct RectFrame {
    Vec2 size{kCanvasWidth, kCanvasHeight};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 origin{kCanvasWidth * 0.5f, kCanvasHeight * 0.5f};
    Vec2 scale{1, 1};

    // The whole canvas in use (what a root canvas fills).
    static RectFrame Root();
    // The element's rectangle on the canvas.
    Rect ToRect() const;
    // Canvas point of a point given relative to the pivot in the element's own units.
    Vec2 ToCanvas(Vec2 local) const { return {origin.x + scale.x * local.x, origin.y + scale.y * local.y}; }
};

class RectTransform : public Component, public CanvasPlacement {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};  // pivot relative to the anchor reference point
    Vec2 sizeDelta{100, 100};     // size minus the span between the anchors

    // The rectangle on the canvas, from the parents' RectTransforms (a root canvas fills it).
    Rect WorldRect() const;
    // Size of the own rectangle in own units (before scale).
    Vec2 rectSize() const { return Frame().size; }
    RectFrame Frame() const;
    // Layout within a parent that has already been laid out (for walks down the tree).
    RectFrame FrameIn(const RectFrame& parent) const;

    // Pivot relative to the parent's pivot, in the parent's units.
    Vec2 localPosition() const override;
    void SetLocalPosition(Vec2 local) override;
    // Pivot on the canvas.
    Vec2 position() const override;
    void SetPosition(Vec2 canvasPoint) override;
    Vec2 anchored() const override { return anchoredPosition; }
    void SetAnchored(Vec2 a) override { anchoredPosition = a; }

    // Anchors on the parent's corners with no margin: the element covers its parent.
    void FillParent();
    // Fixed size at a point anchor (anchorMin = anchorMax = anchor).
    void Place(Vec2 anchor, Vec2 anchored, Vec2 size);

    // The nearest ancestor's RectTransform, or null at a root (a root canvas or the top of the tree).
    RectTransform* parentRect() const;
    // True for the RectTransform of a root canvas (it fills the canvas).
    bool isCanvasRoot() const;

  private:
    Vec2 AnchorReference(const RectFrame& parent) const;
};

}  // namespace lw
