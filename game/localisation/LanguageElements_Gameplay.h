#pragma once
// Fills the fixed labels of the parking scene's screens from the active language table when the scene is
// created. Labels whose text changes in play (rewards, counters, timers, loading) are left to their owners.
#include <memory>

#include "engine/core/Component.h"

namespace lw {

struct Language;
class Text;

class LanguageElements_Gameplay : public Component {
  public:
    std::shared_ptr<const Language> language;

    Text* levelCompletedHeader = nullptr;
    Text* congratulations = nullptr;
    Text* watchAD = nullptr;
    Text* mainMenuLC = nullptr;
    Text* mainMenuGO = nullptr;
    Text* mainMenu = nullptr;
    Text* mainMenuTD = nullptr;
    Text* restartLC = nullptr;
    Text* restartGO = nullptr;
    Text* nextLevel = nullptr;
    Text* gameOverHeader = nullptr;
    Text* skipLevel = nullptr;
    Text* skipLevelPause = nullptr;
    Text* continueFree = nullptr;
    Text* retry = nullptr;
    Text* gamePaused = nullptr;
    Text* resume = nullptr;
    Text* settings = nullptr;
    Text* controls = nullptr;
    Text* graphics = nullptr;
    Text* ultra = nullptr;
    Text* high = nullptr;
    Text* medium = nullptr;
    Text* low = nullptr;
    Text* sound = nullptr;
    Text* matchBetter = nullptr;
    Text* slowDown = nullptr;
    Text* notEnoughMoney = nullptr;
    Text* testEnded = nullptr;
    Text* testDrive = nullptr;

    void Awake() override;
    void SetLanguageForGameplay();
};

}  // namespace lw
