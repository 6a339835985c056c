#pragma once
// The follow camera. Smooth follow: stays `distance` behind and `height` above the car, turning and
// rising after it with the damping of its settings. Orbit: circles the car under pointer drags.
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
    // The object followed: the one set with SetTargetObject, else the car's.
    GameObject* Followed() const;

    Handle<CarController> target_;
    Handle<GameObject> targetObject_;
    bool fresh_ = true;  // start from the camera's own pose
    float yaw_ = 0, height_ = 0;
    Vec3 smoothedVelocity_{};
    float orbitYaw_ = 0, orbitPitch_ = 20, orbitDistance_ = 10;
    float orbitYawGoal_ = 0, orbitPitchGoal_ = 20, orbitDistanceGoal_ = 10;
};

}  // namespace lw
