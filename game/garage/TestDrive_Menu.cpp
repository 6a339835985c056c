/*
 * Carries a test drive from the button press to the scene change. TestDrive notes the shown car
 * and asks for the video; the reward comes back through the dispatcher to the instance in the
 * slot, and TestDriveAccepted saves the car and the mode before it changes scene. Start has to
 * find the CarSelection on the same object, or the reward is turned down.
 */
#include "game/garage/TestDrive_Menu.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/ui/Text.h"
#include "game/garage/CarSelection.h"
#include "game/menus/MenuController.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/RewardDispatcher.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void TestDrive_Menu::Awake() {
    if (!Instance) Instance.Set(this);
    // The handler looks up the instance when it runs instead of capturing this, so it does nothing
    // if the slot is empty by then.
    RewardDispatcher::Bind("TestDrive", [] {
        if (TestDrive_Menu* menu = Instance.Get()) menu->TestDriveAccepted();
    });
}

void TestDrive_Menu::Start() {
    carSelection_ = gameObject().GetComponent<CarSelection>();
}

void TestDrive_Menu::TestDrive() {
    if (engine().app.internetReachability != NetworkReachability::NotReachable) {
        if (debuggerText) debuggerText->gameObject().SetActive(false);
        if (carSelection_) askedCar_ = carSelection_->currentCar;
        Ads::ShowRewardedVideo("TestDrive");
        return;
    }
    if (!debuggerText) return;
    debuggerText->gameObject().SetActive(true);
    // The delayed call fetches the text through a handle and checks it, rather than keeping a raw
    // pointer for two seconds.
    Handle<Text> message(debuggerText);
    Tweens::DelayedCall(
        *this, kErrorSeconds,
        [message] {
            if (Text* t = message.Get()) t->gameObject().SetActive(false);
        },
        true);
}

void TestDrive_Menu::TestDriveAccepted() {
    // A second reward in the same visit is ignored, so the drive is counted once.
    if (rewarded) return;
    if (askedCar_ < 0 || !carSelection_) {
        Log::Warning("Test drive: a reward arrived for a drive nobody asked for; nothing is loaded");
        return;
    }
    rewarded = true;
    const int car = askedCar_;
    SavedKeys::TestDriveCar.Set(car);
    SavedKeys::SelectedLevel.Set(-2);
    const IntFamilyKey tested = SavedKeys::CarTested(car);
    tested.Set(tested.Get() + 1);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.Get())
        if (CarPtr entry = carSelection_->CarAt(car))
            analytics->SendFirebaseEvent("Tested_Car: " + entry->name);
    if (MenuController* hub = MenuController::Instance.Get()) hub->ChangeScene(2);
}

}  // namespace lw
