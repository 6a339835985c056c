#pragma once
// The on-screen side of the parking scene: the driving controls canvas, the top panel with the level
// wallet, the completed and game-over screens, the pause menu, the in-level settings panel and the loading
// screen. Every way out of the scene goes through its scene change with the loading bar.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/Wallet.h"

namespace lw {

class Button;
class GameObject;
class Image;
class LevelController;
class RectTransform;
class Slider;
class Text;

class UIController : public Component {
  public:
    static inline InstanceSlot<UIController> Instance;

    // Slide targets and durations of the outcome screens.
    static constexpr Vec2 kHeaderShownPosition{0.0f, 279.07f};
    static constexpr Vec2 kCompletedPanelShownPosition{0.0f, 0.0f};
    static constexpr Vec2 kGameOverPanelShownPosition{0.0f, -31.0f};
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kTypingSeconds = 1.5f;
    static constexpr float kRewardDelaySeconds = 1.0f;
    static constexpr float kGameOverButtonsLockSeconds = 2.0f;
    static constexpr float kContinueExtraSeconds = 59.0f;

    GameObject* drivingControlsCanvas = nullptr;
    GameObject* topPanel = nullptr;
    GameObject* levelCompletedMenu = nullptr;
    GameObject* pauseMenu = nullptr;
    GameObject* settingsMenu = nullptr;
    GameObject* notEnoughMoneyPanel = nullptr;
    RectTransform* levelCompletedHeader = nullptr;
    RectTransform* levelCompletedPanel = nullptr;
    Button* continueFreeButton = nullptr;
    GameObject* x3MoreRewardButton = nullptr;
    Text* x3MoreRewardText = nullptr;
    GameObject* skipLevelButton = nullptr;
    // The pause menu's restart: hidden in a test drive, which a restart would run again without its video
    // and its count.
    GameObject* restartButton = nullptr;
    GameObject* gameOverMenu = nullptr;
    GameObject* replayButton_GO = nullptr;
    GameObject* mainMenuButton_GO = nullptr;
    RectTransform* gameOverHeader = nullptr;
    RectTransform* gameOverPanel = nullptr;
    GameObject* matchBetter = nullptr;
    GameObject* parkingCanBeCompletedSign = nullptr;
    GameObject* slowDownSign = nullptr;
    GameObject* arrow = nullptr;
    GameObject* crash_parkingAreaDisplayer = nullptr;
    GameObject* loadingScreen = nullptr;
    Slider* loadingSlider = nullptr;
    Image* carLoadingIcon = nullptr;
    Text* loadingText = nullptr;
    Text* rewardText = nullptr;
    Text* congratulationsText = nullptr;
    LevelController* levelController = nullptr;
    Vec2 firstPos1{};
    Vec2 firstPos2{};
    bool isPaused = false;
    bool rewardedWatched = false;

    // The level wallet (its figures and labels are set by the scene).
    Wallet wallet{*this};

    // Objects shown only while there is a next level to go to (hidden on the last level): the next-level
    // button and the skip buttons.
    GameObject* nextLevelButton = nullptr;
    GameObject* skipLevelButton_GO = nullptr;

    void Awake() override;
    void Update() override;

    void LevelCompleted();
    void GameOver();
    void ChangeScene(int sceneIndex);
    void ContinueFreeReward();
    void x3MoreRewarded();

    void MainMenu();
    void Restart();
    void NextLevel();
    void SkipLevel(int amount);
    void ContinueFree();
    void Pause();
    void Resume();
    void Settings();
    void x3MoreReward();
    void Disablex3MoreRewards();
    void DisableContinueFree();
    void ToggleAllAudios(bool on);

    // The level has been won in this play (its reward is stored).
    bool levelWon() const { return rewardPaid_; }
    // A scene change has started: the buttons that leave the level do nothing any more.
    bool leaving() const { return loader_.loading(); }

    // The reward stored for the level now played ("Level" + n + " cost"; 0 when absent).
    static int LevelReward();
    // Binds the two rewarded-video placements of this screen to the live instance.
    static void BindRewards();

  private:
    // True (and logged) once a scene change has started: the buttons that leave the level act once.
    bool Leaving() const;
    // The completed screen, its typed texts and the count-up of a reward already stored.
    void ShowLevelCompleted(int reward);
    // Holds the level's car still on its brake while an outcome screen is open, or gives it back.
    void HoldCar(bool hold);
    void SetButtonInteractable(GameObject* object, bool on);
    void SetHeaderText(RectTransform* header, std::string_view text);
    SceneLoader loader_;
    bool rewardPaid_ = false;
    bool winHeld_ = false;  // won while paused: the completed screen opens on resume
};

}  // namespace lw
