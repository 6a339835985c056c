/*
 * Runs the parking scene's screens, from play to a win, a game over or a pause, and on to the next
 * scene. A win stores its reward once, holds the car and opens the completed screen, or leaves
 * that to Resume if the game is paused. A game over also holds the car, and a rewarded continue
 * takes it back. Video rewards arrive through RewardDispatcher and find the live instance then.
 * The buttons that leave the level check Leaving before they save anything, and ChangeScene passes
 * the loading widgets to the loader.
 */
#include "game/parking/UIController.h"

#include <vector>

#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/localisation/LanguageManager.h"
#include "game/parking/CrashSystem.h"
#include "game/parking/DisplayCrash.h"
#include "game/parking/LevelController.h"
#include "game/parking/ParkingLevels.h"
#include "game/parking/ParkingVehicleSettings.h"
#include "game/parking/Timer.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/RewardDispatcher.h"
#include "game/shell/GameRandom.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
int SelectedLevel() {
    return SavedKeys::SelectedLevel.Get();
}
bool IsLastLevel(int level) {
    return level >= kParkingLevelCount;
}
}  // namespace

// The selected level is read at call time, so once NextLevel or SkipLevel has stored the following
// level, this answers for that one.
int UIController::LevelReward() {
    return SavedKeys::LevelCost(SelectedLevel()).Get();
}

// The callbacks capture no pointer and look the instance up when the reward arrives; without a
// live screen they do nothing.
void UIController::BindRewards() {
    RewardDispatcher::Bind("ContinueFree", [] {
        if (UIController* ui = Instance.Get()) ui->ContinueFreeReward();
    });
    RewardDispatcher::Bind("x3MoreReward", [] {
        if (UIController* ui = Instance.Get()) ui->x3MoreRewarded();
    });
}

void UIController::SetButtonInteractable(GameObject* object, bool on) {
    if (!object) return;
    if (auto* b = object->GetComponent<Button>()) b->interactable = on;
}

void UIController::SetHeaderText(RectTransform* header, std::string_view text) {
    if (!header) return;
    if (auto* t = header->gameObject().GetComponentInChildren<Text>(true)) t->SetText(text);
}

void UIController::Awake() {
    // The first instance keeps the slot; a later one does not replace it.
    if (!Instance) Instance.Set(this);
    BindRewards();
    levelController = gameObject().GetComponent<LevelController>();

    wallet.ReadStartingFigures();

    Show(topPanel, false);
    Show(drivingControlsCanvas, true);
    for (GameObject* o : {levelCompletedMenu, gameOverMenu, matchBetter, parkingCanBeCompletedSign,
                          slowDownSign, pauseMenu, settingsMenu, notEnoughMoneyPanel})
        Show(o, false);

    // The resting positions must be taken before the first slide moves the header and panel,
    // because GameOver puts them back there each time it opens.
    if (gameOverHeader) firstPos1 = gameOverHeader->anchoredPosition;
    if (gameOverPanel) firstPos2 = gameOverPanel->anchoredPosition;

    SetButtonInteractable(replayButton_GO, false);
    SetButtonInteractable(mainMenuButton_GO, false);

    int level = SelectedLevel();
    if (level == -1 || level == -2) Show(skipLevelButton, false);
    if (level == -2) Show(restartButton, false);
    // There is no level after the last one: no way on to it.
    if (IsLastLevel(level)) {
        Show(nextLevelButton, false);
        Show(skipLevelButton, false);
        Show(skipLevelButton_GO, false);
    }

    ToggleAllAudios(true);
}

void UIController::Update() {
    wallet.SetMoneyAndGold();
}

void UIController::LevelCompleted() {
    // The completed screen is final for this play: it opens and pays its reward once.
    if (rewardPaid_) return;
    rewardPaid_ = true;
    // The reward is stored at the win, whatever is on screen, so neither a pause nor leaving the scene loses
    // it; the count-up later is display only.
    const int reward = LevelReward();
    Wallet::Commit(SavedKeys::Money.name(), false, reward);
    // The car is held before the pause check, so a win behind the pause menu also leaves it
    // standing when play resumes.
    HoldCar(true);
    if (isPaused) {
        // Won while the pause menu is open (the parking count runs in real time): the completed screen and
        // its count-up come when play resumes.
        winHeld_ = true;
        return;
    }
    ShowLevelCompleted(reward);
}

