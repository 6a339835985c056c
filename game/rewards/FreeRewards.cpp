// The free-reward menu of the hub: following the maker's photo page and subscribing to its video channel
// pay once per install, the "FreeReward" video once per visit of the menu; and the menu buttons' chances of
// an interstitial.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuController.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/GameRandom.h"
#include "game/shell/SavedKeys.h"

namespace lw {

// Offline, a press leads only to the connection notice. Online, the type picks the video or one of
// the two pages. No money moves in this method: the pages are paid by SocialRewardRoutine after
// its delay, the video by WatchAdRewarded.
void MenuController::FreeRewards(std::string_view rewardType) {
    PlayButtonClickSound("Forward");
    currentMenu = "FreeRewardMenu";
    const bool online = engine().app.internetReachability != NetworkReachability::NotReachable;
    const bool known = rewardType == kInstagram || rewardType == kYoutube || rewardType == kWatchAD;
    if (!online) {
        if (known && networkErrorPanel) networkErrorPanel->SetActive(true);
        // The routine gets its own string, because the view's text may be gone by the time the
        // wait ends.
        StartRoutine(ConnectionProblemRoutine(std::string(rewardType)));
        return;
    }
    if (rewardType == kWatchAD) {
        Ads::ShowRewardedVideo("FreeReward");
        if (AnalyticsManager* analytics = AnalyticsManager::Instance.Get()) analytics->FreeReward(kWatchAD);
        return;
    }
    const bool instagramReward = rewardType == kInstagram;
    if (!instagramReward && rewardType != kYoutube) return;
    engine().app.OpenURL(instagramReward ? instagramUrl : youtubeUrl);
    // A reference, so that the test below and the later assignment act on the same member flag.
    bool& pending = instagramReward ? instagramPending_ : youtubePending_;
    // Paid already, or a press still waiting for its payment: the page opens, nothing more.
    if ((instagramReward ? SavedKeys::Instagram : SavedKeys::Youtube).Get() == 1 || pending) return;
    // Set before the routine starts, so a second press during the delay finds it true and cannot
    // start a second payment.
    pending = true;
    StartRoutine(SocialRewardRoutine(std::string(rewardType)));
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.Get()) analytics->FreeReward(rewardType);
}

// Takes the string by value: the coroutine keeps its parameters across the wait, while a view
// could dangle.
Routine MenuController::SocialRewardRoutine(std::string rewardType) {
    const bool instagramReward = rewardType == kInstagram;
    if (!instagramReward && rewardType != kYoutube) co_return;
    co_await WaitSeconds{kSocialRewardDelay};
    const IntKey& key = instagramReward ? SavedKeys::Instagram : SavedKeys::Youtube;
    (instagramReward ? instagramPending_ : youtubePending_) = false;
    // The key is read again after the wait, since it may have been set in the meantime. This saved
    // key, not the pending flag, is what limits the payment to one per install.
    if (key.Get() == 1) co_return;
    key.Set(1);
    MoneyTransaction(SavedKeys::Money.name(), false, kFreeRewardMoney);
    MoneyTransaction(SavedKeys::Gold.name(), false, kFreeRewardGold);
    GameObject* money = instagramReward ? instaMoney : youtubeMoney;
    GameObject* gold = instagramReward ? instaGold : youtubeGold;
    Button* button = instagramReward ? instagram : youtubeButton;
    // The two amounts give way to the button's child at index 2.
    if (money) money->SetActive(false);
    if (gold) gold->SetActive(false);
    if (button)
        if (GameObject* note = button->gameObject().child(2)) note->SetActive(true);
}

// The button's child at index 3 is the connection note, separate from the paid note at index 2. A
// type that selects no button ends here with nothing changed.
Routine MenuController::ConnectionProblemRoutine(std::string rewardType) {
    co_await WaitSeconds{kConnectionProblemSeconds};
    Button* button = rewardType == kInstagram       ? instagram
                     : rewardType == "DownloadGame" ? youtubeButton
                                                    : nullptr;
    if (button)
        if (GameObject* note = button->gameObject().child(3)) note->SetActive(false);
}

// Disabling the button only stops new presses. The flag is what keeps a further rewarded event
// from paying again, so it is set before the money moves.
void MenuController::WatchAdRewarded() {
    if (watchAdPaid_) return;  // one video reward per visit of the menu
    watchAdPaid_ = true;
    MoneyTransaction(SavedKeys::Money.name(), false, kFreeRewardMoney);
    MoneyTransaction(SavedKeys::Gold.name(), false, kFreeRewardGold);
    DisableWatchAd();
}

void MenuController::DisableWatchAd() {
    if (watchAD) watchAD->interactable = false;
}

void MenuController::Show50PercentAD() {
    if (GameRandom::Get().Range(0, 2) == 1) Ads::ShowInterstitial();
}

// Only a draw of exactly 1 shows the advert, so a larger number makes it rarer.
void MenuController::ShowCustomPercentAD(int number) {
    if (GameRandom::Get().Range(0, number) != 1) return;
    Ads::ShowInterstitial();
    Log::Info("SHOW INTERSTITIAL");
}

// Makes no draw, yet an advert is not certain: with no ad service installed the call does nothing.
void MenuController::Show100PercentAD() {
    Ads::ShowInterstitial();
}

}  // namespace lw
