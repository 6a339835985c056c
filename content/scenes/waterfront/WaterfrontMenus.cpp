// The pause menu (resume, settings, main menu, restart and, in fun mode, the paid skip and "watch how"), the
// settings panel all scenes share, the first fun level's tutorial, the loading screen and the back key.
#include "content/scenes/DrivingSceneScreens.h"
#include "content/scenes/ReplayButtons.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/waterfront/WaterfrontBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/drift/DriftModeController.h"
#include "game/drift/DriftUIManager.h"
#include "game/driving/BackKeyPause.h"
#include "game/guidance/Tutorial_FunMode.h"
#include "game/localisation/LanguageElements_DriftMode.h"
#include "game/localisation/Settings.h"
#include "game/menus/FunModeController.h"

namespace lw {

using namespace ui;

namespace {

Button* BuildPause(WaterfrontBuild& b) {
    DriftUIManager& ui = *b.ui;
    FunModeController& fun = *b.fun;
    Button* menu = nullptr;
    Button* restart = nullptr;
    PauseMenu pause = BuildPauseMenu(b.canvas, "skipLevel", b.skipCost, [&](GameObject* p) {
        menu = LabelledButton(p, "mainMenuButton", at::kTop, {-145, PauseMenu::kRowY}, {270, 120},
                              colors::kGrey, "mainMenu", 38);
        restart = LabelledButton(p, "restartButton", at::kTop, {145, PauseMenu::kRowY}, {270, 120},
                                 colors::kBlue, "restartGO", 38);
    });
    ui.pauseMenu = pause.menu;
    pause.resume->onClick.Add([&ui] { ui.Resume(); });
    pause.settings->onClick.Add([&ui] { ui.Settings(); });
    menu->onClick.Add([&ui] { ui.MainMenu(); });
    restart->onClick.Add([&ui] { ui.Restart(); });
    const int cost = b.skipCost;
    pause.skip->onClick.Add([&fun, cost] { fun.SkipLevel(cost); });
    fun.skipLevelButton = &pause.skip->gameObject();
    b.labels->gamePaused = pause.header;
    b.labels->skipLevel = pause.skipLabel;
    b.labels->resume = ButtonText(pause.resume, "resume");
    b.labels->settings = ButtonText(pause.settings, "settings");
    b.labels->mainMenu = ButtonText(menu, "mainMenu");
    b.labels->restartGO = ButtonText(restart, "restartGO");
    // Fun mode has no game-over screen: a player stuck on a level finds its demonstration here.
    ReplayButtonSetup watchHow;
    watchHow.source = ReplayWatchButton::Source::Demo;
    watchHow.contentDir = b.contentDir;
    watchHow.level = [&fun] { return DriftModeController::DriftModeSelected() ? 0 : fun.CurrentLevel(); };
    watchHow.leaving = [&ui] { return ui.Leaving(); };
    watchHow.changeScene = [&ui](int scene) {
        if (ui.isPaused) Time::SetTimeScale(1);
        ui.ChangeScene(scene);
    };
    BuildReplayButton(pause.panel, -465, watchHow);
    pause.menu->SetActive(false);
    return pause.resume;
}

void BuildSettings(WaterfrontBuild& b) {
    DriftUIManager& ui = *b.ui;
    SettingsPage settings = BuildSettingsPage(b.canvas, b.settingsHolder, true);
    ui.settingsMenu = settings.page;
    b.settings = settings.parts.settings;
    b.settings->music = b.fun->music;
    settings.parts.backButton->onClick.Add([&ui] { ui.Settings(); });
    NameSettingsLabels(*b.labels, settings.parts);
    settings.page->SetActive(false);
}

void BuildTutorial(WaterfrontBuild& b) {
    // On the driving controls: the introduction belongs to the drive and goes with the controls when the
    // pause menu or the completed screen opens.
    GameObject* parent = b.ui->drivingControlsCanvas ? b.ui->drivingControlsCanvas : b.canvas;
    GameObject* root = Cover(parent, "tutorial");
    auto* tutorial = b.canvas->AddComponent<Tutorial_FunMode>();
    tutorial->tutorial = root;
    // The top row of the screen holds the buttons (pause, reset, mirror, camera) at the right: the
    // introduction sits left of them, the reset line and the arrow under the reset button, clear of the
    // introduction's box.
    Image* box = Panel(root, "introPanel", at::kTop, {-200, -115}, {880, 160}, colors::kShade);
    box->raycastTarget = false;
    tutorial->introText = Label(&box->gameObject(), "introText", "", at::kCenter, {0, 0}, {840, 150}, 30,
                                colors::kWhite, TextAlignment::MiddleCenter, true);
    tutorial->resetButtonText = Label(root, "resetButtonText", "", at::kTopRight, {-490, -200}, {440, 120},
                                      28, colors::kYellow, TextAlignment::MiddleRight, true);
    Image* arrow = Icon(root, "tutorialArrow", "ui_arrow", at::kTopRight, {-222, -190}, 84, colors::kYellow);
    arrow->gameObject().transform.localRotation = Quat::AxisAngle({0, 0, 1}, kPi / 2);
    arrow->raycastTarget = false;
    tutorial->arrow = arrow;
    // A copy of the reset button's picture over it.
    Image* copy =
        Icon(root, "resetButtonHint", "park_restart", at::kTopRight, {-222, -72}, 76, colors::kYellow);
    copy->raycastTarget = false;
    tutorial->resetButton = copy;
    root->SetActive(false);
}

}  // namespace

void BuildWaterfrontMenus(WaterfrontBuild& b) {
    BuildTutorial(b);
    Button* resume = BuildPause(b);
    BuildSettings(b);
    // The loading screen comes later (BuildWaterfrontLoading hands it over).
    AddBackKeyPause(b.canvas, b.ui->drivingControlsCanvas, resume, nullptr);
}

void BuildWaterfrontLoading(WaterfrontBuild& b) {
    DriftUIManager& ui = *b.ui;
    LoadingScreen loading = BuildLoadingScreen(b.canvas, false);
    ui.loadingSlider = loading.slider;
    ui.loadingText = loading.text;
    ui.loadingScreen = loading.screen;
    if (auto* back = b.canvas->GetComponent<BackKeyPause>()) back->loadingScreen = loading.screen;
}

}  // namespace lw