void UIController::ShowLevelCompleted(int reward) {
    Ads::EnsureInterstitialLoaded();
    Show(drivingControlsCanvas, false);

    if (x3MoreRewardText) {
        std::string bonus = "+";
        // The button offers what comes on top of the stored reward: for a reward of 500 it shows 2
        // x 500 = 1000. The long long factor keeps a large reward from overflowing int.
        bonus += FormatGrouped(2LL * reward);
        x3MoreRewardText->SetText(bonus);
    }
    Show(topPanel, true);
    Show(levelCompletedMenu, true);

    if (levelCompletedHeader) Tweens::AnchorPos(*levelCompletedHeader, kHeaderShownPosition, kSlideSeconds);
    if (levelCompletedPanel)
        Tweens::AnchorPos(*levelCompletedPanel, kCompletedPanelShownPosition, kSlideSeconds);

    const Language& language = LanguageManager::Current();
    // The texts are emptied before the typing starts, so nothing from an earlier use shows while
    // the panel slides in.
    if (rewardText) rewardText->SetText("");
    if (congratulationsText) congratulationsText->SetText("");
    SetHeaderText(levelCompletedHeader, "");
    if (congratulationsText)
        Tweens::TypeText(*congratulationsText, language.congratulations, kTypingSeconds, true)
            ->SetEase(Ease::Linear);
    if (rewardText)
        Tweens::TypeText(*rewardText, language.reward + std::to_string(reward), kTypingSeconds, true)
            ->SetEase(Ease::Linear);
    SetHeaderText(levelCompletedHeader, language.levelCompleted);

    // One second lets the half-second slide finish, and the count-up then begins while the texts
    // are still typing. The reward is captured by value, so the count shows the sum that was
    // passed in.
    Tweens::DelayedCall(
        *this, kRewardDelaySeconds,
        [this, reward] { wallet.PlayCount(SavedKeys::Money.name(), false, reward); }, true);
}

// The controller found on this object comes first and the shared one is the fallback; without a
// controller or a car nothing happens.
void UIController::HoldCar(bool hold) {
    LevelController* own = levelController ? levelController : LevelController::Instance.Get();
    if (own && own->currentCar) ParkingVehicleSettings::HoldStill(*own->currentCar, hold);
}

namespace {
// A reward button is spent by its tap; a video that pays nothing makes it usable again.
std::function<void()> RearmWhenUnpaid(Button* button) {
    // The video may end after the button is gone, so the callback holds a handle and checks it
    // instead of keeping the raw pointer.
    Handle<Button> h(button);
    return [h] {
        if (Button* b = h.Get()) b->Rearm();
    };
}
Button* ButtonOf(GameObject* o) {
    return o ? o->GetComponent<Button>() : nullptr;
}
}  // namespace

// This only asks for the video. The money is paid by x3MoreRewarded, through the placement of the
// same name bound in BindRewards.
void UIController::x3MoreReward() {
    Ads::ShowRewardedVideo("x3MoreReward", RearmWhenUnpaid(ButtonOf(x3MoreRewardButton)));
}

void UIController::x3MoreRewarded() {
    // The triple reward pays once per play, however many rewarded events arrive.
    if (rewardedWatched) {
        Log::Info("Triple reward already paid in this play; nothing paid.");
        return;
    }
    // Adding the reward to itself gives the two missing shares: with a reward of 500 this pays
    // 1000, and with the 500 stored by LevelCompleted the player has 1500.
    wallet.MoneyTransaction(SavedKeys::Money.name(), false,
                            Wallet::Apply(LevelReward(), false, LevelReward()));
    SetButtonInteractable(x3MoreRewardButton, false);
    rewardedWatched = true;
}

void UIController::Disablex3MoreRewards() {
    SetButtonInteractable(x3MoreRewardButton, false);
}

