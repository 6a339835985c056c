// The main menu: the controller object with the hub and its neighbours, the 3D garage stage and the menu
// canvas with every page.
#include "content/scenes/MenuScene.h"
#include "content/scenes/DrivingIcons.h"

#include "content/scenes/UiKit.h"
#include "content/scenes/menu/MenuAnimations.h"
#include "content/scenes/menu/MenuBuild.h"
#include "content/scenes/menu/MenuSprites.h"
#include "engine/core/Animator.h"
#include "engine/core/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/garage/CarCustomizer.h"
#include "game/garage/CarSelection.h"
#include "game/garage/TestDrive_Menu.h"
#include "game/localisation/LanguageElements_MainMenu.h"
#include "game/localisation/LanguageManager.h"
#include "game/localisation/Settings.h"
#include "game/menus/LevelSystem.h"
#include "game/menus/MenuController.h"
#include "game/menus/Tutorial_MainMenu.h"
#include "game/rewards/DailyRewards.h"
#include "game/services/RewardDispatcher.h"
#include "game/shell/NetworkController.h"

namespace lw {

GameObject* AddMenuPage(MenuBuild& m, std::string name, std::string triggerPrefix, bool shown) {
    GameObject* page = ui::Page(m.canvas, std::move(name), shown);
    m.animations->menus.emplace_back(std::move(triggerPrefix), page);
    return page;
}

void BindMenuChange(MenuBuild& m, Button* button, std::string openPrefix, std::string closePrefix,
                    std::string nextMenu) {
    Animator* animator = m.animator;
    MenuController* hub = m.hub;
    button->onClick.Add([animator, hub, openPrefix, closePrefix, nextMenu] {
        if (!openPrefix.empty()) animator->SetTrigger(openPrefix + "_open");
        if (!closePrefix.empty()) animator->SetTrigger(closePrefix + "_close");
        hub->ChangeMenu(nextMenu);
    });
}

void BuildMenuScene(Scene& scene, const GameOptions& options) {
    RegisterMenuSprites();
    RegisterDrivingIcons();
    MenuBuild m{scene, options, LanguageManager::Current()};

    // The controller object comes first in the scene, and its components are added in the start order the
    // hub relies on (see MenuController.h): the garage's first play, the paint menu, the level selection,
    // the settings panel, then the hub.
    m.controller = scene.CreateObject("MenuController");
    m.labels = m.controller->AddComponent<LanguageElements_MainMenu>();
    m.garage = m.controller->AddComponent<CarSelection>();
    m.customizer = m.controller->AddComponent<CarCustomizer>();
    m.levels = m.controller->AddComponent<LevelSystem>();

    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();

    m.canvas = ui::Canvas(scene, "canvas");
    m.animator = m.canvas->AddComponent<Animator>();
    m.animations = m.canvas->AddComponent<MenuAnimations>();
    m.animations->Attach(*m.animator);

    BuildSettingsPage(m);  // adds Settings to the controller object
    m.hub = m.controller->AddComponent<MenuController>();
    m.hub->animator = m.animator;
    auto* network = m.controller->AddComponent<NetworkController>();
    m.daily = m.controller->AddComponent<DailyRewards>();
    m.tutorial = m.controller->AddComponent<Tutorial_MainMenu>();
    m.testDrive = m.controller->AddComponent<TestDrive_Menu>();

    auto* forward =
        m.controller->CreateChild("buttonClickForward")->AddComponent<AudioSource>("button_click");
    forward->playOnAwake = false;
    auto* backward =
        m.controller->CreateChild("buttonClickBackward")->AddComponent<AudioSource>("button_click2");
    backward->playOnAwake = false;
    m.hub->buttonClickForward = forward;
    m.hub->buttonClickBackward = backward;
    m.settings->buttonClick1 = forward;
    m.settings->buttonClick2 = backward;
    auto* music = m.controller->CreateChild("music")->AddComponent<AudioSource>("menu_music");
    music->loop = true;
    music->volume = 0.5f;
    m.settings->music = music;

    BuildGarageStage(m);
    BuildMainPage(m);
    BuildModePages(m);
    BuildGaragePage(m);
    BuildInfoPages(m);
    BuildTopBar(m);
    BuildLoadingScreen(m);
    network->networkErrorPanel = m.hub->networkErrorPanel;

    // The free-mode video pays through the level selection of whichever menu is loaded.
    RewardDispatcher::Bind("UnlockFreeMode", [] {
        if (LevelSystem* levels = LevelSystem::Instance.Get()) levels->UnlockFreeMode();
    });
}

}  // namespace lw
