// The drift run's results ("driftCompletedMenu"): over a shade, a panel that fades in with the star rating,
// the score block and the money block (both slide in from the sides), the high score with its blinking
// "new" line, and the buttons (tripled reward, play again, main menu), each fading in after the one before.
#include <string>

#include "content/scenes/UiKit.h"
#include "content/scenes/waterfront/DriftSprites.h"
#include "content/scenes/waterfront/WaterfrontBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/drift/DriftUIManager.h"
#include "game/localisation/LanguageElements_DriftMode.h"

namespace lw {

using namespace ui;

namespace {

// Resting places of the two blocks, handed to the manager below as lastTransform_TS and
// lastTransform_Money. Each block is built at the same height as its resting place, so only x
// differs and the slide runs purely sideways.
constexpr Vec3 kScoreBlockShown{0, 70, 0};
constexpr Vec3 kMoneyBlockShown{0, -40, 0};
// Has to clear the panel: a block 1000 wide centred at -1500 ends at -1000, well past the panel's
// edge at -580. Widening the panel or the blocks eats into that margin.
constexpr float kBlockStartX = 1500;  // off the panel, either side

// Makes the button invisible and also dead to input, since alpha alone would leave an unseen
// button that can still be pressed. Whatever fades it in through the returned group has to restore
// both values.
CanvasGroup* FadingButton(Button* button) {
    auto* group = button->gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    return group;
}

}  // namespace

// Builds the whole tree once and leaves it hidden; the manager drives it afterwards through the
// pointers stored here. The manager and the label set must already be in the build record, as both
// are used without a check. The click handlers refer to the manager itself, so it has to outlive
// the buttons.
void BuildDriftResultsScreen(WaterfrontBuild& b) {
    // Comes before the star icons, which ask for their pictures by name. Repeated calls are
    // harmless because the registration returns early once it has been done.
    RegisterDriftSprites();
    DriftUIManager& ui = *b.ui;
    LanguageElements_DriftMode* labels = b.labels;

    GameObject* screen = ShadedCover(b.canvas, "driftCompletedMenu", colors::kLevelShade);
    ui.levelCompletedMenu = screen;
    Image* panelImage =
        Panel(screen, "driftCompletedPanel", at::kCenter, {0, 0}, {1160, 860}, colors::kPanel);
    GameObject* panel = &panelImage->gameObject();
    ui.levelCompletedPanel = panel->AddComponent<CanvasGroup>();
    // The panel's group starts transparent, so activating the screen shows only the shade until
    // this alpha is raised.
    ui.levelCompletedPanel->alpha = 0;

    ui.filledStar = kFilledStarSprite;
    ui.emptyStar = kEmptyStarSprite;
    GameObject* stars = Node(panel, "stars", at::kTop, {0, -130}, {640, 180});
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x -210, 0 and 210, with the middle one 18 higher to form a shallow
        // arc.
        Image* star = Icon(stars, "star" + std::to_string(i + 1), kEmptyStarSprite, at::kCenter,
                           {-210.0f + 210.0f * static_cast<float>(i), i == 1 ? 18.0f : 0.0f}, 150);
        // The size a filled star settles at, so filled and empty stars end alike.
        star->transform().localScale = {0.82f, 0.82f, 0.82f};
        // Each star is hidden on its own, so showing the screen does not reveal the rating; they
        // have to be activated one by one. The list runs from left to right, index 0 being the
        // leftmost, and is appended to, so a second build for the same manager would add three
        // more.
        star->gameObject().SetActive(false);
        ui.starImages.push_back(star);
    }

    // Starts off to the left and moves as one piece, since the caption and the number are its
    // children.
    GameObject* score =
        Node(panel, "totalScoreDisplayer", at::kCenter, {-kBlockStartX, kScoreBlockShown.y}, {1000, 96});
    ui.totalScoreDisplayer = score;
    ui.lastTransform_TS = kScoreBlockShown;
    ui.totalScore_text = Label(score, "totalScore_text", "", at::kLeft, {250, 0}, {480, 90}, 48,
                               colors::kWhite, TextAlignment::MiddleRight, true);
    ui.score_text = Label(score, "score_text", "", at::kRight, {-250, 0}, {480, 90}, 60, colors::kYellow,
                          TextAlignment::MiddleLeft, true);
    // The caption is shared between the manager and the localiser's labels, while the number
    // belongs to the manager alone.
    labels->totalScoreText = ui.totalScore_text;

