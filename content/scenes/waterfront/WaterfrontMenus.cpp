// The pause menu (resume, settings, main menu, restart and, in fun mode, the paid skip), the settings panel
// all scenes share, the first fun level's tutorial and the loading screen.
#include <string>

#include "content/scenes/SettingsPanel.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/waterfront/WaterfrontBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/drift/DriftUIManager.h"
#include "game/guidance/TipsDisplayer.h"
#include "game/guidance/Tutorial_FunMode.h"
#include "game/localisation/LanguageElements_DriftMode.h"
#include "game/localisation/Settings.h"
#include "game/menus/FunModeController.h"

namespace lw {

using namespace ui;

namespace {

void BuildPause(WaterfrontBuild& b) {
    DriftUIManager& ui = *b.ui;
    FunModeController& fun = *b.fun;
    GameObject* pause = ShadedCover(b.canvas, "pauseMenu", colors::kLevelShade);
    ui.pauseMenu = pause;
    Image* panel = Panel(pause, "pausePanel", at::kCenter, {0, 0}, {760, 820}, colors::kPanel);
    GameObject* p = &panel->gameObject();
    b.labels->gamePaused = Label(p, "gamePaused", "", at::kTop, {0, -90}, {700, 100}, 60, colors::kWhite,
                                 TextAlignment::MiddleCenter, true);
    Button* resume =
        LabelledButton(p, "resumeButton", at::kTop, {0, -240}, {560, 120}, colors::kGreen, "resume");
    resume->onClick.Add([&ui] { ui.Resume(); });
    Button* settings =
        LabelledButton(p, "settingsButton", at::kTop, {0, -380}, {560, 120}, colors::kBlue, "settings");
    settings->onClick.Add([&ui] { ui.Settings(); });
    Button* menu = LabelledButton(p, "mainMenuButton", at::kTop, {-145, -520}, {270, 120}, colors::kGrey,
                                  "mainMenu", 38);
    menu->onClick.Add([&ui] { ui.MainMenu(); });
    Button* restart =
        LabelledButton(p, "restartButton", at::kTop, {145, -520}, {270, 120}, colors::kBlue, "restartGO", 38);
    restart->onClick.Add([&ui] { ui.Restart(); });
    Button* skip = MakeButton(p, "skipLevelButton", at::kTop, {0, -670}, {560, 120}, colors::kOrange);
    GameObject* so = &skip->gameObject();
    b.labels->skipLevel = Label(so, "skipLevel", "", at::kCenter, {-70, 0}, {400, 110}, 44, colors::kWhite,
                                TextAlignment::MiddleCenter, true);
    Icon(so, "gemIcon", "ui_gem", at::kRight, {-160, 0}, 54);
    Label(so, "skipCost", std::to_string(b.skipCost), at::kRight, {-68, 0}, {110, 110}, 40, colors::kWhite,
          TextAlignment::MiddleLeft, true);
    const int cost = b.skipCost;
    skip->onClick.Add([&fun, cost] { fun.SkipLevel(cost); });
    fun.skipLevelButton = so;
    b.labels->resume = ButtonText(resume, "resume");
    b.labels->settings = ButtonText(settings, "settings");
    b.labels->mainMenu = ButtonText(menu, "mainMenu");
    b.labels->restartGO = ButtonText(restart, "restartGO");
    pause->SetActive(false);
}

void BuildSettings(WaterfrontBuild& b) {
    DriftUIManager& ui = *b.ui;
    // Opened over the pause menu, which stays open beneath: the page hides it (and the level) entirely.
    GameObject* page = Cover(b.canvas, "settingsMenu");
    Backdrop(page, "pageBackdrop", colors::kBackdrop);
    ui.settingsMenu = page;
    SettingsPanel parts = BuildSettingsPanel(page, b.settingsHolder, true);
    b.settings = parts.settings;
    b.settings->music = b.fun->music;
    parts.backButton->onClick.Add([&ui] { ui.Settings(); });
    b.labels->controls = parts.controls;
    b.labels->graphics = parts.graphics;
    b.labels->sound = parts.audio;
    b.labels->ultra = parts.ultra;
    b.labels->high = parts.high;
    b.labels->medium = parts.medium;
    b.labels->low = parts.low;
    page->SetActive(false);
}

void BuildTutorial(WaterfrontBuild& b) {
    GameObject* root = Cover(b.canvas, "tutorial");
    auto* tutorial = b.canvas->AddComponent<Tutorial_FunMode>();
    tutorial->tutorial = root;
    // The top row of the screen holds the buttons (pause, reset, mirror, camera) at the right: the
    // introduction sits left of them, the reset line and the arrow under the reset button.
    Image* box = Panel(root, "introPanel", at::kTop, {-90, -115}, {1000, 160}, colors::kShade);
    box->raycastTarget = false;
    tutorial->introText = Label(&box->gameObject(), "introText", "", at::kCenter, {0, 0}, {960, 150}, 30,
                                colors::kWhite, TextAlignment::MiddleCenter, true);
    tutorial->resetButtonText = Label(root, "resetButtonText", "", at::kTopRight, {-530, -190}, {520, 100},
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
    BuildPause(b);
    BuildSettings(b);
}

void BuildWaterfrontLoading(WaterfrontBuild& b) {
    DriftUIManager& ui = *b.ui;
    GameObject* loading = Cover(b.canvas, "loadingScreen");
    Backdrop(loading, "background", colors::kBackdrop);
    loading->AddComponent<CanvasGroup>();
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

}  // namespace lw
