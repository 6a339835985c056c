/*
 * Sets the shared vehicle settings for parking and reaches a car's controller from either end:
 * FindCarController climbs from a part to its car, HoldStill searches down from the car.
 */
#include "game/parking/ParkingVehicleSettings.h"

#include "engine/core/GameObject.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"

namespace lw {

void ParkingVehicleSettings::ApplyDrivingGlobals() {
    VehicleSettings& s = VehicleSettings::Shared();
    s.behaviorPreset = BehaviorPreset::Simulator;
    s.runEngineAtStart = false;
}

void ParkingVehicleSettings::DisableSkidMarks() {
    VehicleSettings::Shared().noSkidMarks = true;
}

CarController* ParkingVehicleSettings::FindCarController(GameObject& object) {
    // The object itself is tried first, so the nearest controller wins; the climb ends at a root
    // without a parent.
    for (GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<CarController>()) return c;
    return nullptr;
}

void ParkingVehicleSettings::HoldStill(GameObject& car, bool hold) {
    if (auto* controller = car.GetComponentInChildren<CarController>(true))
        controller->customizationMode = hold;
}

float ParkingVehicleSettings::Speed(const CarController* controller) {
    return controller ? controller->speed() : 0.0f;
}

}  // namespace lw
