// The play HUD: crash and parking counters, the countdown, the parking signs and hint arrow, the top panel
// with the level wallet, and the debug lines.
#include <string>

#include "content/scenes/UiKit.h"
#include "content/scenes/parking/ParkingGuidance.h"
#include "content/scenes/parking/ParkingHud.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/guidance/GearArrowAnim.h"
#include "game/guidance/GearPopUp.h"
#include "game/localisation/LanguageElements_Gameplay.h"
#include "game/parking/DisplayCrash.h"
#include "game/parking/DisplayParkingLot.h"
#include "game/parking/LevelController.h"
#include "game/parking/LevelDetection.h"
#include "game/parking/Timer.h"
#include "game/parking/UIController.h"
#include "game/shell/MobileDebugger.h"

namespace lw {

using namespace ui;

namespace {

// A dark rounded pill with an icon at its left and a value text filling the rest.
Text* CounterPill(GameObject* parent, std::string name, std::string icon, Color iconColor, Vec2 anchor,
                  Vec2 pos, Vec2 size, std::string textName, std::string_view initial) {
    Image* pill = Panel(parent, std::move(name), anchor, pos, size, colors::kPill);
    GameObject* p = &pill->gameObject();
    Icon(p, "icon", std::move(icon), at::kLeft, {size.y * 0.5f + 6, 0}, size.y - 22, iconColor);
    return Label(p, std::move(textName), initial, at::kLeft, {size.y + (size.x - size.y) * 0.5f - 8, 0},
                 {size.x - size.y - 12, size.y}, 46, colors::kWhite, TextAlignment::MiddleCenter, true);
}

// A sign at the top middle of the screen: a coloured pill with one bold line.
GameObject* Sign(GameObject* parent, std::string name, Color color, std::string labelName, Vec2 size) {
    Image* pill = Panel(parent, std::move(name), at::kTop, {0, -205}, size, color);
    GameObject* sign = &pill->gameObject();
    pill->raycastTarget = false;
    Label(sign, std::move(labelName), "", at::kCenter, {0, 0}, {size.x - 30, size.y}, 50, colors::kWhite,
          TextAlignment::MiddleCenter, true);
    return sign;
}

// The +N / -N label of a currency: pops in above its figure, rises and fades (the animator's triggers).
void PlayLabel(Text* label) {
    if (!label) return;
    auto* rect = label->gameObject().GetComponent<RectTransform>();
    Tweens::KillAll(*label);
    Tweens::KillAll(*rect);
    rect->anchoredPosition.y = -70;
    label->color.a = 1;
    Tweens::AnchorPosY(*rect, -20, 0.8f);
    Tweens::Fade(*label, 0, 0.4f)->SetDelay(0.6f);
}

}  // namespace

void BuildPlayHud(ParkingHudContext& c) {
    UIController& ui = *c.ui;
    LevelController& lc = *c.level;
    GameObject* hud = Cover(c.canvas, "hud");

    // Counters at the top left.
    GameObject* counters = Node(hud, "crash_parkingAreaDisplayer", at::kTopLeft, {290, -72}, {500, 92});
    ui.crash_parkingAreaDisplayer = counters;
    Text* crashText = CounterPill(counters, "crashPill", "park_crash", colors::kRed, at::kLeft, {120, 0},
                                  {230, 88}, "crashDisplayer", "0/3");
    auto* crashes = crashText->gameObject().AddComponent<DisplayCrash>();
    crashes->levelController = &lc;
    crashes->redColor = colors::kRed;
    lc.crashDisplayer = crashes;
    Text* lotText = CounterPill(counters, "parkingPill", "park_lot", colors::kWhite, at::kLeft, {370, 0},
                                {230, 88}, "parkingLotDisplayer", "0/1");
    auto* lot = lotText->gameObject().AddComponent<DisplayParkingLot>();
    lot->levels = lc.levels;
    lot->levelController = &lc;

    // The countdown at the top middle (shown on timed levels only).
    Text* timerText = CounterPill(hud, "timeDisplayer", "park_timer", colors::kYellow, at::kTop, {0, -72},
                                  {270, 88}, "timerText", "00:00");
    lc.timeDisplayer = timerText->gameObject().parent();
    if (auto* timer = lc.gameObject().GetComponent<Timer>()) timer->timerText = timerText;

    // Signs below it.
    ui.matchBetter = Sign(hud, "matchBetter", colors::kOrange, "matchBetterLabel", {560, 100});
    ui.slowDownSign = Sign(hud, "slowDownSign", colors::kRed, "slowDown", {560, 100});
    Image* ready = Panel(hud, "parkingCanBeCompletedSign", at::kTop, {0, -205}, {300, 100}, colors::kGreen);
    ready->raycastTarget = false;
    Icon(&ready->gameObject(), "gearIcon", "ui_gear", at::kLeft, {58, 0}, 76);
    Label(&ready->gameObject(), "neutralMark", "N", at::kCenter, {40, 0}, {160, 100}, 62, colors::kWhite,
          TextAlignment::MiddleCenter, true);
    ui.parkingCanBeCompletedSign = &ready->gameObject();
    if (c.labels) {
        c.labels->matchBetter = ui.matchBetter->FindChild("matchBetterLabel")->GetComponent<Text>();
        c.labels->slowDown = ui.slowDownSign->FindChild("slowDown")->GetComponent<Text>();
    }

    // The hint arrow points at the gear selector (right edge, above the pedals).
    Image* arrow = Icon(hud, "arrow", "ui_arrow", at::kBottomRight, {-250, 720}, 120, colors::kYellow);
    ui.arrow = &arrow->gameObject();
    ui.arrow->AddComponent<GearArrowAnim>()->moveX = -215;
    ui.arrow->SetActive(false);

    TintSignsForPalette(ui.matchBetter, ui.slowDownSign, ui.parkingCanBeCompletedSign);

    // Development lines at the bottom edge: kept up to date for tests and tools, but drawn fully
    // transparent so the player never sees them over the driving view.
    const Color hidden{1, 1, 1, 0};
    GameObject* debug = Node(c.canvas, "debugPanel", at::kBottom, {0, 24}, {1900, 44});
    Text* debugger =
        Label(debug, "debugger", "", at::kLeft, {330, 0}, {640, 40}, 20, hidden, TextAlignment::MiddleLeft);
    if (auto* detection = lc.levels ? lc.levels->GetComponent<LevelDetection>() : nullptr)
        detection->debugger = debugger;
    Text* line = Label(debug, "mobileDebugger", "", at::kRight, {-620, 0}, {1220, 40}, 20, hidden,
                       TextAlignment::MiddleRight);
    line->gameObject().AddComponent<MobileDebugger>()->carsParent = lc.cars;
}

void BuildTopPanel(ParkingHudContext& c) {
    UIController& ui = *c.ui;
    // The wallet's figures at the top right, drawn over the outcome screens' shade.
    GameObject* top = Node(c.canvas, "topPanel", at::kTopRight, {-420, -72}, {760, 92});
    ui.topPanel = top;
    Text* money = CounterPill(top, "moneyPill", "ui_coin", colors::kWhite, at::kLeft, {190, 0}, {370, 88},
                              "moneyText", "00");
    Text* gold = CounterPill(top, "goldPill", "ui_gem", colors::kWhite, at::kLeft, {580, 0}, {340, 88},
                             "goldText", "00");
    Text* moneyLabel = Label(top, "moneyLoseOrEarnText", "", at::kLeft, {230, -70}, {300, 60}, 40,
                             colors::kGreen, TextAlignment::MiddleCenter, true);
    Text* goldLabel = Label(top, "goldLoseOrEarnText", "", at::kLeft, {600, -70}, {260, 60}, 40,
                            colors::kGreen, TextAlignment::MiddleCenter, true);
    moneyLabel->color.a = 0;
    goldLabel->color.a = 0;
    auto* animator = top->AddComponent<Animator>();
    animator->onTrigger = [moneyLabel, goldLabel](std::string_view trigger) {
        if (trigger.starts_with("money_")) PlayLabel(moneyLabel);
        if (trigger.starts_with("gold_")) PlayLabel(goldLabel);
    };
    ui.wallet.moneyText = money;
    ui.wallet.goldText = gold;
    ui.wallet.moneyLoseOrEarnText = moneyLabel;
    ui.wallet.goldLoseOrEarnText = goldLabel;
    ui.wallet.moneyTransactionAnimator = animator;
}

void BuildGearPopUp(ParkingHudContext& c) {
    // In the first levels a pop-up beside the gear selector recalls that N finishes a parking. It belongs
    // to the driving controls, so it goes with them when a menu or an outcome screen opens.
    GameObject* parent = c.ui->drivingControlsCanvas ? c.ui->drivingControlsCanvas : c.canvas;
    Image* popUp = Panel(parent, "gearPopUp", at::kBottomRight, {-335, 850}, {190, 92}, colors::kGreen);
    popUp->raycastTarget = false;
    Icon(&popUp->gameObject(), "gearIcon", "ui_gear", at::kLeft, {46, 0}, 64);
    Label(&popUp->gameObject(), "neutralMark", "N", at::kCenter, {34, 0}, {100, 92}, 56, colors::kWhite,
          TextAlignment::MiddleCenter, true);
    popUp->gameObject().AddComponent<GearPopUp>();
    TintSignsForPalette(nullptr, nullptr, nullptr, &popUp->gameObject());
}

}  // namespace lw
