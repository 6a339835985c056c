/*
 * Ties the shared parking detection to the fun-mode controller. The sign, gear, texture and report
 * overrides look that controller up again on each call and keep no pointer, so the detection copes
 * while none is live: it then gets empty signs, a gear value of -1 and no texture change.
 */
#include "game/parking/ParkingSystem_FunMode.h"

#include "engine/core/Engine.h"
#include "engine/ui/Scrollbar.h"
#include "game/menus/FunModeController.h"
#include "game/shell/SavedKeys.h"

namespace lw {

bool ParkingSystem_FunMode::SwitchesOff() const {
    return SavedKeys::DriftModeSelected.Get() == 1 || engine().scene().name() != "waterfront";
}

ParkingDetection::Signs ParkingSystem_FunMode::CurrentSigns() const {
    FunModeController* fun = FunModeController::Instance.Get();
    if (!fun) return {};
    return {fun->matchBetter, fun->slowDownSign, fun->parkingCanBeCompletedSign, fun->arrow};
}

float ParkingSystem_FunMode::GearValue() const {
    FunModeController* fun = FunModeController::Instance.Get();
    // -1 stands for no reading, given when the controller or its gear box is absent.
    return fun && fun->gearBox ? fun->gearBox->value : -1.0f;
}

void ParkingSystem_FunMode::SetAreaTexture(AreaTexture texture) {
    FunModeController* fun = FunModeController::Instance.Get();
    if (!fun) return;
    switch (texture) {
        case AreaTexture::Normal:
            fun->ChangeParkingAreaSprite("Normal");
            break;
        case AreaTexture::InProgress:
            fun->ChangeParkingAreaSprite("InProgress");
            break;
        case AreaTexture::Completed:
            fun->ChangeParkingAreaSprite("Completed");
            break;
    }
}

bool ParkingSystem_FunMode::ReportParking() {
    // The fun-mode controller takes every report and ignores those after the first itself.
    if (FunModeController* fun = FunModeController::Instance.Get()) fun->ParkingCompleted();
    // The answer is true even if no controller was there to take the report.
    return true;
}

}  // namespace lw
