/*
 * Combines the canvas groups that apply to an object, found by one shared upward walk that each
 * query steers through its callback's return value: true goes on, false ends it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace lw {

namespace {
// Calls f for each enabled group from the object upwards, honouring ignoreParentGroups.
template <class F>
void ForEachGroup(const GameObject& object, F&& f) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (auto& c : o->components()) {
            if (!c->IsAlive() || !c->enabled()) continue;
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
                if (!f(*g)) return;
                // Only flagged here, so other groups on the same object still count before the
                // walk ends.
                if (g->ignoreParentGroups) stop = true;
            }
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
    float a = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Two nested groups of 0.5 give 0.25; no group gives 1.
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        if (!g.interactable) ok = false;
        // The first non-interactable group settles the answer and ends the walk.
        return ok;
    });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts) ok = false;
        return ok;
    });
    return ok;
}

}  // namespace lw
