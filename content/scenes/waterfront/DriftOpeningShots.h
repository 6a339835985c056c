#pragma once
// The drift run's opening cinematic: the camera circles the waiting car low and close, rising as it goes,
// for `duration` seconds of game time. Then it switches off its end marker (the run controller's cue to fly
// the camera to its follow place) and keeps the camera turned to the car until the follow camera takes
// over. In fun mode its object is hidden and nothing plays.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class CarCamera;
class DriftModeController;
class GameObject;
class RectTransform;
class Transform;

// Switched off when the opening shots have played.
class OpeningEndMarker : public Component {};

class DriftOpeningShots : public Component {
  public:
    Transform* camera = nullptr;
    CarCamera* follow = nullptr;
    OpeningEndMarker* marker = nullptr;
    DriftModeController* run = nullptr;  // its spawned car is the one filmed
    float duration = 5.6f;
    float startAngle = 35, endAngle = 215;  // degrees around the car from straight ahead, clockwise
    float startRadius = 7.5f, endRadius = 10;
    float startHeight = 0.9f, endHeight = 3.2f;
    // Letterbox bars over the shots (on the canvas, hidden in fun mode); they slide away when the cinematic
    // is told to "Play" its end.
    GameObject* bars = nullptr;
    RectTransform* topBar = nullptr;
    RectTransform* bottomBar = nullptr;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Slides the letterbox bars off the screen and hides them.
    void HideBars();

  private:
    bool Focus(Vec3& at, float& heading) const;
    void LookAtCar(Vec3 focus);
    float elapsed_ = 0;
};

}  // namespace lw