void UIController::GameOver() {
    // Further calls while the menu is open would restart the slides and the button lock, so they
    // are turned away. A paused game cannot be lost either.
    if ((gameOverMenu && gameOverMenu->activeSelf()) || isPaused) return;
    Ads::EnsureInterstitialLoaded();
    Show(drivingControlsCanvas, false);
    Show(topPanel, true);
    Show(gameOverMenu, true);
    Show(matchBetter, false);
    Show(parkingCanBeCompletedSign, false);

    SetButtonInteractable(replayButton_GO, false);
    SetButtonInteractable(mainMenuButton_GO, false);

    if (gameOverHeader) {
        // After a continue the header still stands at its shown position from the last time;
        // putting it back makes a second game over slide in as the first did.
        gameOverHeader->anchoredPosition = firstPos1;
        Tweens::AnchorPos(*gameOverHeader, kHeaderShownPosition, kSlideSeconds);
    }
    if (gameOverPanel) {
        gameOverPanel->anchoredPosition = firstPos2;
        Tweens::AnchorPos(*gameOverPanel, kGameOverPanelShownPosition, kSlideSeconds);
    }

    // The header names what ended the level: the time-up text only when the countdown ran out, not for a
    // crash on a timed level.
    const Timer* timer = gameObject().GetComponent<Timer>();
    LevelController* lc = LevelController::Instance.Get();
    const bool timeUp = lc && lc->timeMode && timer && timer->timeUp;
    const Language& language = LanguageManager::Current();
    SetHeaderText(gameOverHeader, timeUp ? language.gameOver_TimeMode : language.gameOver);
    HoldCar(true);

    // Replay and main menu, locked above, open again two seconds after the screen appears. The
    // continue button is not part of this lock.
    Tweens::DelayedCall(
        *this, kGameOverButtonsLockSeconds,
        [this] {
            SetButtonInteractable(replayButton_GO, true);
            SetButtonInteractable(mainMenuButton_GO, true);
        },
        true);

    if (GameRandom::Get().Range(0, 4) == 1) Ads::ShowInterstitial();
}

void UIController::ContinueFree() {
    Ads::ShowRewardedVideo("ContinueFree", RearmWhenUnpaid(continueFreeButton));
}

// Undoes GameOver step by step: the screens are swapped back, the car is released, the countdown
// gets more time and the crash count starts again from zero.
void UIController::ContinueFreeReward() {
    Show(gameOverMenu, false);
    Show(drivingControlsCanvas, true);
    Show(topPanel, false);
    HoldCar(false);

    LevelController* lc = LevelController::Instance.Get();
    if (lc && lc->timeMode) {
        if (auto* timer = gameObject().GetComponent<Timer>()) {
            // The extra time is set, not added to an earlier value. Timer adds it to the limit: a
            // limit of 60 with 70 seconds elapsed leaves 60 - 70 + 59 = 49.
            timer->extraTime = kContinueExtraSeconds;
            timer->timeUp = false;  // the time is not up any more, even before the countdown's next frame
        }
    }
    // Timer::Update returns early while stopTimer is set, so without this the countdown would stay
    // frozen after the continue.
    if (lc) lc->stopTimer = false;

    LevelController* own = levelController ? levelController : lc;
    if (own && own->currentCar) {
        if (auto* crashes = own->currentCar->GetComponentInChildren<CrashSystem>(true)) crashes->crash = 0;
    }
    // The display is refreshed after the crash count is cleared, not before, so that it does not
    // keep the old figure.
    if (own && own->crashDisplayer) own->crashDisplayer->UpdateText();

    DisableContinueFree();
}

void UIController::DisableContinueFree() {
    if (continueFreeButton) continueFreeButton->interactable = false;
}

void UIController::NextLevel() {
    if (Leaving()) return;
    int level = SelectedLevel();
    if (IsLastLevel(level)) {
        Log::Info("There is no level after level " + std::to_string(level) + ".");
        return;
    }
    // No interstitial follows level 1, nor a play whose triple reward was already paid for with a
    // video.
    if (level != 1 && !rewardedWatched) Ads::ShowInterstitial();
    // The new level must be saved before the scene change, because Awake and Timer read
    // SelectedLevel when the scene starts.
    SavedKeys::SelectedLevel.Set(level + 1);
    ChangeScene(2);
}

