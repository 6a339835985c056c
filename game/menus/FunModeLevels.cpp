/*
 * Keeps the fun-level buttons in step with the saved open flags, publishes the level rewards, and
 * on a tap stores the choice before asking MenuController for scene 3.
 */
#include "game/menus/FunModeLevels.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/menus/MenuController.h"
#include "game/services/AdService.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void FunModeLevels::Start() {
    ShowUnlockedLevels();
    for (size_t i = 0; i < levelRewards.size(); ++i)
        SavedKeys::FunLevelReward(static_cast<int>(i) + 1).Set(levelRewards[i]);
}

void FunModeLevels::ShowUnlockedLevels() {
    for (size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i]) continue;
        // Index 0 is level 1, and only a stored 1 opens a button; other values leave it off.
        levels[i]->interactable = SavedKeys::FunModeLevel(static_cast<int>(i) + 1).Get() == 1;
    }
}

void FunModeLevels::SelectFunLevel(int level) {
    SavedKeys::SelectedFunLevel.Set(level);
    SavedKeys::DriftModeSelected.Set(0);
    Ads::ShowInterstitial();
    if (MenuController* hub = MenuController::Instance.Get()) hub->ChangeScene(3);
}

}  // namespace lw
