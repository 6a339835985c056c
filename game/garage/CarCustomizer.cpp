#include "game/garage/CarCustomizer.h"

#include "engine/core/GameObject.h"
#include "game/garage/CarSelection.h"
#include "game/garage/ColorInformation.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void CarCustomizer::Awake() {
    if (!Instance) Instance.Set(this);
}

void CarCustomizer::Start() {
    _carSelection = gameObject().GetComponent<CarSelection>();
    RebuildColors();
}

void CarCustomizer::RebuildColors() {
    colors.clear();
    if (!colorsParent) return;
    for (const auto& child : colorsParent->children())
        if (child->IsAlive()) colors.push_back(child.get());
}

void CarCustomizer::GrantFreeColors() {
    RebuildColors();
    for (GameObject* button : colors) {
        auto* info = button->GetComponent<ColorInformation>();
        if (info && info->price == 0) SavedKeys::ColorOwned(button->name).Set(1);
    }
}

}  // namespace lw
