#pragma once
// A running parking scene for the focused tests (see DrivingSceneTest), with its level's controllers, car
// and areas at hand.
#include "driving_scene_fixture.h"
#include "game/parking/CrashSystem.h"
#include "game/parking/LevelController.h"
#include "game/parking/LevelDetection.h"
#include "game/parking/ParkingAreas.h"
#include "game/parking/ParkingSystem.h"
#include "game/parking/UIController.h"
#include "game/shell/SavedKeys.h"

namespace lw::testing {

inline constexpr float kFrame = kSceneFrame;

class ParkingSceneTest : public DrivingSceneTest {
  protected:
    // Loads the parking scene for a level (or -1 free mode, -2 test drive) and runs its first frame.
    void Load(int level, int car = 0) {
        SavedKeys::SelectedLevel.Set(level);
        SavedKeys::SelectedCar.Set(car);
        if (!SavedKeys::MaxCrashes.Has()) SavedKeys::MaxCrashes.Set(3);
        engine().LoadSceneNow(2);
        Frames(1);
    }

    LevelController* level() { return LevelController::Instance.Get(); }
    UIController* ui() { return UIController::Instance.Get(); }
    LevelDetection* detection() { return level() ? level()->levelDetection : nullptr; }
    GameObject* car() { return level() ? level()->currentCar : nullptr; }
    ParkingSystem* parking() { return car() ? car()->GetComponent<ParkingSystem>() : nullptr; }
    CrashSystem* crashes() { return car() ? car()->GetComponent<CrashSystem>() : nullptr; }
    // Area k (0-based) of the level being played.
    GameObject* Area(size_t k) {
        auto* record = detection() ? detection()->parkingAreasController : nullptr;
        return record && k < record->parkingAreas.size() ? record->parkingAreas[k] : nullptr;
    }
};

}  // namespace lw::testing
