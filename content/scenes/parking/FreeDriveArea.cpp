/*
 * Decides once, in Awake, whether its object is active: only for the saved level values -1 and -2.
 */
#include "content/scenes/parking/FreeDriveArea.h"

#include "engine/core/GameObject.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void FreeDriveArea::Awake() {
    int level = SavedKeys::SelectedLevel.Get();
    gameObject().SetActive(level == -1 || level == -2);
}

}  // namespace lw
