// The completed screen and the game-over screen. Their headers start above the screen and their panels
// below it; UIController slides them into place when a screen opens.
#include <string>

#include "content/scenes/ReplayButtons.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/parking/ParkingHud.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/guidance/MoreRewardAnim.h"
#include "game/localisation/LanguageElements_Gameplay.h"
#include "game/parking/UIController.h"
#include "game/shell/SavedKeys.h"

namespace lw {

using namespace ui;

namespace {

// Offsets from the screen centre with y pointing up. The 400 high completed panel therefore starts
// with its top edge at -900, and the 440 high game-over panel at -880.
constexpr Vec2 kHeaderStart{0, 760};
constexpr Vec2 kPanelStart{0, -1100};

// Builds one screen's title bar at its starting offset. The bar's rect is returned for the
// controller to move, and the empty text comes back through `text`, which must not be null, so
// that it can be handed to the localisation labels.
RectTransform* Header(GameObject* screen, std::string name, Color color, std::string textName, Text** text) {
    Image* header = Panel(screen, std::move(name), at::kCenter, kHeaderStart, {1300, 150}, color);
    *text = Label(&header->gameObject(), std::move(textName), "", at::kCenter, {0, 0}, {1240, 140}, 54,
                  colors::kWhite, TextAlignment::MiddleCenter, true);
    return header->gameObject().GetComponent<RectTransform>();
}

}  // namespace

// Builds both screens, gives the controller the parts it needs and binds each button to a
// controller method. The click handlers refer to the controller itself, not to the context, so
// they stay valid after this function returns as long as the controller lives. `c.labels` may be
// null, but `c.ui` may not.
void BuildOutcomeScreens(ParkingHudContext& c) {
    UIController& ui = *c.ui;
    LanguageElements_Gameplay* labels = c.labels;

    // Completed screen.
    GameObject* completed = ShadedCover(c.canvas, "levelCompletedMenu", colors::kLevelShade);
    ui.levelCompletedMenu = completed;
    Text* completedHeaderText = nullptr;
    ui.levelCompletedHeader = Header(completed, "levelCompletedHeader", colors::kGreen,
                                     "levelCompletedHeaderText", &completedHeaderText);
    // The rows are placed from the panel's centre, whose edges are at 200 and -200. The reward
    // button covers 7 to -97 and the button row -97 to -193, so they touch without overlapping.
    // Making either one taller means moving the other.
    Image* panel =
        Panel(completed, "levelCompletedPanel", at::kCenter, kPanelStart, {1120, 400}, colors::kPanel);
    GameObject* p = &panel->gameObject();
    ui.levelCompletedPanel = p->GetComponent<RectTransform>();
    ui.congratulationsText = Label(p, "congratulationsText", "", at::kCenter, {0, 130}, {1040, 110}, 40,
                                   colors::kWhite, TextAlignment::MiddleCenter, false);
    ui.rewardText = Label(p, "rewardText", "", at::kCenter, {0, 45}, {1000, 64}, 56, colors::kYellow,
                          TextAlignment::MiddleCenter, true);
    Button* x3 = MakeButton(p, "x3MoreRewardButton", at::kCenter, {0, -45}, {720, 104}, colors::kPurple);
    GameObject* x3o = &x3->gameObject();
    Icon(x3o, "videoIcon", "park_video", at::kLeft, {64, 0}, 76);
    Text* watchAd = Label(x3o, "watchAD", "", at::kLeft, {250, 0}, {270, 100}, 42, colors::kWhite,
                          TextAlignment::MiddleCenter, true);
    // The amount is a figure and not a translated word, so the controller gets this text directly
    // and it is absent from the labels at the end.
    ui.x3MoreRewardText = Label(x3o, "x3MoreRewardText", "+00", at::kRight, {-215, 0}, {260, 100}, 48,
                                colors::kYellow, TextAlignment::MiddleRight, true);
    Icon(x3o, "coinIcon", "ui_coin", at::kRight, {-48, 0}, 56);
    // Both buttons with the video icon, this one and the free continue on the game-over screen,
    // set this flag and are passed to HideWhileWatching.
    x3->oncePerOpening = true;
    x3->onClick.Add([&ui] { ui.x3MoreReward(); });
    ui.x3MoreRewardButton = x3o;
    x3o->AddComponent<MoreRewardAnim>();
    HideWhileWatching(x3o);

    // Three buttons 320 wide at -350, 0 and 350 leave gaps of 30 and reach 510 to either side,
    // inside the panel's 560.
    Button* menuLC = LabelledButton(p, "mainMenuButton_LC", at::kCenter, {-350, -145}, {320, 96},
                                    colors::kGrey, "mainMenuLC", 40);
    menuLC->onClick.Add([&ui] { ui.MainMenu(); });
    Button* restartLC = LabelledButton(p, "restartButton_LC", at::kCenter, {0, -145}, {320, 96},
                                       colors::kBlue, "restartLC", 40);
    restartLC->onClick.Add([&ui] { ui.Restart(); });
    Button* next = LabelledButton(p, "nextLevelButton", at::kCenter, {350, -145}, {320, 96}, colors::kGreen,
                                  "nextLevel", 40);
    next->onClick.Add([&ui] { ui.NextLevel(); });
    ui.nextLevelButton = &next->gameObject();
    ReplayButtonSetup watchRun;
    // Asked when the callback runs, so the answer is the controller's state at that moment and not
    // the one at build time.
    watchRun.leaving = [&ui] { return ui.leaving(); };
    watchRun.changeScene = [&ui](int scene) { ui.ChangeScene(scene); };
    // As a child of the panel this button slides in with it, although -262 lies below the panel's
    // bottom edge at -200.
    BuildReplayButton(p, -262, watchRun);

    // Game-over screen.
    GameObject* over = ShadedCover(c.canvas, "gameOverMenu", colors::kLevelShade);
    ui.gameOverMenu = over;
    Text* overHeaderText = nullptr;
    ui.gameOverHeader = Header(over, "gameOverHeader", colors::kRed, "gameOverHeaderText", &overHeaderText);
    Image* overPanel = Panel(over, "gameOverPanel", at::kCenter, kPanelStart, {1120, 440}, colors::kPanel);
    GameObject* gp = &overPanel->gameObject();
    ui.gameOverPanel = gp->GetComponent<RectTransform>();
    Button* cont = MakeButton(gp, "continueFreeButton", at::kCenter, {0, 120}, {680, 120}, colors::kGreen);
    Icon(&cont->gameObject(), "videoIcon", "park_video", at::kLeft, {80, 0}, 88);
    Text* contLabel = Label(&cont->gameObject(), "continueFree", "", at::kCenter, {50, 0}, {520, 120}, 48,
                            colors::kWhite, TextAlignment::MiddleCenter, true);
    cont->oncePerOpening = true;
    cont->onClick.Add([&ui] { ui.ContinueFree(); });
    // The controller keeps the Button component here, while for the other buttons it stores the
    // game object.
    ui.continueFreeButton = cont;
    HideWhileWatching(&cont->gameObject());
    // Sits in the gap between the continue button, which ends at 60, and the row below, which
    // starts at -25: a height of 50 around 28 covers 53 to 3.
    Text* retry = Label(gp, "retry", "", at::kCenter, {0, 28}, {900, 50}, 34, {0.75f, 0.80f, 0.90f, 1},
                        TextAlignment::MiddleCenter, true);

    Button* replay = LabelledButton(gp, "replayButton_GO", at::kCenter, {-350, -85}, {320, 120},
                                    colors::kBlue, "restartGO", 40);
    replay->onClick.Add([&ui] { ui.Restart(); });
    ui.replayButton_GO = &replay->gameObject();
    Button* menuGO = LabelledButton(gp, "mainMenuButton_GO", at::kCenter, {0, -85}, {320, 120}, colors::kGrey,
                                    "mainMenuGO", 40);
    menuGO->onClick.Add([&ui] { ui.MainMenu(); });
    ui.mainMenuButton_GO = &menuGO->gameObject();
    // Put together by hand because it carries two lines: the word above, and the gem with the
    // price below.
    Button* skip = MakeButton(gp, "skipLevelButton_GO", at::kCenter, {350, -85}, {320, 120}, colors::kOrange);
    GameObject* so = &skip->gameObject();
    Text* skipLabel = Label(so, "skipLevel", "", at::kCenter, {0, 22}, {300, 60}, 36, colors::kWhite,
                            TextAlignment::MiddleCenter, true);
    Icon(so, "gemIcon", "ui_gem", at::kCenter, {-40, -30}, 44);
    // The price shown and the price passed to SkipLevel both come from `c.skipCost`, so they
    // cannot differ.
    Label(so, "skipCost", std::to_string(c.skipCost), at::kCenter, {40, -30}, {90, 50}, 34, colors::kWhite,
          TextAlignment::MiddleLeft, true);
    // Copied so that the click handler holds the number itself and does not depend on the context,
    // which the caller may have dropped by then.
    int cost = c.skipCost;
    skip->onClick.Add([&ui, cost] { ui.SkipLevel(cost); });
    ui.skipLevelButton_GO = so;
    ReplayButtonSetup watchHow;
    // Unlike the completed screen's button, this one plays a demonstration, so it also needs the
    // content folder and a level.
    watchHow.source = ReplayWatchButton::Source::Demo;
    watchHow.contentDir = c.contentDir;
    // Read from the saved key at each call, so it follows the selected level instead of fixing the
    // one at build time.
    watchHow.level = [] { return SavedKeys::SelectedLevel.Get(); };
    watchHow.leaving = [&ui] { return ui.leaving(); };
    watchHow.changeScene = [&ui](int scene) { ui.ChangeScene(scene); };
    BuildReplayButton(gp, -282, watchHow);

    // The texts listed here were created empty or by LabelledButton and get their words through
    // the labels. ButtonText looks a text up by name, so each name has to match the one given to
    // LabelledButton above, such as "restartGO" for the replay button.
    if (labels) {
        labels->levelCompletedHeader = completedHeaderText;
        labels->congratulations = ui.congratulationsText;
        labels->watchAD = watchAd;
        labels->mainMenuLC = ButtonText(menuLC, "mainMenuLC");
        labels->restartLC = ButtonText(restartLC, "restartLC");
        labels->nextLevel = ButtonText(next, "nextLevel");
        labels->gameOverHeader = overHeaderText;
        labels->continueFree = contLabel;
        labels->retry = retry;
        labels->restartGO = ButtonText(replay, "restartGO");
        labels->mainMenuGO = ButtonText(menuGO, "mainMenuGO");
        labels->skipLevel = skipLabel;
    }
}

}  // namespace lw
