/*
 * Lays out the pause menu, settings page and loading screen as trees of widgets, and returns
 * structs of plain pointers to the parts a scene has to bind or fill. Several labels are created
 * empty, so their texts must be set before they are shown. A separate helper attaches the back
 * key's component and connects it to buttons that exist already. The loading screen is switched
 * off at the end of its build, whereas the other two builders leave showing and hiding to their
 * caller.
 */
#include "content/scenes/DrivingSceneScreens.h"

#include <string>

#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/driving/BackKeyPause.h"
#include "game/guidance/TipsDisplayer.h"

namespace lw {

using namespace ui;

PauseMenu BuildPauseMenu(GameObject* canvas, const char* skipLabelName, int skipCost,
                         const std::function<void(GameObject* panel)>& row) {
    PauseMenu m;
    m.menu = ShadedCover(canvas, "pauseMenu", colors::kLevelShade);
    Image* panel = Panel(m.menu, "pausePanel", at::kCenter, {0, 0}, {760, 820}, colors::kPanel);
    GameObject* p = m.panel = &panel->gameObject();
    m.header = Label(p, "gamePaused", "", at::kTop, {0, -90}, {700, 100}, 60, colors::kWhite,
                     TextAlignment::MiddleCenter, true);
    m.resume = LabelledButton(p, "resumeButton", at::kTop, {0, -240}, {560, 120}, colors::kGreen, "resume");
    m.settings =
        LabelledButton(p, "settingsButton", at::kTop, {0, -380}, {560, 120}, colors::kBlue, "settings");
    // The scene's callback must not be empty, since calling an empty std::function throws. It runs
    // here so that its buttons, at kRowY = -520, fall between settings at -380 and skip at -670,
    // in child order as well as on screen.
    row(p);
    m.skip = MakeButton(p, "skipLevelButton", at::kTop, {0, -670}, {560, 120}, colors::kOrange);
    GameObject* so = &m.skip->gameObject();
    m.skipLabel = Label(so, skipLabelName, "", at::kCenter, {-70, 0}, {400, 110}, 44, colors::kWhite,
                        TextAlignment::MiddleCenter, true);
    Icon(so, "gemIcon", "ui_gem", at::kRight, {-160, 0}, 54);
    // The cost is turned into text once; a later change of price does not reach this label.
    Label(so, "skipCost", std::to_string(skipCost), at::kRight, {-68, 0}, {110, 110}, 40, colors::kWhite,
          TextAlignment::MiddleLeft, true);
    return m;
}

SettingsPage BuildSettingsPage(GameObject* canvas, GameObject* holder, bool waterfront) {
    SettingsPage s;
    s.page = Cover(canvas, "settingsMenu");
    // The backdrop is created before the panel so that it lies beneath the panel's widgets.
    Backdrop(s.page, "pageBackdrop", colors::kBackdrop);
    s.parts = BuildSettingsPanel(s.page, holder, waterfront);
    return s;
}

// Call it after the driving controls are built: the pause button is looked up once, here. A
// missing canvas, object or Button component leaves that pointer null.
void AddBackKeyPause(GameObject* holder, GameObject* controlsCanvas, Button* resume,
                     GameObject* loadingScreen) {
    auto* back = holder->AddComponent<BackKeyPause>();
    GameObject* pause = controlsCanvas ? controlsCanvas->FindChild("pauseButton") : nullptr;
    back->pauseButton = pause ? pause->GetComponent<Button>() : nullptr;
    back->resumeButton = resume;
    back->loadingScreen = loadingScreen;
}

// Without the car icon the returned carIcon stays null, so a caller that shows progress must check
// it.
LoadingScreen BuildLoadingScreen(GameObject* canvas, bool carIcon) {
    LoadingScreen l;
    GameObject* loading = l.screen = Cover(canvas, "loadingScreen");
    Backdrop(loading, "background", colors::kBackdrop);
    loading->AddComponent<CanvasGroup>();
    if (carIcon) {
        GameObject* iconNode = Node(loading, "carLoadingIcon", at::kCenter, {0, 140}, {420, 210});
        Image* icon = l.carIcon = iconNode->AddComponent<Image>("park_car");
        // A filled image shows just the part given by fillAmount, so the car starts invisible at 0
        // and appears as loading code raises the amount.
        icon->type = ImageType::Filled;
        icon->fillMethod = FillMethod::Horizontal;
        icon->fillAmount = 0;
        icon->color = colors::kOrange;
    }
    l.slider =
        Bar(loading, "loadingSlider", at::kCenter, {0, -40}, {900, 40}, colors::kOrange, "fillArea", "fill");
    l.text = Label(loading, "loadingText", "", at::kCenter, {0, -120}, {900, 80}, 44, colors::kWhite,
                   TextAlignment::MiddleCenter, true);
    Text* header = Label(loading, "tipsHeader", "", at::kBottom, {0, 250}, {1200, 70}, 40, colors::kYellow,
                         TextAlignment::MiddleCenter, true);
    Text* tip = Label(loading, "tip", "", at::kBottom, {0, 160}, {1500, 110}, 36, colors::kWhite,
                      TextAlignment::MiddleCenter, false);
    auto* tips = loading->AddComponent<TipsDisplayer>();
    tips->headerText = header;
    tips->tipsText = tip;
    // Hidden last, when the tree is complete; the scene activates it when loading starts.
    loading->SetActive(false);
    return l;
}

}  // namespace lw