    // The mirror of the score block: same size, but waiting off to the right.
    GameObject* money =
        Node(panel, "moneyDisplayer", at::kCenter, {kBlockStartX, kMoneyBlockShown.y}, {1000, 96});
    ui.moneyDisplayer = money;
    ui.lastTransform_Money = kMoneyBlockShown;
    ui.money_text = Label(money, "money_text", "", at::kLeft, {250, 0}, {480, 90}, 48, colors::kWhite,
                          TextAlignment::MiddleRight, true);
    // Narrower than the score's number yet starting on the same line: 300 + 380 / 2 and 250 + 480
    // / 2 both put the left edge 490 from the block's right side.
    ui.moneyNum_text = Label(money, "moneyNum_text", "", at::kRight, {-300, 0}, {380, 90}, 56,
                             colors::kYellow, TextAlignment::MiddleLeft, true);
    labels->totalMoneyText = ui.money_text;

    ui.newHighScore_text = Label(panel, "newHighScore_text", "", at::kCenter, {0, -135}, {900, 70}, 50,
                                 colors::kOrange, TextAlignment::MiddleCenter, true);
    // Hidden twice over, by alpha and by being inactive, so the line needs both changed before it
    // can be seen.
    ui.newHighScore_text->color.a = 0;
    ui.newHighScore_text->gameObject().SetActive(false);
    ui.highScore_text = Label(panel, "highScore_text", "", at::kCenter, {0, -200}, {900, 60}, 40,
                              colors::kWhite, TextAlignment::MiddleCenter, true);

    // The buttons: the tripled reward, then play again, then the main menu.
    Button* watch = MakeButton(panel, "watchADButton", at::kBottom, {-330, 95}, {440, 120}, colors::kPurple);
    watch->oncePerOpening = true;
    GameObject* w = &watch->gameObject();
    Icon(w, "videoIcon", "park_video", at::kLeft, {56, 0}, 64);
    labels->watchAD = Label(w, "watchAD", "", at::kLeft, {185, 22}, {200, 60}, 36, colors::kWhite,
                            TextAlignment::MiddleCenter, true);
    ui.moreMoney_text = Label(w, "moreMoney_text", "+00", at::kLeft, {220, -26}, {260, 60}, 42,
                              colors::kYellow, TextAlignment::MiddleCenter, true);
    Icon(w, "coinIcon", "ui_coin", at::kRight, {-40, -26}, 40);
    // Captures the manager, not the build record, which need not exist any more when the button is
    // pressed.
    watch->onClick.Add([&ui] { ui.TripleReward(); });
    // The manager keeps two handles on this button: the button itself here and its fade group in
    // watchADButton. The other two buttons are known to it only by their groups.
    ui.tripleRewardButton = watch;
    ui.watchADButton = FadingButton(watch);

    Button* restart = LabelledButton(panel, "restartButton", at::kBottom, {140, 95}, {360, 120},
                                     colors::kGreen, "restart_end", 40);
    restart->onClick.Add([&ui] { ui.Restart(); });
    // The caption is fetched by the same name that was given to LabelledButton, so the two strings
    // have to change together.
    labels->restart_end = ButtonText(restart, "restart_end");
    ui.restartButton = FadingButton(restart);

    // With each button centred on its x, the row covers -550 to -110, -40 to 320 and 330 to 530
    // inside a panel reaching 580 either way, so only 10 units separate this button from the one
    // before.
    Button* menu = LabelledButton(panel, "mainMenuButton", at::kBottom, {430, 95}, {200, 120}, colors::kGrey,
                                  "mainMenu_end", 34);
    menu->onClick.Add([&ui] { ui.MainMenu(); });
    labels->mainMenu_end = ButtonText(menu, "mainMenu_end");
    ui.mainMenuButton = FadingButton(menu);

    // Shown later by activating levelCompletedMenu, which is this same object.
    screen->SetActive(false);
}

}  // namespace lw
