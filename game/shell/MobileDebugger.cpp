/*
 * Looks up a text and one car once, then rebuilds a line of True/False flags on every frame.
 * Start() has to find both, since Update() writes nothing while either is missing.
 */
#include "game/shell/MobileDebugger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/parking/LevelController.h"
#include "game/parking/ParkingSystem.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {
const char* Flag(bool on) {
    return on ? "True" : "False";
}
}  // namespace

void MobileDebugger::Start() {
    text_ = gameObject().GetComponent<Text>();
    if (!carsParent) return;
    // The saved index picks the child by position, so the order of the cars under carsParent
    // matters; a null child leaves car null.
    if (GameObject* chosen = carsParent->child(static_cast<size_t>(SavedKeys::SelectedCar.Get())))
        car = chosen->GetComponentInChildren<ParkingSystem>(true);
}

void MobileDebugger::Update() {
    if (!text_ || !car) return;
    LevelController* lc = LevelController::Instance.Get();
    // One buffer reused every frame.
    line_.clear();
    line_ += "isInside : ";
    line_ += Flag(car->isInside);
    line_ += " isHittingAll: ";
    line_ += Flag(car->isHittingAll);
    line_ += " isParking: ";
    line_ += Flag(car->isParking);
    line_ += " canIncreaseParkingArea: ";
    // Reads False when there is no level controller.
    line_ += Flag(lc && lc->canIncreaseParkingArea);
    line_ += " parkingCanBeCompleted: ";
    line_ += Flag(car->parkingCanBeCompleted);
    text_->SetText(line_);
}

}  // namespace lw
