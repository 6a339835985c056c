/*
 * Turns a catalogue entry into a drivable or parked car. RatingsOf reduces the entry to plain
 * ratings, and MakeCarTuning derives the working measures from them. BuildCar for the physics and
 * BuildLook for the visible parts each compute that tuning from the same entry, so simulated and
 * drawn sizes agree. The collider takes its cabin from the car class, while the visible cabin
 * follows the body style. BuildCar assigns no brake button; ConnectBrakeLamps does that for the
 * cars already in the scene.
 */
#include "content/CarPrefab.h"

#include "content/CarBodyMaterials.h"
#include "content/CarMeshes.h"
#include "content/ReverseLamps.h"

#include <algorithm>

#include "engine/core/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkidMarks.h"
#include "game/guidance/Meshdeactive.h"
#include "vehicle/CarController.h"
#include "vehicle/EngineSound.h"

namespace lw {

namespace {

// Sedan leaves the switch and shares the final return, so a value outside the listed cases also
// becomes a Sedan.
CarClass ClassOf(CarSpec::CarType type) {
    switch (type) {
        case CarSpec::CarType::Hatchback:
            return CarClass::Hatchback;
        case CarSpec::CarType::SUV:
            return CarClass::SUV;
        case CarSpec::CarType::Supersport:
            return CarClass::Supersport;
        case CarSpec::CarType::Sedan:
            break;
    }
    return CarClass::Sedan;
}

// Share of the length the cabin takes, and how far back its middle sits.
struct CabinShape {
    float lengthShare, offsetShare;
};

// Used for the collider only. A hatchback of length 4 gets a cabin 2.32 long, centred 0.24 behind
// the middle; negative offsets point to the tail because the front wheels sit at positive z.
CabinShape CabinOf(CarClass c) {
    switch (c) {
        case CarClass::Hatchback:
            return {0.58f, -0.06f};
        case CarClass::SUV:
            return {0.66f, -0.08f};
        case CarClass::Supersport:
            return {0.42f, -0.04f};
        case CarClass::Sedan:
            break;
    }
    return {0.50f, -0.03f};
}

// The body's hull: a box with a sloped nose and tail below, the cabin's roof on top.
std::vector<Vec3> HullPoints(const CarTuning& t, float lowerTop, float roof, float cabinLength,
                             float cabinZ) {
    // Half sizes, since the signs in the loops mirror one corner to all four.
    float w = t.width * 0.5f, l = t.length * 0.5f, y0 = t.groundClearance;
    float cw = w * 0.86f, cl = cabinLength * 0.5f * 0.8f;
    std::vector<Vec3> p;
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
            p.push_back({sx * w, y0, sz * (l - 0.12f)});
            p.push_back({sx * w, y0 + 0.15f, sz * l});
            p.push_back({sx * w, lowerTop, sz * (l - 0.22f)});
            p.push_back({sx * cw, roof, cabinZ + sz * cl});
        }
    }
    return p;
}

}  // namespace

// The body style is not passed on, so two entries that differ only in style or details get the
// same tuning.
CarRatings RatingsOf(const CarSpec& spec) {
    CarRatings r;
    r.acceleration = spec.acceleration;
    r.maxSpeed = spec.maxSpeed;
    r.brakePower = spec.brakePower;
    r.length = spec.length;
    r.width = spec.width;
    r.height = spec.height;
    r.wheelbase = spec.wheelbase;
    r.mass = spec.mass;
    r.bodyClass = ClassOf(spec.carType);
    return r;
}

