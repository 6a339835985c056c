#pragma once
// The look of the on-screen driving controls, shared by the driving scenes: a smaller wheel and pedals,
// half see-through, placed low in the corners so that the bay stays in sight; a tall green gas pedal and a
// wide red brake that light up while pressed; the selected gear's letter lit and the speed under the gear
// selector. Applied to controls the scene has built (found by their usual names under `canvas`).
namespace lw {

class DrivingControls;
class GameObject;
class Scrollbar;

void StyleDrivingControls(DrivingControls* controls, GameObject* canvas);

// The gear selector at the right edge, "gearBox" under `canvas`: a three-step scroll bar, 0 reverse,
// 0.5 neutral, 1 drive (where it starts), with its D, N and R marks; wired to `controls`.
Scrollbar* BuildGearSelector(GameObject* canvas, DrivingControls* controls);

}  // namespace lw
