#pragma once
// How the parking scene sets up and reads the vehicle controller.
namespace lw {

class CarController;
class GameObject;

struct ParkingVehicleSettings {
    // Simulator handling, and a placed car does not start its engine by itself.
    static void ApplyDrivingGlobals();
    static void DisableSkidMarks();
    // The car's controller on this object or one of its ancestors.
    static CarController* FindCarController(GameObject& object);
    // Takes the car out of the player's hands and holds it on its brake (hold), or gives it back.
    static void HoldStill(GameObject& car, bool hold);
    // km/h; 0 without a controller.
    static float Speed(const CarController* controller);
};

}  // namespace lw
