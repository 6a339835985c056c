#include "game/parking/ParkingSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/ui/Scrollbar.h"
#include "game/parking/LevelController.h"
#include "game/parking/LevelDetection.h"
#include "game/parking/ParkingVehicleSettings.h"
#include "game/parking/UIController.h"
#include "game/services/AdService.h"

namespace lw {

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void ParkingSystem::Start() {
    if (engine().scene().name() == "waterfront") SetEnabled(false);
    carController = ParkingVehicleSettings::FindCarController(gameObject());
    if (LevelController* lc = LevelController::Instance.Get()) {
        if (lc->levels) levelDetection = lc->levels->GetComponent<LevelDetection>();
        uiController = lc->gameObject().GetComponent<UIController>();
    }
    Ads::EnsureInterstitialLoaded();
}

void ParkingSystem::SetFlags(GameObject& other, bool on) {
    const std::string& name = other.name;
    if (name == "OutsideParkingArea1")
        isHitting1 = on;
    else if (name == "OutsideParkingArea2")
        isHitting2 = on;
    else if (name == "OutsideParkingArea3")
        isHitting3 = on;
    else if (name == "OutsideParkingArea4")
        isHitting4 = on;
    if (other.tag == "InsideParkingArea") isInside = on;
}

void ParkingSystem::OnTriggerEnter(GameObject& other) {
    SetFlags(other, true);
}
void ParkingSystem::OnTriggerExit(GameObject& other) {
    SetFlags(other, false);
}

float ParkingSystem::Speed() const {
    return speedOverride >= 0 ? speedOverride : ParkingVehicleSettings::Speed(carController);
}

float ParkingSystem::GearValue() const {
    LevelController* lc = LevelController::Instance.Get();
    return lc && lc->gearBox ? lc->gearBox->value : -1.0f;
}

void ParkingSystem::Update() {
    isHittingAll = isHitting1 || isHitting2 || isHitting3 || isHitting4;
    if (isInside) {
        if (isHittingAll)
            state_ = State::ParkBetter;
        else if (Speed() <= kStoppedSpeed)
            state_ = State::Ready;
        else
            state_ = State::SlowDown;
    } else if (isParking) {
        state_ = State::Holding;
        return;
    } else {
        state_ = State::Idle;
    }

    UIController* ui = uiController;
    auto texture = [this](const std::string LevelDetection::*which) {
        if (levelDetection) levelDetection->ChangeParkingAreaSprite(levelDetection->*which);
    };
    switch (state_) {
        case State::Idle:
            texture(&LevelDetection::normal);
            if (ui) {
                Show(ui->matchBetter, false);
                Show(ui->slowDownSign, false);
                Show(ui->parkingCanBeCompletedSign, false);
                Show(ui->arrow, false);
            }
            break;
        case State::ParkBetter:
            texture(&LevelDetection::inProgress);
            if (ui) {
                Show(ui->matchBetter, true);
                Show(ui->slowDownSign, false);
                Show(ui->parkingCanBeCompletedSign, false);
                Show(ui->arrow, false);
            }
            Log::Info("You should park better!");
            break;
        case State::SlowDown:
            texture(&LevelDetection::completed);
            if (ui) {
                Show(ui->matchBetter, false);
                Show(ui->slowDownSign, true);
                Show(ui->parkingCanBeCompletedSign, false);
                Show(ui->arrow, false);
            }
            parkingCanBeCompleted = false;
            Log::Info("Just slow down");
            break;
        case State::Ready:
            texture(&LevelDetection::completed);
            if (ui) {
                Show(ui->matchBetter, false);
                Show(ui->slowDownSign, false);
                Show(ui->parkingCanBeCompletedSign, true);
            }
            parkingCanBeCompleted = true;
            Tweens::DelayedCall(
                *this, kArrowDelaySeconds,
                [this] {
                    if (uiController) Show(uiController->arrow, true);
                },
                true);
            if (InGearBand(GearValue()))
                Tweens::DelayedCall(
                    *this, kGearCheckDelaySeconds, [this] { GearCheck(); }, true);
            break;
        case State::Holding:
            break;
    }
}

void ParkingSystem::GearCheck() {
    if (InGearBand(GearValue()))
        Tweens::DelayedCall(
            *this, kCountDelaySeconds, [this] { Count(); }, true);
}

void ParkingSystem::Count() {
    LevelController* lc = LevelController::Instance.Get();
    // A count the controller refuses (its lock after the previous parking is still on) leaves the car as
    // it stands: still inside, the ready sign shown, so a chain of a later frame counts it once the lock
    // lifts instead of the car having to drive out and back in.
    if (!lc || !lc->ParkingCompleted()) return;
    isParking = true;
    parkingCanBeCompleted = true;
    isInside = false;
    isHittingAll = false;
    if (uiController) Show(uiController->parkingCanBeCompletedSign, false);
    Tweens::DelayedCall(
        *this, kParkingFlagSeconds,
        [this] {
            isParking = false;
            parkingCanBeCompleted = false;
        },
        true);
}

}  // namespace lw
