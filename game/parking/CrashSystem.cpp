/*
 * Counts the car's collisions, opens a short window after each one that leaves some allowance, and
 * passes the one that uses it up to LevelController::GameOver.
 */
#include "game/parking/CrashSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/parking/LevelController.h"
#include "game/services/Haptics.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {
Routine CrashWindow(CrashSystem* crashes) {
    co_await WaitSeconds{CrashSystem::kCrashWindowSeconds};
    crashes->inDelay = false;
    crashes->crashed = false;
}
}  // namespace

void CrashSystem::Awake() {
    maxCrashes = SavedKeys::MaxCrashes.Get();
    GameObject* controller = engine().scene().Find("_LevelController");
    levelController = controller ? controller->GetComponent<LevelController>() : nullptr;
}

void CrashSystem::OnCollisionEnter(GameObject& other) {
    int level = SavedKeys::SelectedLevel.Get();
    // Free mode (-1) and test drive (-2) have no crash limit, so nothing is counted there.
    if (level == -1 || level == -2) return;
    if (inDelay) {
        Log::Info("in delay");
        return;
    }
    if (other.tag.find("CityObject") != std::string::npos) return;
    ++crash;
    Haptics::Pulse(HapticType::Warning);
    // With maxCrashes 3, counts 1 and 2 open a window and count 3 ends the level.
    if (crash < maxCrashes) {
        crashed = true;
        inDelay = true;
        StartRoutine(CrashWindow(this));
    } else if (levelController) {
        levelController->GameOver();
    }
}

}  // namespace lw
