/*
 * Decides once, at start, whether the object is active, from the saved level number.
 */
#include "game/guidance/GearPopUp.h"

#include "engine/core/GameObject.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void GearPopUp::Start() {
    gameObject().SetActive(SavedKeys::SelectedLevel.Get() <= kLastLevelShown);
}

}  // namespace lw
