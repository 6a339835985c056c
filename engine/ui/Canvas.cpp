/*
 * Answers which canvas governs an object by walking from it up through its parents.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"

namespace lw {

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

int Canvas::SortingOrderOf(const GameObject& object) {
    Canvas* last = nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) {
            // The nearest overriding canvas decides; without one, `last` ends as the topmost
            // canvas. A plain canvas of order 5 under a root of order 1 gives 1, and 5 once it
            // overrides.
            if (c->overrideSorting) return c->sortingOrder;
            last = c;
        }
    return last ? last->sortingOrder : 0;
}

bool Canvas::IsShownBy(const GameObject& object) {
    bool any = false;
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) {
            // One disabled canvas hides the object, whatever the others say.
            if (!c->enabled()) return false;
            any = true;
        }
    return any;
}

}  // namespace lw
