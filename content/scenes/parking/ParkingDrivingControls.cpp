// The on-screen driving controls: steering (wheel or left/right buttons, by the control type), pedals,
// handbrake, the gear selector (a vertical scroll bar, reverse at the bottom, neutral in the middle, drive
// at the top) and the pause button.
#include "content/CarPrefab.h"
#include "content/scenes/DrivingControlsStyle.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/parking/ConsoleDriveBridge.h"
#include "content/scenes/parking/ParkingHud.h"
#include "content/scenes/parking/TutorialGasWatcher.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/guidance/GearAnimation.h"
#include "game/parking/LevelController.h"
#include "game/parking/UIController.h"
#include "vehicle/ControlButton.h"
#include "vehicle/DrivingControls.h"
#include "vehicle/SteeringWheel.h"

namespace lw {

using namespace ui;

namespace {

ControlButton* Pedal(GameObject* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size) {
    GameObject* o = Node(parent, std::move(name), at::kBottomRight, pos, size);
    auto* image = o->AddComponent<Image>(std::move(sprite));
    image->preserveAspect = true;
    return o->AddComponent<ControlButton>();
}

}  // namespace

void BuildDrivingControls(ParkingHudContext& c) {
    UIController& ui = *c.ui;
    GameObject* canvas = Cover(c.canvas, "drivingControlsCanvas");
    ui.drivingControlsCanvas = canvas;
    auto* controls = canvas->AddComponent<DrivingControls>();
    canvas->AddComponent<ConsoleDriveBridge>()->controls = controls;

    // Steering at the bottom left.
    GameObject* wheel = Node(canvas, "steeringWheel", at::kBottomLeft, {270, 250}, {380, 380});
    auto* wheelImage = wheel->AddComponent<Image>("ui_wheel");
    wheelImage->color = {1, 1, 1, 0.92f};
    controls->steeringWheel = wheel->AddComponent<SteeringWheel>();
    GameObject* left = Node(canvas, "leftButton", at::kBottomLeft, {150, 190}, {190, 190});
    left->AddComponent<Image>("ui_arrow")->color = {1, 1, 1, 0.9f};
    left->transform.localScale = {-1, 1, 1};
    controls->leftButton = left->AddComponent<ControlButton>();
    GameObject* right = Node(canvas, "rightButton", at::kBottomLeft, {390, 190}, {190, 190});
    right->AddComponent<Image>("ui_arrow")->color = {1, 1, 1, 0.9f};
    controls->rightButton = right->AddComponent<ControlButton>();

    // Pedals and handbrake at the bottom right.
    controls->gasButton = Pedal(canvas, "gasButton", "ui_pedal_gas", {-170, 200}, {150, 270});
    controls->gasButton->gradual = true;
    controls->brakeButton = Pedal(canvas, "brakeButton", "ui_pedal_brake", {-380, 175}, {190, 220});
    controls->handbrakeButton = Pedal(canvas, "handbrakeButton", "ui_handbrake", {-600, 140}, {140, 140});

    // The gear selector: 0 reverse, 0.5 neutral, 1 drive.
    Scrollbar* gear = BuildGearSelector(canvas, controls);
    c.level->gearBox = gear;
    gear->gameObject().AddComponent<GearAnimation>()->highlightedColor = {0.55f, 0.48f, 0.22f, 1};
    ConnectBrakeLamps(*c.scene, controls->brakeButton);

    // Pause at the top right.
    Button* pause = MakeButton(canvas, "pauseButton", at::kTopRight, {-90, -72}, {112, 112}, colors::kPill);
    Icon(&pause->gameObject(), "icon", "ui_pause", at::kCenter, {0, 0}, 64);
    pause->onClick.Add([&ui] { ui.Pause(); });

    StyleDrivingControls(controls, canvas);

    // The tutorial ends when the player first gives gas.
    canvas->AddComponent<TutorialGasWatcher>()->controls = controls;
}

}  // namespace lw
