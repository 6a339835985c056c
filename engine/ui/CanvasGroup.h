#pragma once
// Opacity and touch settings for a whole subtree: alphas multiply down the hierarchy; a group that is not
// interactable makes every control below it non-interactable; one that does not block raycasts lets
// touches pass through everything below it. A disabled group has no effect.
#include "engine/core/Component.h"

namespace lw {

class GameObject;

class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Groups above this one are not consulted.
    bool ignoreParentGroups = false;

    // Product of the alphas of the enabled groups on the object and its ancestors.
    static float AlphaOf(const GameObject& object);
    // No enabled group on the object or its ancestors is non-interactable.
    static bool InteractableAt(const GameObject& object);
    // No enabled group on the object or its ancestors lets touches through.
    static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace lw