namespace {

// Shared by driven and parked cars. Without `lamps` it stops after the wheels and leaves both lamp
// materials of the result unset. The root must be a fresh object, as each call adds another full
// set of children.
CarLook BuildLook(GameObject* root, const CarSpec& spec, const MaterialPtr& bodyMaterial, bool lamps) {
    CarRatings ratings = RatingsOf(spec);
    CarTuning tuning = MakeCarTuning(ratings);
    const CarProportions& shape = ProportionsOf(spec.bodyStyle);
    // Body and cabin carry the same code, so both meshes are shaped for one style.
    int code = CarShapeCode(spec.bodyStyle, spec.details);
    float lowerHeight = (tuning.height - tuning.groundClearance) * shape.lowerShare;
    float lowerTop = tuning.groundClearance + lowerHeight;
    float cabinLength = tuning.length * shape.cabinLength;
    float cabinZ = tuning.length * shape.cabinCenter;

    CarLook look;
    look.body = root->CreateChild("body");
    look.body->transform.localPosition = {0, tuning.groundClearance, 0};
    // The body sits a little inside the tyres, so the wheels show from the side and from behind.
    float bodyWidth = tuning.width - tuning.wheelWidth * 0.9f;
    look.body
        ->AddComponent<MeshRenderer>(CarBodyMesh(), Vec3{bodyWidth, lowerHeight, tuning.length}, bodyMaterial)
        ->variant = code;
    // The cabin mesh paints its windows as glass itself; its roof and pillars take the body material.
    look.cabin = root->CreateChild("cabin");
    look.cabin->transform.localPosition = {0, lowerTop, cabinZ};
    look.cabin
        ->AddComponent<MeshRenderer>(
            CarCabinMesh(), Vec3{bodyWidth * 0.9f, tuning.height - lowerTop, cabinLength}, bodyMaterial)
        ->variant = code;

    auto tyre = MakeMaterial({0.08f, 0.08f, 0.09f, 1});
    tyre->glossiness = 0.2f;
    const char* names[4] = {"wheelFL", "wheelFR", "wheelRL", "wheelRR"};
    for (int i = 0; i < 4; ++i) {
        GameObject* wheel = root->CreateChild(names[i]);
        // Even indices are the left side (negative x) and the first two are the front axle, which
        // matches the order of `names`. The centre is raised by the wheel radius so that the tyre
        // just touches y = 0.
        float x = (i % 2 == 0 ? -0.5f : 0.5f) * tuning.track;
        float z = (i < 2 ? 0.5f : -0.5f) * tuning.wheelbase;
        wheel->transform.localPosition = {x, tuning.wheelRadius, z};
        float d = tuning.wheelRadius * 2;
        wheel->AddComponent<MeshRenderer>(WheelMesh(), Vec3{tuning.wheelWidth, d, d}, tyre);
        look.wheels[i] = wheel;
    }
    if (!lamps) return look;

    // Two stop lamps at the back of the lower body: dark red glass that glows while braking.
    look.stoplamp = MakeMaterial({0.32f, 0.04f, 0.04f, 1});
    look.stoplamp->name = spec.name + "StopLamp";
    look.stoplamp->glossiness = 0.9f;
    look.stoplamp->emissionColor = {1.0f, 0.08f, 0.05f, 1};
    const Vec3 lampSize{tuning.width * 0.2f, lowerHeight * 0.2f, 0.06f};
    // Beside them, inboard, the reverse lamps: clear glass that shines white while reversing.
    look.reverseLamp = MakeMaterial({0.78f, 0.78f, 0.76f, 1});
    look.reverseLamp->name = spec.name + "ReverseLamp";
    look.reverseLamp->glossiness = 0.9f;
    look.reverseLamp->emissionColor = {1.0f, 1.0f, 0.96f, 1};
    // Keeps the lamps under the falling tail edge. A drop of 0.26 (Supersport) gives 0.60 of the
    // lower body's height; the other styles drop 0.20 or less and stay at the 0.62 limit.
    float tailY = tuning.groundClearance + lowerHeight * std::min(0.62f, 0.86f - shape.tailDrop);
    float tailZ = -tuning.length * 0.5f + 0.02f;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* lamp = root->CreateChild(side < 0 ? "stopLampL" : "stopLampR");
        // Counted from their centres, the stop lamps span 0.23 to 0.43 of the car's width and the
        // reverse lamps 0.15 to 0.23, so the pairs meet without overlapping. Changing one width or
        // offset means checking the other.
        lamp->transform.localPosition = {side * tuning.width * 0.33f, tailY + lowerHeight * 0.1f, tailZ};
        lamp->AddComponent<MeshRenderer>(MeshKind::Box, lampSize, look.stoplamp)->castShadows = false;
        GameObject* reverse = root->CreateChild(side < 0 ? "reverseLampL" : "reverseLampR");
        reverse->transform.localPosition = {side * tuning.width * 0.19f, tailY, tailZ};
        reverse
            ->AddComponent<MeshRenderer>(
                MeshKind::Box, Vec3{tuning.width * 0.08f, lowerHeight * 0.12f, 0.06f}, look.reverseLamp)
            ->castShadows = false;
    }
    return look;
}

}  // namespace

