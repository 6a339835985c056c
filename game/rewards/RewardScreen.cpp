/*
 * Shows one reward at a time and pays it on request. GiveReward or GiveCar opens the screen,
 * records what is owed and marks it pending; Collect clears that mark, runs the claim, pays and
 * starts the closing fade. SetClaim has to come after the Give call, because both Give methods
 * clear the claim.
 */
#include "game/rewards/RewardScreen.h"

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/menus/MenuController.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void RewardScreen::Awake() {
    // While the slot is filled, a later screen leaves it alone and is not reached through
    // Instance.
    if (!Instance) Instance.Set(this);
}

std::string RewardScreen::AmountText(int value) {
    if (value <= 9) return "+" + std::to_string(value);
    return "+" + FormatGrouped(value);
}

void RewardScreen::OpenRewardScreen() {
    if (!rewardScreen) return;
    rewardScreen->SetActive(true);
    Button::RearmUnder(*rewardScreen);  // a reward shown again while the last one still fades
    if (auto* group = rewardScreen->GetComponent<CanvasGroup>()) {
        // A closing fade still under way would end by deactivating the screen just opened, so it
        // is stopped before the new fade starts.
        Tweens::KillAll(*group);
        group->interactable = true;
        Tweens::Fade(*group, 1.0f, kFadeSeconds)->SetEase(Ease::InOutQuad);
    }
}

void RewardScreen::CloseRewardScreen() {
    if (!rewardScreen) return;
    auto* group = rewardScreen->GetComponent<CanvasGroup>();
    // With no CanvasGroup there is nothing to fade, so the screen goes at once.
    if (!group) {
        rewardScreen->SetActive(false);
        return;
    }
    Tweens::KillAll(*group);
    // The object may be destroyed before the fade ends. The handle then gives null, where a
    // captured raw pointer would dangle.
    Handle<GameObject> screen(rewardScreen);
    Tweens::Fade(*group, 0.0f, kFadeSeconds)->SetEase(Ease::InOutQuad)->OnComplete([screen] {
        if (GameObject* s = screen.Get()) s->SetActive(false);
    });
}

void RewardScreen::GiveReward(RewardType rewardType, int value) {
    OpenRewardScreen();
    _sentValue = value;
    _sentReward = rewardType;
    pending_ = true;
    // Drops the claim of an earlier reward that was not collected, so it cannot be committed with
    // this one.
    claim_ = nullptr;
    if (rewardImage)
        rewardImage->sprite = rewardType == RewardType::Gold    ? goldSprite
                              : rewardType == RewardType::Money ? moneySprite
                                                                : customSprite;
    if (rewardText) rewardText->SetText(AmountText(value));
}

void RewardScreen::GiveCar(CarPtr car) {
    OpenRewardScreen();
    _sentReward = RewardType::Car;
    _sentCar = std::move(car);
    pending_ = true;
    claim_ = nullptr;
    if (rewardImage) rewardImage->sprite = customSprite;
    // A car shows as "+1". _sentValue keeps its old number, which Collect does not read for a car.
    if (rewardText) rewardText->SetText(AmountText(1));
}

void RewardScreen::Collect() {
    if (!pending_) return;  // already paid: a tap during the closing fade
    pending_ = false;
    // The claim is moved to a local before it runs. A moved-from std::function has an unspecified
    // state, hence the explicit null that follows.
    if (std::function<void()> claim = std::move(claim_)) {
        claim_ = nullptr;
        claim();
    }
    if (_sentReward == RewardType::Car) {
        if (_sentCar) {
            Log::Info(_sentCar->name);
            // Ownership is a saved key per car name, so this branch needs no MenuController.
            SavedKeys::CarOwned(_sentCar->name).Set(1);
        }
    } else if (MenuController* hub = MenuController::Instance.Get()) {
        hub->MoneyTransaction(
            _sentReward == RewardType::Gold ? SavedKeys::Gold.name() : SavedKeys::Money.name(), false,
            _sentValue);
    }
    CloseRewardScreen();
}

}  // namespace lw
