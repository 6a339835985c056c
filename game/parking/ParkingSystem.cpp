#include "game/parking/ParkingSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Scrollbar.h"
#include "game/parking/LevelController.h"
#include "game/parking/LevelDetection.h"
#include "game/parking/UIController.h"

namespace lw {

bool ParkingSystem::SwitchesOff() const {
    return engine().scene().name() == "waterfront";
}

void ParkingSystem::LookUpPartners() {
    if (LevelController* lc = LevelController::Instance.Get()) {
        if (lc->levels) levelDetection = lc->levels->GetComponent<LevelDetection>();
        uiController = lc->gameObject().GetComponent<UIController>();
    }
}

ParkingDetection::Signs ParkingSystem::CurrentSigns() const {
    if (!uiController) return {};
    return {uiController->matchBetter, uiController->slowDownSign, uiController->parkingCanBeCompletedSign,
            uiController->arrow};
}

float ParkingSystem::GearValue() const {
    LevelController* lc = LevelController::Instance.Get();
    return lc && lc->gearBox ? lc->gearBox->value : -1.0f;
}

void ParkingSystem::SetAreaTexture(AreaTexture texture) {
    if (!levelDetection) return;
    switch (texture) {
        case AreaTexture::Normal:
            levelDetection->ChangeParkingAreaSprite(levelDetection->normal);
            break;
        case AreaTexture::InProgress:
            levelDetection->ChangeParkingAreaSprite(levelDetection->inProgress);
            break;
        case AreaTexture::Completed:
            levelDetection->ChangeParkingAreaSprite(levelDetection->completed);
            break;
    }
}

bool ParkingSystem::ReportParking() {
    // A count the controller refuses (its lock after the previous parking is still on) leaves the car as
    // it stands: still inside, the ready sign shown, so a chain of a later frame counts it once the lock
    // lifts instead of the car having to drive out and back in.
    LevelController* lc = LevelController::Instance.Get();
    return lc && lc->ParkingCompleted();
}

}  // namespace lw
