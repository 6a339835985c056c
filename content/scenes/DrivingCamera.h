#pragma once
// The driving scenes' camera choices: the follow camera looks back in reverse and stays in front of walls,
// the player's saved view and distances are applied, and a camera button on the driving controls (and the
// C and M keys) changes the view and the mirror.
#include "engine/core/Math.h"

namespace lw {

class CarCamera;
class DrivingControls;
class DrivingShortcuts;
class GameObject;

// `camera`: the scene's follow camera; `controls`: the driving controls' canvas object and component.
// Returns the shortcuts, whose `mirror` the scene sets once it has built the mirror.
DrivingShortcuts* AddDrivingCamera(CarCamera* camera, GameObject* controlsCanvas, DrivingControls* controls,
                                   Vec2 buttonPosition);

}  // namespace lw
