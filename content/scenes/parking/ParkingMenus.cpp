// The pause menu, the in-level settings panel (the settings panel all scenes share), the not-enough-gold
// notice, the test-drive panel, the level tutorial's hints, the loading screen and the back key.
#include "content/scenes/DrivingSceneScreens.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/parking/ParkingHud.h"
#include "content/scenes/parking/TutorialGasWatcher.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/garage/TestDrive_Timer.h"
#include "game/guidance/PointFinger.h"
#include "game/guidance/Tutorial.h"
#include "game/localisation/LanguageElements_Gameplay.h"
#include "game/parking/LevelController.h"
#include "game/parking/UIController.h"

namespace lw {

using namespace ui;

namespace {

Button* BuildPause(ParkingHudContext& c) {
    UIController& ui = *c.ui;
    Button* menu = nullptr;
    PauseMenu pause = BuildPauseMenu(c.canvas, "skipLevelPause", c.skipCost, [&](GameObject* p) {
        menu = LabelledButton(p, "mainMenuButton", at::kTop, {-70, PauseMenu::kRowY}, {420, 120},
                              colors::kGrey, "mainMenu");
        Button* replay =
            MakeButton(p, "restartButton", at::kTop, {210, PauseMenu::kRowY}, {120, 120}, colors::kBlue);
        Icon(&replay->gameObject(), "icon", "park_restart", at::kCenter, {0, 0}, 76);
        replay->onClick.Add([&ui] { ui.Restart(); });
        ui.restartButton = &replay->gameObject();
    });
    ui.pauseMenu = pause.menu;
    pause.resume->onClick.Add([&ui] { ui.Resume(); });
    pause.settings->onClick.Add([&ui] { ui.Settings(); });
    menu->onClick.Add([&ui] { ui.MainMenu(); });
    int cost = c.skipCost;
    pause.skip->onClick.Add([&ui, cost] { ui.SkipLevel(cost); });
    ui.skipLevelButton = &pause.skip->gameObject();
    if (c.labels) {
        c.labels->gamePaused = pause.header;
        c.labels->resume = ButtonText(pause.resume, "resume");
        c.labels->settings = ButtonText(pause.settings, "settings");
        c.labels->mainMenu = ButtonText(menu, "mainMenu");
        c.labels->skipLevelPause = pause.skipLabel;
    }
    return pause.resume;
}

void BuildSettings(ParkingHudContext& c) {
    UIController& ui = *c.ui;
    // The panel's Settings sits on the controller object, so the saved choices apply when the level starts.
    SettingsPage settings = BuildSettingsPage(c.canvas, &ui.gameObject());
    ui.settingsMenu = settings.page;
    settings.parts.backButton->onClick.Add([&ui] { ui.Settings(); });
    if (c.labels) NameSettingsLabels(*c.labels, settings.parts);
}

void BuildNotice(ParkingHudContext& c) {
    GameObject* notice = ShadedCover(c.canvas, "notEnoughMoneyPanel", colors::kLevelShade);
    c.ui->notEnoughMoneyPanel = notice;
    Image* panel = Panel(notice, "noticePanel", at::kCenter, {0, 0}, {900, 420}, colors::kPanel);
    GameObject* p = &panel->gameObject();
    Icon(p, "gemIcon", "ui_gem", at::kTop, {0, -90}, 110);
    Text* text = Label(p, "notEnoughMoney", "", at::kCenter, {0, 0}, {820, 120}, 44, colors::kWhite,
                       TextAlignment::MiddleCenter, true);
    Button* ok = MakeButton(p, "closeNotEnoughMoneyButton", at::kBottom, {0, 90}, {300, 110}, colors::kGreen);
    Label(&ok->gameObject(), "ok", "OK", at::kCenter, {0, 0}, {300, 110}, 48, colors::kWhite,
          TextAlignment::MiddleCenter, true);
    ok->onClick.Add([notice] { notice->SetActive(false); });
    if (c.labels) c.labels->notEnoughMoney = text;
}

void BuildTestDrivePanel(ParkingHudContext& c) {
    // The test drive's countdown and label at the top middle, where a timed level shows its own timer, and
    // its end panel. The timer component stays idle outside a test drive and hides them.
    GameObject* panel = Cover(c.canvas, "testDrivePanel");
    auto* drive = panel->AddComponent<TestDrive_Timer>();
    Image* pill = Panel(panel, "timer", at::kTop, {0, -72}, {270, 88}, colors::kPill);
    pill->raycastTarget = false;
    Icon(&pill->gameObject(), "icon", "park_timer", at::kLeft, {50, 0}, 66, colors::kPurple);
    drive->timer = &pill->gameObject();
    drive->timerText = Label(&pill->gameObject(), "timerText", "00:00", at::kLeft, {170, 0}, {170, 88}, 46,
                             colors::kWhite, TextAlignment::MiddleCenter, true);
    Text* title = Label(panel, "testDrive", "", at::kTop, {0, -150}, {600, 60}, 40, colors::kYellow,
                        TextAlignment::MiddleCenter, true);
    drive->testDrive_Text = title;
    drive->topPanel = c.ui->topPanel;
    drive->levelTimer = c.level->timeDisplayer;
    drive->drivingControlsCanvas = c.ui->drivingControlsCanvas;

    GameObject* end = ShadedCover(panel, "testEndedPanel", colors::kLevelShade);
    end->AddComponent<CanvasGroup>();
    Image* box = Panel(end, "testEndedBox", at::kCenter, {0, 0}, {1100, 480}, colors::kPanel);
    Text* ended = Label(&box->gameObject(), "testEnded", "", at::kCenter, {0, 60}, {1000, 220}, 42,
                        colors::kWhite, TextAlignment::MiddleCenter, false);
    Button* menu = LabelledButton(&box->gameObject(), "mainMenuButton_TD", at::kBottom, {0, 90}, {420, 120},
                                  colors::kGreen, "mainMenuTD");
    menu->onClick.Add([drive] { drive->MainMenu(); });
    end->SetActive(false);
    drive->endMenu = end;
    if (c.labels) {
        c.labels->testDrive = title;
        c.labels->testEnded = ended;
        c.labels->mainMenuTD = ButtonText(menu, "mainMenuTD");
    }
}

void BuildTutorial(ParkingHudContext& c, TutorialGasWatcher* watcher) {
    GameObject* root = Cover(c.canvas, "tutorial");
    auto* tutorial = root->AddComponent<Tutorial>();
    // Step 0: give gas (a hint beside the pedals and an arrow at the gas pedal); tapping the hint moves on.
    GameObject* pop0 = Node(root, "popUp0", at::kBottomRight, {-330, 420}, {210, 210});
    auto* pop0Image = pop0->AddComponent<Image>("ui_circle");
    pop0Image->color = {0, 0, 0, 0.35f};
    Icon(pop0, "pedalIcon", "ui_pedal_gas", at::kCenter, {0, 0}, 130);
    auto* next = pop0->AddComponent<Button>();
    next->onClick.Add([tutorial] { tutorial->Step(1); });
    // The arrow belongs to the first hint: it goes when the hint goes.
    Image* extra = Icon(pop0, "extraArrow", "ui_arrow", at::kCenter, {210, -40}, 110, colors::kYellow);
    extra->gameObject().transform.localRotation = Quat::AxisAngle({0, 0, 1}, -kPi / 2);
    // Step 1: steer with the wheel, and use the gear selector.
    GameObject* pop1 = Node(root, "popUp1", at::kBottomLeft, {215, 440}, {240, 120});
    pop1->AddComponent<Image>("ui_round")->color = {0, 0, 0, 0.35f};
    Image* finger =
        Icon(root, "fingerPointer", "ui_circle", at::kBottomLeft, {215, 290}, 70, {1, 1, 1, 0.8f});
    Image* slider =
        Icon(root, "slider", "ui_round", at::kBottomRight, {-95, 720}, 130, {1, 0.8f, 0.2f, 0.35f});
    // A fingertip swipes up over the wheel again and again; the gear slot fills from the bottom.
    Image* tip =
        Icon(&finger->gameObject(), "swipeFinger", "ui_circle", at::kCenter, {0, -20}, 40, colors::kWhite);
    tip->gameObject().AddComponent<PointFinger>()->moveY = 70;
    slider->type = ImageType::Filled;
    slider->fillMethod = FillMethod::Vertical;
    slider->fillAmount = 0;
    slider->gameObject().AddComponent<PointFinger>();
    tutorial->popUps = {pop0, pop1};
    tutorial->extraArrow = &extra->gameObject();
    tutorial->fingerPointer = &finger->gameObject();
    tutorial->slider = &slider->gameObject();
    extra->gameObject().SetActive(false);
    finger->gameObject().SetActive(false);
    slider->gameObject().SetActive(false);
    if (watcher) watcher->tutorial = tutorial;
}

void BuildLoading(ParkingHudContext& c) {
    UIController& ui = *c.ui;
    LoadingScreen loading = BuildLoadingScreen(c.canvas, true);
    ui.carLoadingIcon = loading.carIcon;
    ui.loadingSlider = loading.slider;
    ui.loadingText = loading.text;
    ui.loadingScreen = loading.screen;
}

}  // namespace

void BuildMenus(ParkingHudContext& c) {
    // The tutorial's hints first, so that the pause menu, the settings page and the notices draw over
    // them (and take the taps) while the first level's tutorial is still up.
    TutorialGasWatcher* watcher = nullptr;
    if (c.ui->drivingControlsCanvas)
        watcher = c.ui->drivingControlsCanvas->GetComponent<TutorialGasWatcher>();
    BuildTutorial(c, watcher);
    Button* resume = BuildPause(c);
    BuildSettings(c);
    BuildNotice(c);
    BuildTestDrivePanel(c);
    BuildLoading(c);
    AddBackKeyPause(c.canvas, c.ui->drivingControlsCanvas, resume, c.ui->loadingScreen);
}

}  // namespace lw
