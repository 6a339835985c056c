#pragma once
// The hub of the main menu: which menu is current, the switches between menus with a short overlap for
// their animations, the menu wallet, the graphics quality at start, the device's back key, the two click
// sounds and scene changes behind the loading screen.
//
// Start order on the menu object. Its components are added so that their first-frame steps run as:
//   CarSelection (first play) -> CarCustomizer -> LevelSystem -> MenuController
// - LevelSystem learns the real level count (the children of its level list) in its creation step, which
//   runs before every first-frame step of the scene, so the first-play set-up writes one open flag for
//   each of the 60 levels;
// - the first play runs before LevelSystem reads the open flags (a fresh install shows level 1 open and
//   LEVELS: 1/60) and before this hub's wallet takes its starting figures (78,200 and 3,400 at once).
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/Wallet.h"

namespace lw {

class Animator;
class AudioSource;
class Button;
class CarSelection;
class GameObject;
class Text;

class MenuController : public Component {
  public:
    // Every newly created hub takes it.
    static inline InstanceSlot<MenuController> Instance;

    static constexpr float kTouchGuardSeconds = 0.14f;

    std::string currentMenu;

    GameObject* mainMenu = nullptr;
    GameObject* modeSelectionMenu = nullptr;
    GameObject* parkingModeMenu = nullptr;
    GameObject* levelSelectionMenu = nullptr;
    GameObject* funModeMenu = nullptr;
    GameObject* garageMenu = nullptr;
    GameObject* settingsMenu = nullptr;
    GameObject* dailyRewardsMenu = nullptr;
    GameObject* chestMenu = nullptr;
    GameObject* freeRewardMenu = nullptr;
    GameObject* aboutUsMenu = nullptr;

    Animator* animator = nullptr;
    GameObject* networkErrorPanel = nullptr;
    Text* comingSoon = nullptr;
    AudioSource* buttonClickForward = nullptr;
    AudioSource* buttonClickBackward = nullptr;

    // The menu wallet (its screen fields are filled by the scene) and the loading screen.
    Wallet wallet{*this};
    SceneLoader loader;

    // Free-reward menu (game/rewards/FreeRewards.cpp).
    Button* instagram = nullptr;
    Button* youtubeButton = nullptr;
    Button* watchAD = nullptr;
    std::string instagramUrl = "instagram";
    std::string youtubeUrl = "youtube";
    GameObject* instaMoney = nullptr;
    GameObject* instaGold = nullptr;
    GameObject* youtubeMoney = nullptr;
    GameObject* youtubeGold = nullptr;

    // Credits and the maker's page: the contact type each credited person's button passes, and its address.
    std::map<std::string, std::string, std::less<>> contactUrls;
    std::string moreGamesUrl;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ChangeMenu(std::string_view nextMenu);
    void PlayButtonClickSound(std::string_view sound);
    void ParkourDrift();
    void ContactUs(std::string_view type);
    void MoreGames();
    void ExitGame();
    void ChangeScene(int sceneIndex);

    // Free rewards: "Instagram" and "Youtube" open the maker's pages and pay once per install, "WatchAD"
    // shows the "FreeReward" video, which pays once per visit of the menu.
    static constexpr std::string_view kInstagram = "Instagram";  // not a saved key: the follow button's text
    static constexpr std::string_view kYoutube = "Youtube";  // not a saved key: the subscribe button's text
    static constexpr std::string_view kWatchAD = "WatchAD";
    static constexpr int kFreeRewardMoney = 5000;
    static constexpr int kFreeRewardGold = 50;
    static constexpr float kSocialRewardDelay = 0.7f;
    static constexpr float kConnectionProblemSeconds = 4.0f;
    void FreeRewards(std::string_view rewardType);
    void WatchAdRewarded();
    void DisableWatchAd();
    // Interstitials shown with a chance: 1 in 2, 1 in `number` (never for 1 or less), always.
    void Show50PercentAD();
    void ShowCustomPercentAD(int number);
    void Show100PercentAD();

    // The menu wallet.
    void SetMoneyAndGold() { wallet.SetMoneyAndGold(); }
    void MoneyTransaction(std::string_view type, bool lose, int amount) {
        wallet.MoneyTransaction(type, lose, amount);
    }

    float screenWidth() const { return theScreenWidth; }
    float screenHeight() const { return theScreenHeight; }
    // The menu object of a menu name (null for "WarningPanel" and unknown names).
    GameObject* MenuObject(std::string_view name) const;

  private:
    void KeepScreenSize();
    void ShowFreeRewardState();
    void ApplyGraphicsQuality();
    void PressBackButton();
    Routine MenuTransitionRoutine(std::string menuLeft, std::string nextMenu);
    Routine SocialRewardRoutine(std::string rewardType);
    Routine ConnectionProblemRoutine(std::string rewardType);

    float theScreenWidth = 0;
    float theScreenHeight = 0;
    CarSelection* carSelection = nullptr;
    // A social reward between its press and its payment, and the video reward of this visit: each pays once.
    bool instagramPending_ = false;
    bool youtubePending_ = false;
    bool watchAdPaid_ = false;
};

}  // namespace lw
