#include "content/scenes/parking/FreeDriveArea.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"

namespace lw {

void FreeDriveArea::Awake() {
    int level = Prefs::GetInt("SelectedLevel", 0);
    gameObject().SetActive(level == -1 || level == -2);
}

}  // namespace lw
