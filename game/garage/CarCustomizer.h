#pragma once
// The paint menu's controller beside the garage. For now it carries what the garage's start-up needs:
// granting the free colours (SetInitialColors at the first play, ClearPreviousData at every later start).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace lw {

class CarSelection;
class GameObject;

class CarCustomizer : public Component {
  public:
    // The first one created keeps the slot.
    static inline InstanceSlot<CarCustomizer> Instance;

    GameObject* colorsParent = nullptr;
    std::vector<GameObject*> colors;

    void Awake() override;
    void Start() override;

    // Both rebuild `colors` from the children of colorsParent and mark every free colour owned, so free
    // colours are owned from the first play on and a colour made free later is owned at the next start.
    void SetInitialColors() { GrantFreeColors(); }
    void ClearPreviousData() { GrantFreeColors(); }

  private:
    void RebuildColors();
    void GrantFreeColors();

    CarSelection* _carSelection = nullptr;
};

}  // namespace lw
