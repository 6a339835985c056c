#pragma once
// Fun mode in the "waterfront" scene: shows the chosen puzzle, places the chosen car at its spawn point
// and, when the car's fun-mode parking detection reports a parking, opens the level-completed screen, pays
// the level's reward at once and opens the next level. The screen offers the next level, a skip paid in
// gold and a rewarded tripling of the reward. Pause, settings, main menu, restart and the loading screen
// belong to the DriftUIManager on the same object.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace lw {

class AudioSource;
class Button;
class DrivingControls;
class FunModeLevel;
class GameObject;
class RectTransform;
class Scrollbar;
class Text;

class FunModeController : public Component {
  public:
    static inline InstanceSlot<FunModeController> Instance;

    // Where the completed screen's header and panel slide to, and how long the slides and the typing take.
    static constexpr Vec2 kHeaderShownPosition{0.0f, 279.07f};
    static constexpr Vec2 kPanelShownPosition{0.0f, 0.0f};
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kTypingSeconds = 1.5f;

    GameObject* levelsParent = nullptr;
    std::vector<FunModeLevel*> levels;
    GameObject* cars = nullptr;
    GameObject* parkingCanBeCompletedSign = nullptr;
    GameObject* slowDownSign = nullptr;
    GameObject* matchBetter = nullptr;
    GameObject* arrow = nullptr;
    Scrollbar* gearBox = nullptr;
    std::string normal = "parking_normal";
    std::string inProgress = "parking_inprogress";
    std::string completed = "parking_completed";
    GameObject* currentParkingArea = nullptr;
    GameObject* drivingControlsCanvas = nullptr;
    GameObject* levelCompletedMenu = nullptr;
    RectTransform* levelCompletedHeader = nullptr;
    RectTransform* levelCompletedPanel = nullptr;
    Text* rewardText = nullptr;
    Text* congratulationsText = nullptr;
    Text* x3MoreRewardText = nullptr;
    bool parkingCompleted = false;
    GameObject* spawnedCar = nullptr;
    GameObject* resetButton = nullptr;
    GameObject* driftPointDisplayer = nullptr;
    // The vehicle controller's on-screen buttons; their gas control is chosen at start.
    DrivingControls* drivingButtons = nullptr;
    GameObject* gradualGas = nullptr;
    GameObject* normalGas = nullptr;
    GameObject* notEnoughMoneyPanel = nullptr;
    GameObject* skipLevelButton = nullptr;
    GameObject* x3MoreRewardButton = nullptr;
    AudioSource* music = nullptr;
    // Shown only while there is a level after this one (hidden on the last): the next-level button.
    GameObject* nextLevelButton = nullptr;

    void Awake() override;
    void Start() override;

    void ParkingCompleted();
    void ChangeParkingAreaSprite(std::string_view s);
    void Reset();
    void NextLevel();
    void SkipLevel(int amount);
    void x3MoreReward();
    void x3MoreRewarded();

    // The level being played, counted from 1: "SelectedFunLevel", or 1 when that lies outside the levels.
    int CurrentLevel() const;
    // The level object being played (null when the scene has no levels).
    FunModeLevel* CurrentLevelObject() const;
    // The money reward stored for the level being played ("FunLevel" + n + "_reward"; 0 when absent).
    int LevelReward() const;
    // Binds the tripling placement to the live instance.
    static void BindRewards();

  private:
    bool IsLastLevel() const;
    void SpawnCar(FunModeLevel* level);
    bool tripled_ = false;
};

}  // namespace lw
