/*
 * Turns trigger flags and speed into a state each frame, and a Ready state into a counted parking.
 * The trigger callbacks keep the flags, Update classifies them and drives texture and signs
 * through the hooks, and a Ready frame with the gear in its band starts a delayed chain through
 * GearCheck to Count. When ReportParking accepts, Count clears isInside, so the state passes
 * through Holding to Idle until the car enters an area again.
 */
#include "game/parking/ParkingDetection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "game/parking/ParkingVehicleSettings.h"
#include "game/services/AdService.h"

namespace lw {

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
// Passing nullptr hides all three: no existing sign equals it, and Show skips missing ones.
void ShowSigns(const GameObject* shown, GameObject* matchBetter, GameObject* slowDown, GameObject* ready) {
    Show(matchBetter, shown == matchBetter);
    Show(slowDown, shown == slowDown);
    Show(ready, shown == ready);
}
}  // namespace

void ParkingDetection::Start() {
    if (SwitchesOff()) SetEnabled(false);
    carController = ParkingVehicleSettings::FindCarController(gameObject());
    LookUpPartners();
    Ads::EnsureInterstitialLoaded();
}

// Borders are recognised by object name but the inner volume by tag, so renaming a border object
// in the scene stops its flag from being set.
void ParkingDetection::SetFlags(GameObject& other, bool on) {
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

void ParkingDetection::OnTriggerEnter(GameObject& other) {
    SetFlags(other, true);
}
void ParkingDetection::OnTriggerExit(GameObject& other) {
    SetFlags(other, false);
}

float ParkingDetection::Speed() const {
    return speedOverride >= 0 ? speedOverride : ParkingVehicleSettings::Speed(carController);
}

void ParkingDetection::Update() {
    isHittingAll = isHitting1 || isHitting2 || isHitting3 || isHitting4;
    // A touched border outranks speed: a car standing at speed 0 with isHitting2 set is
    // ParkBetter, not Ready. A speed of exactly 1.0 counts as stopped.
    if (isInside) {
        if (isHittingAll)
            state_ = State::ParkBetter;
        else if (Speed() <= kStoppedSpeed)
            state_ = State::Ready;
        else
            state_ = State::SlowDown;
    } else if (isParking) {
        state_ = State::Holding;
        // Leaves texture and signs as they are until the flag set by Count is cleared.
        return;
    } else {
        state_ = State::Idle;
    }

    const Signs s = CurrentSigns();
    switch (state_) {
        case State::Idle:
            SetAreaTexture(AreaTexture::Normal);
            ShowSigns(nullptr, s.matchBetter, s.slowDownSign, s.parkingCanBeCompletedSign);
            Show(s.arrow, false);
            break;
        case State::ParkBetter:
            SetAreaTexture(AreaTexture::InProgress);
            ShowSigns(s.matchBetter, s.matchBetter, s.slowDownSign, s.parkingCanBeCompletedSign);
            Show(s.arrow, false);
            Log::Info("You should park better!");
            break;
        case State::SlowDown:
            SetAreaTexture(AreaTexture::Completed);
            ShowSigns(s.slowDownSign, s.matchBetter, s.slowDownSign, s.parkingCanBeCompletedSign);
            Show(s.arrow, false);
            parkingCanBeCompleted = false;
            Log::Info("Just slow down");
            break;
        case State::Ready:
            SetAreaTexture(AreaTexture::Completed);
            ShowSigns(s.parkingCanBeCompletedSign, s.matchBetter, s.slowDownSign,
                      s.parkingCanBeCompletedSign);
            parkingCanBeCompleted = true;
            Tweens::DelayedCall(
                *this, kArrowDelaySeconds, [this] { Show(CurrentSigns().arrow, true); }, true);
            // Each such frame starts its own chain, so many can be pending together and the
            // receiver must refuse the surplus; LevelController does so with its lock. The gear is
            // tested now and again 0.5 s later, and the count comes 0.5 s after that, 1.0 s in
            // all.
            if (InGearBand(GearValue()))
                Tweens::DelayedCall(
                    *this, kGearCheckDelaySeconds, [this] { GearCheck(); }, true);
            break;
        case State::Holding:
            break;
    }
}

void ParkingDetection::GearCheck() {
    if (InGearBand(GearValue()))
        Tweens::DelayedCall(
            *this, kCountDelaySeconds, [this] { Count(); }, true);
}

void ParkingDetection::Count() {
    if (!ReportParking()) return;
    isParking = true;
    parkingCanBeCompleted = true;
    // Cleared by hand so that the next Update leaves the inside branch and, with isParking set,
    // reads Holding.
    isInside = false;
    isHittingAll = false;
    Show(CurrentSigns().parkingCanBeCompletedSign, false);
    Tweens::DelayedCall(
        *this, kParkingFlagSeconds,
        [this] {
            isParking = false;
            parkingCanBeCompleted = false;
        },
        true);
}

}  // namespace lw
