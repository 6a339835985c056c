#pragma once
// A running "waterfront" scene for the focused tests (see DrivingSceneTest): a fun level or a drift run,
// with the scene's controllers and car at hand.
#include "driving_scene_fixture.h"
#include "game/drift/DriftModeController.h"
#include "game/drift/DriftUIManager.h"
#include "game/menus/FunModeController.h"
#include "game/menus/FunModeLevel.h"
#include "game/shell/SavedKeys.h"

namespace lw::testing {

inline constexpr float kWaterfrontFrame = kSceneFrame;

class WaterfrontSceneTest : public DrivingSceneTest {
  protected:
    // Loads scene 3 for a fun level (drift = false) or a drift run, and runs its first frame.
    void LoadFun(int funLevel, int car = 0) {
        SavedKeys::SelectedFunLevel.Set(funLevel);
        SavedKeys::DriftModeSelected.Set(0);
        SavedKeys::SelectedCar.Set(car);
        engine().LoadSceneNow(3);
        Frames(1);
    }
    void LoadDrift(int car = 0) {
        SavedKeys::DriftModeSelected.Set(1);
        SavedKeys::SelectedCar.Set(car);
        engine().LoadSceneNow(3);
        Frames(1);
    }

    FunModeController* fun() { return FunModeController::Instance.Get(); }
    DriftUIManager* ui() { return DriftUIManager::Instance.Get(); }
    DriftModeController* run() { return DriftModeController::Instance.Get(); }
    GameObject* car() { return fun() ? fun()->spawnedCar : nullptr; }
};

}  // namespace lw::testing
