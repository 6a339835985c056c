#pragma once
// The level and mode selection of the main menu: which levels and modes are open, the reward of every
// level (read from its button's label), buying fun and drift mode, the free-mode video unlock, and entering
// the chosen level or mode. Lives on the menu object beside MenuController and LanguageElements_MainMenu.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace lw {

class Button;
class GameObject;
class Image;
class LanguageElements_MainMenu;
class MenuController;
class Text;

class LevelSystem : public Component {
  public:
    // Taken only when no live instance holds it.
    static inline InstanceSlot<LevelSystem> Instance;

    static constexpr int kParkingLevels = 60;  // the info line counts "Level 1".."Level 60"
    static constexpr int kFunLevels = 42;
    static constexpr std::string_view kNoModeLog = "No modes found in this name.";

    GameObject* levelsParent = nullptr;
    std::vector<Button*> levels;
    std::vector<Text*> levelRewardsTexts;
    std::vector<Text*> levelNames;
    Text* header = nullptr;
    std::string unlockedLevelSprite, lockedLevelSprite;
    int driftModePrice = 30000;
    int funModePrice = 20000;
    int levelAmount = 40;
    GameObject* notEnoughMoney = nullptr;
    GameObject* toUnlockFreeMode = nullptr;
    GameObject* toUnlockDriftMode = nullptr;
    GameObject* toUnlockFunMode = nullptr;
    GameObject* freeModeButton = nullptr;
    GameObject* driftModeButton = nullptr;
    GameObject* funModeButton = nullptr;
    Text* driftInfo = nullptr;
    Text* funInfo = nullptr;
    Text* parkingModeInfo = nullptr;
    bool showInterstitial = false;

    void Awake() override;
    void Start() override;

    void SelectLevel(int level);
    void SelectMode(std::string_view modeName);
    void UnlockFreeMode();
    void SendEventFirebase(std::string_view str);

    void SetInitialReferences();
    void CheckLevelsAvailability();
    void CheckFreeMode();
    void CheckDriftMode();
    void CheckFunMode();
    void CheckParkingMode();

    const std::vector<int>& rewards() const { return levelRewards; }
    int shownFrom() const { return levelStartPoint; }
    int shownTo() const { return levelEndPoint; }

    // The log line of a reward label that does not read as a number (that level then pays 0).
    static std::string BadRewardLog(int level, std::string_view label);

  private:
    static bool ButtonInteractable(GameObject* object);
    void ShowGroup(int start, int end);
    void ShowNotEnoughMoney();
    void ParseRewardsAndNames();
    void PublishRewards();

    std::vector<int> levelRewards;
    int levelStartPoint = 0;
    int levelEndPoint = 20;
    MenuController* menuController = nullptr;
    LanguageElements_MainMenu* _language = nullptr;
};

}  // namespace lw
