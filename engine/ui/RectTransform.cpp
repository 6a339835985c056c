/*
 * Lays out UI rectangles by climbing to a root and working back down: Frame() recurses through
 * parentRect(), and FrameIn() applies anchors, size and scale at each level. No result is kept
 * here, so a query repeats the climb and sees the current fields of the ancestors. The position
 * setters run the same arithmetic backwards and store only anchoredPosition, so their result
 * depends on the parent's layout at the moment of the call.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace lw {

RectFrame RectFrame::Root() {
    RectFrame f;
    f.size = CanvasScaler::size();
    f.origin = f.size * 0.5f;
    return f;
}

Rect RectFrame::ToRect() const {
    Vec2 a = ToCanvas({-pivot.x * size.x, -pivot.y * size.y});
    Vec2 b = ToCanvas({(1 - pivot.x) * size.x, (1 - pivot.y) * size.y});
    // A negative scale swaps the two corners, so they are sorted to keep width and height from
    // going negative.
    float x0 = std::fmin(a.x, b.x), x1 = std::fmax(a.x, b.x);
    float y0 = std::fmin(a.y, b.y), y1 = std::fmax(a.y, b.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

RectTransform* RectTransform::parentRect() const {
    if (isCanvasRoot()) return nullptr;
    // Ancestors without a RectTransform are skipped, and their local scale with them.
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (RectTransform* rt = p->GetComponent<RectTransform>()) return rt;
    return nullptr;
}

bool RectTransform::isCanvasRoot() const {
    Canvas* c = gameObject().GetComponent<Canvas>();
    return c && c->isRootCanvas();
}

Vec2 RectTransform::AnchorReference(const RectFrame& parent) const {
    // Pivot position at anchoredPosition 0, relative to the parent's pivot, in the parent's units.
    Vec2 span{parent.size.x * (anchorMax.x - anchorMin.x), parent.size.y * (anchorMax.y - anchorMin.y)};
    // With a parent 200 wide, both pivots 0.5 and anchors 0 to 1: -100 + 0 + 200 * 0.5 = 0, which
    // is the parent's pivot.
    return {-parent.pivot.x * parent.size.x + parent.size.x * anchorMin.x + span.x * pivot.x,
            -parent.pivot.y * parent.size.y + parent.size.y * anchorMin.y + span.y * pivot.y};
}

RectFrame RectTransform::FrameIn(const RectFrame& parent) const {
    RectFrame f;
    Vec2 span{parent.size.x * (anchorMax.x - anchorMin.x), parent.size.y * (anchorMax.y - anchorMin.y)};
    // Anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give 180; with both anchors at one
    // point the span is 0 and sizeDelta is the size itself.
    f.size = span + sizeDelta;
    f.pivot = pivot;
    // Uses the parent's scale only, so the element's own scale grows it about its pivot without
    // moving the pivot.
    f.origin = parent.ToCanvas(AnchorReference(parent) + anchoredPosition);
    const Vec3& s = transform().localScale;
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    return f;
}

RectFrame RectTransform::Frame() const {
    if (isCanvasRoot()) return RectFrame::Root();
    RectTransform* p = parentRect();
    return FrameIn(p ? p->Frame() : RectFrame::Root());
}

Rect RectTransform::WorldRect() const {
    return Frame().ToRect();
}

Vec2 RectTransform::localPosition() const {
    if (isCanvasRoot()) return anchoredPosition;
    RectTransform* p = parentRect();
    return AnchorReference(p ? p->Frame() : RectFrame::Root()) + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec2 local) {
    if (isCanvasRoot()) {
        anchoredPosition = local;
        return;
    }
    RectTransform* p = parentRect();
    anchoredPosition = local - AnchorReference(p ? p->Frame() : RectFrame::Root());
}

Vec2 RectTransform::position() const {
    return Frame().origin;
}

void RectTransform::SetPosition(Vec2 canvasPoint) {
    // A root's frame ignores anchoredPosition, so there is nothing to move.
    if (isCanvasRoot()) return;
    RectTransform* p = parentRect();
    RectFrame pf = p ? p->Frame() : RectFrame::Root();
    // The inverse of the parent's ToCanvas(). An axis scaled to 0 has no inverse and falls back to
    // the parent's pivot.
    Vec2 local{pf.scale.x != 0 ? (canvasPoint.x - pf.origin.x) / pf.scale.x : 0,
               pf.scale.y != 0 ? (canvasPoint.y - pf.origin.y) / pf.scale.y : 0};
    SetLocalPosition(local);
}

void RectTransform::FillParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

void RectTransform::Place(Vec2 anchor, Vec2 anchored, Vec2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = anchored;
    sizeDelta = size;
}

}  // namespace lw
