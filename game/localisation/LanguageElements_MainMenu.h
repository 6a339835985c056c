#pragma once
// Fills the fixed labels of the main menu from the active language table when the menu is created. Labels
// whose text changes while the menu is open (test drive, colour button, tips, loading) belong to the
// screens that own them. A language change reloads the first scene, so this runs again in the new language.
#include "engine/core/Component.h"

namespace lw {

struct Language;
class Text;

class LanguageElements_MainMenu : public Component {
  public:
    const Language* language = nullptr;

    Text* drive = nullptr;
    Text* garage = nullptr;
    Text* settings = nullptr;
    Text* moreGames = nullptr;
    Text* aboutUs = nullptr;
    Text* getYourRewards = nullptr;
    Text* stayHome = nullptr;
    Text* dailyRewards = nullptr;
    Text* freeRewards = nullptr;
    Text* chests = nullptr;
    Text* freeMode = nullptr;
    Text* parkingMode = nullptr;
    Text* funMode = nullptr;
    Text* expertMode = nullptr;
    Text* timeMode = nullptr;
    Text* beginnerMode = nullptr;
    Text* parkourMode = nullptr;
    Text* funModeHeader = nullptr;
    Text* acceleration = nullptr;
    Text* maxSpeed = nullptr;
    Text* brake = nullptr;
    Text* purchase = nullptr;
    Text* purchase2 = nullptr;
    Text* yes = nullptr;
    Text* yes_customize = nullptr;
    Text* no = nullptr;
    Text* no_customize = nullptr;
    Text* select = nullptr;
    Text* warning = nullptr;
    Text* warning_customize = nullptr;
    Text* testError = nullptr;
    Text* customize = nullptr;
    Text* aboutUsHeader = nullptr;
    Text* programming = nullptr;
    Text* userInterface = nullptr;
    Text* graphics = nullptr;
    Text* contactUs = nullptr;
    Text* translation = nullptr;
    Text* settingsHeader = nullptr;
    Text* controls = nullptr;
    Text* language_settings = nullptr;
    Text* graphics_settings = nullptr;
    Text* ultra = nullptr;
    Text* high = nullptr;
    Text* medium = nullptr;
    Text* low = nullptr;
    Text* music = nullptr;
    Text* dailyRewardsHeader = nullptr;
    Text* congratulations = nullptr;
    Text* collect = nullptr;
    Text* copyright = nullptr;
    Text* follow = nullptr;
    Text* follow_long = nullptr;
    Text* watchVideo = nullptr;
    Text* watchVideo_long = nullptr;
    Text* download = nullptr;
    Text* download_long = nullptr;
    Text* subscribe = nullptr;
    Text* subscribe_long = nullptr;
    Text* alreadyTakenFollow = nullptr;
    Text* alreadyTakenDownload = nullptr;
    Text* connectionProblemFollow = nullptr;
    Text* connectionProblemDownload = nullptr;
    // Written by their own screens, not here.
    Text* testDrive = nullptr;
    Text* selectOrBuyColor = nullptr;
    Text* tipsHeader = nullptr;
    Text* tip = nullptr;
    Text* loading = nullptr;

    void Awake() override;
    void SetLanguageForMainMenu();
};

}  // namespace lw
