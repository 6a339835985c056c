// The pause menu, the in-level settings panel (the settings panel all scenes share), the not-enough-gold
// notice, the test-drive panel, the level tutorial's hints and the loading screen.
#include <string>

#include "content/scenes/SettingsPanel.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/parking/ParkingHud.h"
#include "content/scenes/parking/TutorialGasWatcher.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/garage/TestDrive_Timer.h"
#include "game/guidance/PointFinger.h"
#include "game/guidance/TipsDisplayer.h"
#include "game/guidance/Tutorial.h"
#include "game/localisation/LanguageElements_Gameplay.h"
#include "game/parking/LevelController.h"
#include "game/parking/UIController.h"

namespace lw {

using namespace ui;

namespace {

void BuildPause(ParkingHudContext& c) {
    UIController& ui = *c.ui;
    GameObject* pause = ShadedCover(c.canvas, "pauseMenu", colors::kLevelShade);
    ui.pauseMenu = pause;
    Image* panel = Panel(pause, "pausePanel", at::kCenter, {0, 0}, {760, 820}, colors::kPanel);
    GameObject* p = &panel->gameObject();
    Text* header = Label(p, "gamePaused", "", at::kTop, {0, -90}, {700, 100}, 60, colors::kWhite,
                         TextAlignment::MiddleCenter, true);
    Button* resume =
        LabelledButton(p, "resumeButton", at::kTop, {0, -240}, {560, 120}, colors::kGreen, "resume");
    resume->onClick.Add([&ui] { ui.Resume(); });
    Button* settings =
        LabelledButton(p, "settingsButton", at::kTop, {0, -380}, {560, 120}, colors::kBlue, "settings");
    settings->onClick.Add([&ui] { ui.Settings(); });
    Button* menu =
        LabelledButton(p, "mainMenuButton", at::kTop, {-70, -520}, {420, 120}, colors::kGrey, "mainMenu");
    menu->onClick.Add([&ui] { ui.MainMenu(); });
    Button* replay = MakeButton(p, "restartButton", at::kTop, {210, -520}, {120, 120}, colors::kBlue);
    Icon(&replay->gameObject(), "icon", "park_restart", at::kCenter, {0, 0}, 76);
    replay->onClick.Add([&ui] { ui.Restart(); });
    ui.restartButton = &replay->gameObject();
    Button* skip = MakeButton(p, "skipLevelButton", at::kTop, {0, -670}, {560, 120}, colors::kOrange);
    GameObject* so = &skip->gameObject();
    Text* skipLabel = Label(so, "skipLevelPause", "", at::kCenter, {-70, 0}, {400, 110}, 44, colors::kWhite,
                            TextAlignment::MiddleCenter, true);
    Icon(so, "gemIcon", "ui_gem", at::kRight, {-160, 0}, 54);
    Label(so, "skipCost", std::to_string(c.skipCost), at::kRight, {-68, 0}, {110, 110}, 40, colors::kWhite,
          TextAlignment::MiddleLeft, true);
    int cost = c.skipCost;
    skip->onClick.Add([&ui, cost] { ui.SkipLevel(cost); });
    ui.skipLevelButton = so;
    if (c.labels) {
        c.labels->gamePaused = header;
        c.labels->resume = ButtonText(resume, "resume");
        c.labels->settings = ButtonText(settings, "settings");
        c.labels->mainMenu = ButtonText(menu, "mainMenu");
        c.labels->skipLevelPause = skipLabel;
    }
}

void BuildSettings(ParkingHudContext& c) {
    UIController& ui = *c.ui;
    // Opened over the pause menu, which stays open beneath: the page hides it (and the level) entirely.
    GameObject* settingsPage = Cover(c.canvas, "settingsMenu");
    Backdrop(settingsPage, "pageBackdrop", colors::kBackdrop);
    ui.settingsMenu = settingsPage;
    // The panel's Settings sits on the controller object, so the saved choices apply when the level starts.
    SettingsPanel parts = BuildSettingsPanel(settingsPage, &ui.gameObject());
    parts.backButton->onClick.Add([&ui] { ui.Settings(); });
    if (c.labels) {
        c.labels->controls = parts.controls;
        c.labels->graphics = parts.graphics;
        c.labels->sound = parts.audio;
        c.labels->ultra = parts.ultra;
        c.labels->high = parts.high;
        c.labels->medium = parts.medium;
        c.labels->low = parts.low;
    }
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
    GameObject* pop0 = Node(root, "popUp0", at::kBottomRight, {-330, 470}, {210, 210});
    auto* pop0Image = pop0->AddComponent<Image>("ui_circle");
    pop0Image->color = {0, 0, 0, 0.35f};
    Icon(pop0, "pedalIcon", "ui_pedal_gas", at::kCenter, {0, 0}, 130);
    auto* next = pop0->AddComponent<Button>();
    next->onClick.Add([tutorial] { tutorial->Step(1); });
    // The arrow belongs to the first hint: it goes when the hint goes.
    Image* extra = Icon(pop0, "extraArrow", "ui_arrow", at::kCenter, {160, -60}, 110, colors::kYellow);
    extra->gameObject().transform.localRotation = Quat::AxisAngle({0, 0, 1}, -kPi / 2);
    // Step 1: steer with the wheel, and use the gear selector.
    GameObject* pop1 = Node(root, "popUp1", at::kBottomLeft, {270, 520}, {240, 120});
    pop1->AddComponent<Image>("ui_round")->color = {0, 0, 0, 0.35f};
    Image* finger =
        Icon(root, "fingerPointer", "ui_circle", at::kBottomLeft, {270, 400}, 70, {1, 1, 1, 0.8f});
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
    GameObject* loading = Cover(c.canvas, "loadingScreen");
    Backdrop(loading, "background", {0.07f, 0.10f, 0.18f, 1});
    loading->AddComponent<CanvasGroup>();
    GameObject* iconNode = Node(loading, "carLoadingIcon", at::kCenter, {0, 140}, {420, 210});
    auto* icon = iconNode->AddComponent<Image>("park_car");
    icon->type = ImageType::Filled;
    icon->fillMethod = FillMethod::Horizontal;
    icon->fillAmount = 0;
    icon->color = colors::kOrange;
    ui.carLoadingIcon = icon;
    ui.loadingSlider =
        Bar(loading, "loadingSlider", at::kCenter, {0, -40}, {900, 40}, colors::kOrange, "fillArea", "fill");
    ui.loadingText = Label(loading, "loadingText", "", at::kCenter, {0, -120}, {900, 80}, 44, colors::kWhite,
                           TextAlignment::MiddleCenter, true);
    Text* header = Label(loading, "tipsHeader", "", at::kBottom, {0, 250}, {1200, 70}, 40, colors::kYellow,
                         TextAlignment::MiddleCenter, true);
    Text* tip = Label(loading, "tip", "", at::kBottom, {0, 160}, {1500, 110}, 36, colors::kWhite,
                      TextAlignment::MiddleCenter, false);
    auto* tips = loading->AddComponent<TipsDisplayer>();
    tips->headerText = header;
    tips->tipsText = tip;
    ui.loadingScreen = loading;
    loading->SetActive(false);
}

}  // namespace

void BuildMenus(ParkingHudContext& c) {
    BuildPause(c);
    BuildSettings(c);
    BuildNotice(c);
    BuildTestDrivePanel(c);
    TutorialGasWatcher* watcher = nullptr;
    if (c.ui->drivingControlsCanvas)
        watcher = c.ui->drivingControlsCanvas->GetComponent<TutorialGasWatcher>();
    BuildTutorial(c, watcher);
    BuildLoading(c);
}

}  // namespace lw
