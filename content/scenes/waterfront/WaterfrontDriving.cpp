// The driving screen ("menu"): the on-screen driving controls with both gas pedals (the gradual one of fun
// mode and the all-or-nothing one of a drift run; the fun-mode controller shows one of them), the brake, the
// handbrake, the gear selector (reverse at the bottom, neutral in the middle, drive at the top), the pause,
// reset and engine buttons, the parking signs and the hint arrow.
#include <string>

#include "content/CarPrefab.h"
#include "content/scenes/DrivingControlsStyle.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/parking/ConsoleDriveBridge.h"
#include "content/scenes/parking/ParkingGuidance.h"
#include "content/scenes/waterfront/WaterfrontBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/drift/DriftModeController.h"
#include "game/drift/DriftUIManager.h"
#include "game/driving/EngineButtonLook.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageManager.h"
#include "game/menus/FunModeController.h"
#include "vehicle/CarController.h"
#include "vehicle/ControlButton.h"
#include "vehicle/DrivingControls.h"
#include "vehicle/SteeringWheel.h"

namespace lw {

using namespace ui;

namespace {

// The signs sit below the first fun level's introduction, which takes the top of the screen.
constexpr float kSignY = -300;

ControlButton* Pedal(GameObject* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size) {
    GameObject* o = Node(parent, std::move(name), at::kBottomRight, pos, size);
    auto* image = o->AddComponent<Image>(std::move(sprite));
    image->preserveAspect = true;
    return o->AddComponent<ControlButton>();
}

// A sign at the top middle of the screen: a coloured pill with one bold line.
GameObject* Sign(GameObject* parent, std::string name, Color color, std::string labelName, std::string text) {
    Image* pill = Panel(parent, std::move(name), at::kTop, {0, kSignY}, {560, 100}, color);
    pill->raycastTarget = false;
    Label(&pill->gameObject(), std::move(labelName), text, at::kCenter, {0, 0}, {530, 100}, 50,
          colors::kWhite, TextAlignment::MiddleCenter, true);
    return &pill->gameObject();
}

}  // namespace

void BuildWaterfrontDriving(WaterfrontBuild& b) {
    FunModeController& fun = *b.fun;
    DriftUIManager& ui = *b.ui;
    // The driving screen starts hidden; the run controller shows it when play begins.
    GameObject* menu = Cover(b.canvas, "menu");
    b.drift->menu = menu;

    GameObject* canvas = Cover(menu, "drivingControlsCanvas");
    fun.drivingControlsCanvas = canvas;
    ui.drivingControlsCanvas = canvas;
    auto* controls = canvas->AddComponent<DrivingControls>();
    canvas->AddComponent<ConsoleDriveBridge>()->controls = controls;
    fun.drivingButtons = controls;

    // Steering at the bottom left.
    GameObject* wheel = Node(canvas, "steeringWheel", at::kBottomLeft, {270, 250}, {380, 380});
    wheel->AddComponent<Image>("ui_wheel")->color = {1, 1, 1, 0.92f};
    controls->steeringWheel = wheel->AddComponent<SteeringWheel>();
    GameObject* left = Node(canvas, "leftButton", at::kBottomLeft, {150, 190}, {190, 190});
    left->AddComponent<Image>("ui_arrow")->color = {1, 1, 1, 0.9f};
    left->transform.localScale = {-1, 1, 1};
    controls->leftButton = left->AddComponent<ControlButton>();
    GameObject* right = Node(canvas, "rightButton", at::kBottomLeft, {390, 190}, {190, 190});
    right->AddComponent<Image>("ui_arrow")->color = {1, 1, 1, 0.9f};
    controls->rightButton = right->AddComponent<ControlButton>();

    // Both gas pedals in the same place; the fun-mode controller shows one and hands it to the controls.
    ControlButton* gradual = Pedal(canvas, "gradualGas", "ui_pedal_gas", {-170, 200}, {150, 270});
    gradual->gradual = true;
    fun.gradualGas = &gradual->gameObject();
    ControlButton* normal = Pedal(canvas, "normalGas", "ui_pedal_gas", {-170, 200}, {150, 270});
    fun.normalGas = &normal->gameObject();
    controls->gasButton = gradual;
    controls->brakeButton = Pedal(canvas, "brakeButton", "ui_pedal_brake", {-380, 175}, {190, 220});
    controls->handbrakeButton = Pedal(canvas, "handbrakeButton", "ui_handbrake", {-600, 140}, {140, 140});

    fun.gearBox = BuildGearSelector(canvas, controls);
    StyleDrivingControls(controls, canvas);
    ConnectBrakeLamps(*b.scene, controls->brakeButton);

    // Pause at the top right; reset and the engine button beside it.
    Button* pause = MakeButton(canvas, "pauseButton", at::kTopRight, {-90, -72}, {112, 112}, colors::kPill);
    Icon(&pause->gameObject(), "icon", "ui_pause", at::kCenter, {0, 0}, 64);
    pause->onClick.Add([&ui] { ui.Pause(); });
    Button* reset = MakeButton(canvas, "resetButton", at::kTopRight, {-222, -72}, {112, 112}, colors::kPill);
    Icon(&reset->gameObject(), "icon", "park_restart", at::kCenter, {0, 0}, 68);
    reset->onClick.Add([&fun] { fun.Reset(); });
    fun.resetButton = &reset->gameObject();
    Button* engine = MakeButton(canvas, "startorkillbutton", at::kBottomLeft, {590, 110}, {150, 90},
                                colors::kRed, "START", 34);
    engine->onClick.Add([] { CarController::KillOrStartActivePlayerEngine(); });
    auto* engineLook = engine->gameObject().AddComponent<EngineButtonLook>();
    engineLook->label = ButtonText(engine);
    engineLook->face = engine->gameObject().GetComponent<Image>();
    b.drift->startorkillbutton = &engine->gameObject();

    // Signs and the hint arrow (which points at the gear selector).
    GameObject* hud = Cover(menu, "hud");
    // The scene's localiser has no fields for the two signs: their texts come from the table in use now.
    const Language& lang = LanguageManager::Current();
    fun.matchBetter = Sign(hud, "matchBetter", colors::kOrange, "matchBetterLabel", lang.matchBetter);
    fun.slowDownSign = Sign(hud, "slowDownSign", colors::kRed, "slowDown", lang.slowDown);
    Image* ready = Panel(hud, "parkingCanBeCompletedSign", at::kTop, {0, kSignY}, {300, 100}, colors::kGreen);
    ready->raycastTarget = false;
    Icon(&ready->gameObject(), "gearIcon", "ui_gear", at::kLeft, {58, 0}, 76);
    Label(&ready->gameObject(), "neutralMark", "N", at::kCenter, {40, 0}, {160, 100}, 62, colors::kWhite,
          TextAlignment::MiddleCenter, true);
    fun.parkingCanBeCompletedSign = &ready->gameObject();
    TintSignsForPalette(fun.matchBetter, fun.slowDownSign, fun.parkingCanBeCompletedSign);
    Image* arrow = Icon(hud, "arrow", "ui_arrow", at::kBottomRight, {-250, 720}, 120, colors::kYellow);
    fun.arrow = &arrow->gameObject();
    for (GameObject* o : {fun.matchBetter, fun.slowDownSign, fun.parkingCanBeCompletedSign, fun.arrow})
        o->SetActive(false);
    menu->SetActive(false);
}

}  // namespace lw