void UIController::SkipLevel(int amount) {
    // A skip is taken once per level: once the scene is being left, a second tap neither skips nor pays.
    if (Leaving()) return;
    int level = SelectedLevel();
    if (IsLastLevel(level)) {
        Log::Info("There is no level after level " + std::to_string(level) + ".");
        return;
    }
    // The price is checked before anything is written. With 100 gold a skip for 100 goes through
    // and leaves 0; with 99 only the panel opens and the saved keys stay as they are.
    if (SavedKeys::Gold.Get() < amount) {
        Show(notEnoughMoneyPanel, true);
        return;
    }
    SavedKeys::LevelOpen(level + 1).Set(1);
    SavedKeys::SelectedLevel.Set(level + 1);
    SavedKeys::Gold.Set(Wallet::Apply(SavedKeys::Gold.Get(), true, amount));
    // Pause set the time scale to 0 and this way out does not pass through Resume, so the scale is
    // put back here.
    if (isPaused) Time::SetTimeScale(1);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.Get()) analytics->DesignEvent("SkipLevel");
    ChangeScene(2);
}

void UIController::Restart() {
    if (Leaving()) return;
    if (isPaused) Time::SetTimeScale(1);
    ChangeScene(2);
    Ads::ShowInterstitial();
}

void UIController::MainMenu() {
    if (Leaving()) return;
    if (isPaused) Time::SetTimeScale(1);
    ChangeScene(1);
}

// Besides stopping time, the flag set here changes how outcomes are handled: GameOver returns at
// once, and LevelCompleted stores the reward but holds its screen back.
void UIController::Pause() {
    isPaused = true;
    ToggleAllAudios(false);
    Time::SetTimeScale(0);
    if (LevelController* lc = LevelController::Instance.Get()) lc->stopTimer = true;
    Show(drivingControlsCanvas, false);
    Show(pauseMenu, true);
}

void UIController::Resume() {
    isPaused = false;
    Time::SetTimeScale(1);
    ToggleAllAudios(true);
    Show(pauseMenu, false);
    if (winHeld_) {
        // The level was won behind the pause menu: the countdown stays frozen and the win is shown now.
        winHeld_ = false;
        // isPaused is already false and the pause menu hidden by now, so the completed screen
        // opens as after a normal win. The driving controls stay hidden.
        ShowLevelCompleted(LevelReward());
        return;
    }
    if (LevelController* lc = LevelController::Instance.Get()) lc->stopTimer = false;
    Show(drivingControlsCanvas, true);
}

void UIController::Settings() {
    if (settingsMenu) settingsMenu->SetActive(!settingsMenu->activeSelf());
}

// Sources play only if sound is asked for and the saved setting is 1, so Resume does not override
// a player's mute. A stored value other than 0 or 1 leaves them all as they are.
void UIController::ToggleAllAudios(bool on) {
    bool present = SavedKeys::Sound.Has();
    int sound = SavedKeys::Sound.Get();
    if (present && sound != 0 && sound != 1) return;
    bool play = on && sound == 1;
    std::vector<AudioSource*> sources;
    const Scene& scene = engine().scene();
    for (size_t i = 0; i < scene.rootCount(); ++i)
        scene.root(i)->GetComponentsInChildren<AudioSource>(sources);
    for (AudioSource* source : sources) {
        if (!source->isActiveAndEnabled()) continue;
        if (play)
            source->Play();
        else
            source->Stop();
    }
}

bool UIController::Leaving() const {
    if (!loader_.loading()) return false;
    Log::Info("The level is already being left; the tap does nothing.");
    return true;
}

void UIController::ChangeScene(int sceneIndex) {
    // The loading widgets are handed over just before use, so the loader works with whatever the
    // scene has assigned by then.
    loader_.loadingScreen = loadingScreen;
    loader_.loadingSlider = loadingSlider;
    loader_.carLoadingIcon = carLoadingIcon;
    loader_.loadingText = loadingText;
    loader_.ChangeScene(*this, sceneIndex);
}

}  // namespace lw
