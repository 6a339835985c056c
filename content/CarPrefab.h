#pragma once
// The drivable car of a catalogue entry, as every driving scene and the garage place it: a root object
// named after the entry (tagged "Player") with its Rigidbody, body collider, vehicle controller and skid
// marks, and children for the painted body, the cabin, the four wheels and the rear lamps.
#include "content/CarCatalogue.h"
#include "engine/render/Material.h"
#include "vehicle/CarTuning.h"

namespace lw {

class CarController;
class ControlButton;
class GameObject;
class Rigidbody;
class Scene;

struct CarPrefab {
    GameObject* root = nullptr;
    CarController* controller = nullptr;
    Rigidbody* body = nullptr;
    GameObject* bodyObject = nullptr;  // the painted lower body ("body")
    MaterialPtr bodyMaterial;          // the paint, shared by the body's renderers
};

// The entry's ratings and measures as the vehicle controller reads them.
CarRatings RatingsOf(const CarSpec& spec);

// Builds the car under `parent` (a root object when null). Its origin sits on the ground between the axles.
// The body is painted with the car's run-long body material (CarBodyMaterials.h).
CarPrefab BuildCar(Scene& scene, const CarSpec& spec, GameObject* parent = nullptr);

// The visible car under `root`, the same in the garage and on the road: the lower body, the cabin (its
// roof and pillars in the body paint, its windows glass) and the four wheels ("wheelFL", "wheelFR",
// "wheelRL", "wheelRR", in that order in `wheels`).
struct CarLook {
    GameObject* body = nullptr;
    GameObject* cabin = nullptr;
    GameObject* wheels[4] = {};
    MaterialPtr stoplamp;     // the two stop lamps ("stopLampL", "stopLampR"), dark until braking
    MaterialPtr reverseLamp;  // the two reverse lamps ("reverseLampL", "reverseLampR"), dark until reversing
};
CarLook BuildCarLook(GameObject* root, const CarSpec& spec, const MaterialPtr& bodyMaterial);

// The same look for a car that never moves (the parked cars of the levels): body, cabin and wheels, its
// tail lamps painted on the body.
void BuildParkedCarLook(GameObject* root, const CarSpec& spec, const MaterialPtr& paint);

// Every car of the scene lights its stop lamps from `brakeButton` (a car built by BuildCar carries its
// brake-light component).
void ConnectBrakeLamps(Scene& scene, ControlButton* brakeButton);

}  // namespace lw
