#pragma once
// The follow camera. Smooth follow: stays `distance` behind and `height` above the car, turning and
// rising after it with the damping of its settings. Orbit: circles the car under pointer drags.
// Driving scenes also let the player pick a view (chase, overhead, close), swing the camera round to
// look back while the car is in reverse, and keep it in front of walls and cars.
// Its enabled flag is the component's: switched off it leaves the camera object where it is (an
// opening camera move can tween it) and picks up from there when switched on again.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "vehicle/CameraSettings.h"

namespace lw {

class CarController;
class GameObject;

enum class CameraMode { SmoothFollow, Orbit };

class CarCamera : public Component {
  public:
    CameraMode mode = CameraMode::SmoothFollow;
    CameraSmoothFollowSettings smoothFollowSettings;
    CameraOrbitSettings orbitSettings;
    bool orbitNeedsPress = true;   // orbit turns only while the pointer is held
    float orbitDistanceInput = 0;  // zoom input for the orbit (e.g. a wheel or pinch), units per frame
    CameraView view = CameraView::Chase;
    CameraViewSettings viewSettings;
    bool rearViewInReverse = false;  // look back over the car while its gear is in reverse
    bool keepClearOfWalls = false;   // pull in before a wall or car between the car and the camera
    // Where the camera may stand, seen from above (the lot being driven); keepClearOfWalls also keeps it
    // inside this rectangle.
    bool hasBounds = false;
    Vec2 boundsMin{}, boundsMax{};
    float distanceScale = 1;  // the player's distance and height settings, on every view
    float heightScale = 1;

    // Chase, then overhead, then close, then chase again.
    void CycleView();
    // A short shake (a crash): up to `amplitude` metres, dying away over `seconds` of real time.
    void Shake(float seconds, float amplitude);
    bool shaking() const { return shakeLeft_ > 0; }
    // Whether the camera is looking back now (reverse gear with rearViewInReverse).
    bool rearView() const { return rear_; }

    // The car followed: the one set here, else the active player car.
    CarController* target() const;
    void SetTarget(CarController* car);
    // Follows a plain object instead of a car (the garage's turntable centre); null goes back to cars.
    void SetTargetObject(GameObject* object);

    // Where smooth follow wants the camera this moment (also while switched off).
    Vec3 targetPosition() const;
    // Jumps to the wanted place at once.
    void Snap();

    void OnEnable() override;
    void LateUpdate() override;

  private:
    void FollowStep(float dt);
    void OrbitStep(float dt);
    void LookAt(Vec3 point);
    float WantedYaw() const;
    // The chosen view's distance behind, height above and look-at height ratio.
    void WantedPlacement(float& distance, float& height, float& lookRatio) const;
    bool Reversing() const;
    // Where the camera may stand on the way from the pivot above the car to `wanted`.
    Vec3 Clear(Vec3 pivot, Vec3 wanted, float dt, bool snap);
    // The object followed: the one set with SetTargetObject, else the car's.
    GameObject* Followed() const;

    Handle<CarController> target_;
    Handle<GameObject> targetObject_;
    bool fresh_ = true;  // start from the camera's own pose
    float yaw_ = 0, height_ = 0;
    float distance_ = 0, lookRatio_ = 0;
    float lookPast_ = 0;  // metres the look-at point lies past the car (the rear view)
    float pull_ = 1;      // share of the way out from the pivot the camera may go
    bool rear_ = false;
    bool snap_ = false;
    float shakeLeft_ = 0, shakeLength_ = 0, shakeAmplitude_ = 0, shakeClock_ = 0;
    Vec3 smoothedVelocity_{};
    float orbitYaw_ = 0, orbitPitch_ = 20, orbitDistance_ = 10;
    float orbitYawGoal_ = 0, orbitPitchGoal_ = 20, orbitDistanceGoal_ = 10;
};

}  // namespace lw
