// The fun level's completed screen: its header starts above the screen and its panel below it, and the
// fun-mode controller slides them in when the level is completed. Also the not-enough-gold notice of the
// skip.
#include <string>

#include "content/scenes/ReplayButtons.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/waterfront/WaterfrontBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/drift/DriftUIManager.h"
#include "game/guidance/MoreRewardAnim.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageElements_DriftMode.h"
#include "game/localisation/LanguageManager.h"
#include "game/menus/FunModeController.h"

namespace lw {

using namespace ui;

namespace {
// Only the starting places are set here. Unlike the drift results, no resting positions are handed
// over; the controller receives the two rect transforms and moves them itself.
constexpr Vec2 kHeaderStart{0, 760};
constexpr Vec2 kPanelStart{0, -1100};
}  // namespace

// The buttons are split between two owners: the tripled reward and the next level go to the
// fun-mode controller, while the menu, restart and replay go through the drift UI manager. Both
// are captured by reference, so they have to outlive this screen, and both must be set in the
// build record before the call.
void BuildFunCompletedScreen(WaterfrontBuild& b) {
    FunModeController& fun = *b.fun;
    DriftUIManager& ui = *b.ui;
    LanguageElements_DriftMode* labels = b.labels;

    GameObject* screen = ShadedCover(b.canvas, "levelCompletedMenu", colors::kLevelShade);
    fun.levelCompletedMenu = screen;
    Image* header =
        Panel(screen, "levelCompletedHeader", at::kCenter, kHeaderStart, {1300, 150}, colors::kGreen);
    labels->levelCompletedHeader =
        Label(&header->gameObject(), "levelCompletedHeaderText", "", at::kCenter, {0, 0}, {1240, 140}, 54,
              colors::kWhite, TextAlignment::MiddleCenter, true);
    // The controller gets the transform of the header's panel, so the text inside travels along
    // with it.
    fun.levelCompletedHeader = header->gameObject().GetComponent<RectTransform>();

    Image* panel =
        Panel(screen, "levelCompletedPanel", at::kCenter, kPanelStart, {1120, 400}, colors::kPanel);
    GameObject* p = &panel->gameObject();
    fun.levelCompletedPanel = p->GetComponent<RectTransform>();
    // This one text has two holders: the controller here and the localiser's labels further down.
    // Whichever writes last decides what is shown.
    fun.congratulationsText = Label(p, "congratulationsText", "", at::kCenter, {0, 130}, {1040, 110}, 40,
                                    colors::kWhite, TextAlignment::MiddleCenter, false);
    fun.rewardText = Label(p, "rewardText", "", at::kCenter, {0, 45}, {1000, 64}, 56, colors::kYellow,
                           TextAlignment::MiddleCenter, true);

    // A wide row read from left to right: video icon, caption, amount, coin. The amount is aligned
    // right so that its last digit stays beside the coin however long the number gets.
    Button* x3 = MakeButton(p, "x3MoreRewardButton", at::kCenter, {0, -45}, {720, 104}, colors::kPurple);
    GameObject* x3o = &x3->gameObject();
    Icon(x3o, "videoIcon", "park_video", at::kLeft, {64, 0}, 76);
    labels->watchAD_levelcompleted = Label(x3o, "watchAD_levelcompleted", "", at::kLeft, {250, 0}, {270, 100},
                                           42, colors::kWhite, TextAlignment::MiddleCenter, true);
    fun.x3MoreRewardText = Label(x3o, "x3MoreRewardText", "+00", at::kRight, {-215, 0}, {260, 100}, 48,
                                 colors::kYellow, TextAlignment::MiddleRight, true);
    Icon(x3o, "coinIcon", "ui_coin", at::kRight, {-48, 0}, 56);
    x3->oncePerOpening = true;
    x3->onClick.Add([&fun] { fun.x3MoreReward(); });
    // The controller is given the button's object, not the button component, so it can switch the
    // whole row, icons and texts included, on or off.
    fun.x3MoreRewardButton = x3o;
    x3o->AddComponent<MoreRewardAnim>();
    HideWhileWatching(x3o);

    // The three buttons are 320 wide at x -350, 0 and 350, leaving gaps of 30. The row ends at 510
    // either way, inside the panel's half width of 560, so a fourth would not fit beside them.
    Button* menu = LabelledButton(p, "mainMenuButton_LC", at::kCenter, {-350, -145}, {320, 96}, colors::kGrey,
                                  "mainMenuLC", 40);
    menu->onClick.Add([&ui] { ui.MainMenu(); });
    Button* restart = LabelledButton(p, "restartButton_LC", at::kCenter, {0, -145}, {320, 96}, colors::kBlue,
                                     "restartLC", 40);
    restart->onClick.Add([&ui] { ui.Restart(); });
    Button* next = LabelledButton(p, "nextLevelButton", at::kCenter, {350, -145}, {320, 96}, colors::kGreen,
                                  "nextLevel", 40);
    next->onClick.Add([&fun] { fun.NextLevel(); });
    // Kept as an object, like the reward button, so the controller can hide it separately from its
    // neighbours.
    fun.nextLevelButton = &next->gameObject();
    ReplayButtonSetup watchRun;
    // Asks the manager at the moment of the call instead of storing an answer now, when the scene
    // is still being built.
    watchRun.leaving = [&ui] { return ui.Leaving(); };
    // Scene changes from the replay button take the manager's route too, so its leaving state and
    // the change stay in one place.
    watchRun.changeScene = [&ui](int scene) { ui.ChangeScene(scene); };
    BuildReplayButton(p, -262, watchRun);
    // Each name repeats the one passed to LabelledButton above; renaming a caption means changing
    // both.
    labels->mainMenuLC = ButtonText(menu, "mainMenuLC");
    labels->restartLC = ButtonText(restart, "restartLC");
    labels->nextLevel = ButtonText(next, "nextLevel");
    labels->congratulations = fun.congratulationsText;
    // Hidden only as a whole: the children keep their own active flags, so activating
    // levelCompletedMenu brings up the header and the panel at their starting places.
    screen->SetActive(false);
}

// The notice of a skip the gold does not cover. It is not one of the localiser's labels: its text is the
// table's in use when the scene is built.
void BuildNotEnoughMoneyPanel(WaterfrontBuild& b) {
    // A cover of its own on the canvas, not a child of the completed screen, so it can appear
    // while that screen is hidden.
    GameObject* notice = ShadedCover(b.canvas, "notEnoughMoneyPanel", colors::kLevelShade);
    b.fun->notEnoughMoneyPanel = notice;
    Image* panel = Panel(notice, "noticePanel", at::kCenter, {0, 0}, {900, 420}, colors::kPanel);
    GameObject* p = &panel->gameObject();
    Icon(p, "gemIcon", "ui_gem", at::kTop, {0, -90}, 110);
    Label(p, "notEnoughMoney", LanguageManager::Current().notEnoughMoney, at::kCenter, {0, 0}, {820, 120}, 44,
          colors::kWhite, TextAlignment::MiddleCenter, true);
    Button* ok = MakeButton(p, "closeNotEnoughMoneyButton", at::kBottom, {0, 90}, {300, 110}, colors::kGreen,
                            "OK", 48);
    // Captures the pointer by value, because the local variable is gone by the time the button is
    // pressed. Closing only hides the notice, so it can be shown again through
    // notEnoughMoneyPanel.
    ok->onClick.Add([notice] { notice->SetActive(false); });
    notice->SetActive(false);
}

}  // namespace lw
