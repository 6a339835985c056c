#pragma once
// A UI root: everything below it is drawn and hit-tested on the reference canvas. A canvas with no canvas
// above it fills the whole reference canvas; canvases are drawn in order of sortingOrder (higher on top),
// and within a canvas later siblings are drawn over earlier ones. A disabled canvas draws nothing and
// takes no touches.
#include "engine/core/Component.h"

namespace lw {

class GameObject;

class Canvas : public Component {
  public:
    int sortingOrder = 0;
    // A nested canvas uses its own sortingOrder only when this is set (otherwise it draws with its parent).
    bool overrideSorting = false;

    // No canvas on any ancestor.
    bool isRootCanvas() const;

    // The nearest canvas on the object or its ancestors (enabled or not), or null.
    static Canvas* Of(const GameObject& object);
    // The drawing order key of an object: the sortingOrder of the canvas that decides it.
    static int SortingOrderOf(const GameObject& object);
    // Every canvas on the object and its ancestors is enabled (and there is at least one).
    static bool IsShownBy(const GameObject& object);
};

}  // namespace lw
