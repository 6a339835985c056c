#pragma once
// Fills the fixed labels of the "waterfront" scene's screens (drift mode and fun mode) from the active
// language table when the scene is created. Labels whose text changes in play (rewards, scores, timers,
// loading) are left to their owners.
#include <memory>

#include "engine/core/Component.h"

namespace lw {

struct Language;
class Text;

class LanguageElements_DriftMode : public Component {
  public:
    std::shared_ptr<const Language> language;

    Text* score = nullptr;
    Text* levelCompletedHeader = nullptr;
    Text* mainMenuLC = nullptr;
    Text* mainMenu_end = nullptr;
    Text* mainMenu = nullptr;
    Text* restartLC = nullptr;
    Text* restartGO = nullptr;
    Text* nextLevel = nullptr;
    Text* congratulations = nullptr;
    Text* watchAD_levelcompleted = nullptr;
    Text* watchAD = nullptr;
    Text* totalScoreText = nullptr;
    Text* totalMoneyText = nullptr;
    Text* restart_end = nullptr;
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
    Text* skipLevel = nullptr;

    void Awake() override;
    void SetLanguageForGameplay();
};

}  // namespace lw
