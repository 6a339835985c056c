#pragma once
// Bullet's raycast vehicle (wheel rays and suspension) with our own tyre model in place of its friction
// step. Per step the four contact patches are solved together (a few Gauss-Seidel passes over the
// longitudinal and lateral impulses of every wheel), each tyre within a friction circle of
// grip × load: drive and brakes take their share first and the side force gets what is left, so a
// locked or spinning wheel slides sideways. Within the circle a tyre does not slip at all, which keeps
// the steering exact at parking speeds. Internal to vehicle/.
#include <btBulletDynamicsCommon.h>

#include <array>

namespace lw {

class CarVehicle : public btRaycastVehicle {
  public:
    static constexpr int kWheels = 4;  // front left, front right, rear left, rear right

    struct WheelControl {
        float driveForce = 0;  // newtons along the wheel's heading
        float brakeForce = 0;  // newtons, the most the brake can hold
        float grip = 1;        // friction coefficient
    };
    struct WheelState {
        bool onGround = false;
        btVector3 contact{0, 0, 0}, normal{0, 1, 0};
        float lateralSlip = 0;        // lateral speed of the contact point / max(its speed, 1 m/s)
        float longitudinalSpeed = 0;  // m/s along the wheel's heading
        bool sliding = false;         // the tyre used all of its grip this step
    };

    CarVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, btVehicleRaycaster* raycaster);

    std::array<WheelControl, kWheels> controls{};
    float driveGripShare = 0.85f;  // the drive asks at most this share of a tyre's grip
    float rollingResistance = 0.015f;

    const WheelState& state(int wheel) const { return states_[static_cast<size_t>(wheel)]; }
    void updateFriction(btScalar timeStep) override;

  private:
    std::array<WheelState, kWheels> states_{};
};

}  // namespace lw
