#pragma once
// What the main-menu builders share while they fill the scene: the controller object and its components,
// the canvas and its animator, the active language table and the run's options.
#include <string>

#include "game/shell/GameOptions.h"

namespace lw {

class Animator;
class Button;
class CarCustomizer;
class CarSelection;
class DailyRewards;
class GameObject;
class LanguageElements_MainMenu;
class LevelSystem;
class MenuAnimations;
class MenuController;
class Scene;
class Settings;
class TestDrive_Menu;
class cameraorbit;
class RewardScreen;
class Tutorial_MainMenu;
struct Language;

struct MenuBuild {
    Scene& scene;
    const GameOptions& options;
    const Language& lang;
    GameObject* controller = nullptr;
    MenuController* hub = nullptr;
    LevelSystem* levels = nullptr;
    CarSelection* garage = nullptr;
    CarCustomizer* customizer = nullptr;
    Settings* settings = nullptr;
    LanguageElements_MainMenu* labels = nullptr;
    Tutorial_MainMenu* tutorial = nullptr;
    TestDrive_Menu* testDrive = nullptr;
    cameraorbit* orbit = nullptr;
    DailyRewards* daily = nullptr;
    GameObject* canvas = nullptr;
    Animator* animator = nullptr;
    MenuAnimations* animations = nullptr;
};

// A menu page on the canvas, known to the open/close animations by its trigger prefix.
GameObject* AddMenuPage(MenuBuild& m, std::string name, std::string triggerPrefix, bool shown = false);
// Binds a button that leaves one menu for another: the next menu's open trigger, the left menu's close
// trigger, then the hub's ChangeMenu.
void BindMenuChange(MenuBuild& m, Button* button, std::string openPrefix, std::string closePrefix,
                    std::string nextMenu);

void BuildTopBar(MenuBuild& m);
void BuildMainPage(MenuBuild& m);
void BuildModePages(MenuBuild& m);
void BuildGaragePage(MenuBuild& m);
void BuildSettingsPage(MenuBuild& m);
void BuildInfoPages(MenuBuild& m);
// The daily calendar, the chests, the free rewards and the reward screen over them.
void BuildRewardPages(MenuBuild& m);
void BuildLoadingScreen(MenuBuild& m);
void BuildGarageStage(MenuBuild& m);

}  // namespace lw