CarLook BuildCarLook(GameObject* root, const CarSpec& spec, const MaterialPtr& bodyMaterial) {
    return BuildLook(root, spec, bodyMaterial, true);
}

void BuildParkedCarLook(GameObject* root, const CarSpec& spec, const MaterialPtr& paint) {
    BuildLook(root, spec, paint, false);
}

CarPrefab BuildCar(Scene& scene, const CarSpec& spec, GameObject* parent) {
    CarPrefab car;
    CarRatings ratings = RatingsOf(spec);
    CarTuning tuning = MakeCarTuning(ratings);
    CabinShape cabin = CabinOf(ratings.bodyClass);

    car.root = scene.CreateObject(spec.name, parent);
    car.root->tag = "Player";
    car.body = car.root->AddComponent<Rigidbody>();
    car.body->mass = tuning.mass;
    car.body->centerOfMass = tuning.centerOfMass;
    // A body put to sleep would stop being simulated while the car stands still.
    car.body->canSleep = false;

    // The collider splits the height at a fixed 0.52, not at the style's own lower share, so
    // editing the proportions table alters the look but not the collisions.
    float lowerHeight = (tuning.height - tuning.groundClearance) * 0.52f;
    float lowerTop = tuning.groundClearance + lowerHeight;
    float cabinLength = tuning.length * cabin.lengthShare;
    float cabinZ = tuning.length * cabin.offsetShare;
    auto* hull = car.root->AddComponent<ConvexHullCollider>();
    hull->points = HullPoints(tuning, lowerTop, tuning.height, cabinLength, cabinZ);

    car.controller = car.root->AddComponent<CarController>();
    car.controller->tuning = tuning;
    car.root->AddComponent<SkidMarks>();
    // The engine note: a looping source on a child of its own, so the car's other sounds keep theirs.
    auto* note = car.root->CreateChild("engineSound")->AddComponent<AudioSource>("engine");
    // The source does not start by itself; it is handed to EngineSound below together with the
    // controller.
    note->playOnAwake = false;
    note->loop = true;
    auto* engineSound = car.root->AddComponent<EngineSound>();
    engineSound->car = car.controller;
    engineSound->source = note;

    car.bodyMaterial = CarBodyMaterial(spec);
    CarLook look = BuildCarLook(car.root, spec, car.bodyMaterial);
    car.bodyObject = look.body;
    // These components get the very materials the lamp renderers use, which is why the look has to
    // be built first.
    car.root->AddComponent<Meshdeactive>()->stoplamp = look.stoplamp;
    car.root->AddComponent<ReverseLamps>()->lamp = look.reverseLamp;
    // `look.wheels` holds four entries in the order front left, front right, rear left, rear
    // right, so kWheels must not exceed four and the controller has to count its wheels in that
    // order.
    for (int i = 0; i < CarController::kWheels; ++i)
        car.controller->wheelVisuals[static_cast<size_t>(i)] = look.wheels[i];
    return car;
}

// Reaches only the cars present at the time of the call, so a car built later needs another call.
// Parked looks have no such component and are passed over.
void ConnectBrakeLamps(Scene& scene, ControlButton* brakeButton) {
    std::vector<Meshdeactive*> lamps;
    for (const auto& root : scene.roots()) root->GetComponentsInChildren<Meshdeactive>(lamps, true);
    for (Meshdeactive* m : lamps) m->brakebutton = brakeButton;
}

}  // namespace lw
