// One physics step of a parking-level-sized world: one driven car, 60 static boxes (walls, kerbs, parked
// cars) and 25 trigger volumes (five parking areas of one inner and four border volumes). Goal: at most
// 50 µs a step on one core.
#include <benchmark/benchmark.h>

#include <string>

#include "content/CarCatalogue.h"
#include "content/CarPrefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"

namespace lw {
namespace {

void AddBox(Scene& s, const std::string& name, Vec3 at, Vec3 size, float yaw = 0, bool trigger = false) {
    GameObject* o = s.CreateObject(name);
    o->transform.localPosition = at;
    o->transform.localRotation = Quat::Yaw(yaw);
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
}

// A parking area: the inner volume and its four borders, around a bay centre.
void AddArea(Scene& s, int n, Vec3 c) {
    AddBox(s, "area" + std::to_string(n), c + Vec3{0, 1, 0}, {2.4f, 2, 5}, 0, true);
    AddBox(s, "OutsideParkingArea1", c + Vec3{-1.45f, 1, 0}, {0.3f, 2, 5.4f}, 0, true);
    AddBox(s, "OutsideParkingArea2", c + Vec3{1.45f, 1, 0}, {0.3f, 2, 5.4f}, 0, true);
    AddBox(s, "OutsideParkingArea3", c + Vec3{0, 1, 2.65f}, {3.2f, 2, 0.3f}, 0, true);
    AddBox(s, "OutsideParkingArea4", c + Vec3{0, 1, -2.65f}, {3.2f, 2, 0.3f}, 0, true);
}

struct ParkingLevel {
    Engine engine;
    PhysicsWorld physics{engine};
    CarController* car = nullptr;

    explicit ParkingLevel(Vec3 carAt) {
        VehicleSettings::ResetShared();
        std::string error;
        static const std::vector<CarSpec> cars = LoadCarCatalogue(CarCataloguePath(LW_CONTENT_DIR), &error);
        engine.AddScene("level", [&](Scene& s) {
            AddBox(s, "ground", {0, -0.5f, 0}, {200, 1, 200});
            int boxes = 1;
            for (int side = 0; side < 4; ++side, ++boxes) {  // the lot's walls
                float yaw = 90.0f * static_cast<float>(side);
                Quat r = Quat::Yaw(yaw);
                AddBox(s, "wall", r.Rotate({0, 1.5f, 60}), {120, 3, 1}, yaw);
            }
            for (int i = 0; i < 40; ++i, ++boxes) {  // parked cars in two rows
                float x = -48.0f + 2.6f * static_cast<float>(i % 20);
                float z = i < 20 ? 30.0f : -30.0f;
                AddBox(s, "parkedCar", {x, 0.75f, z}, {1.8f, 1.5f, 4.5f});
            }
            while (boxes < 60) {  // kerbs and pillars
                float k = static_cast<float>(boxes);
                AddBox(s, "kerb", {-40.0f + 5.0f * (k - 44), 0.1f, 12}, {3, 0.2f, 0.4f});
                ++boxes;
            }
            for (int a = 0; a < 5; ++a) AddArea(s, a, {-10.0f + 5.0f * static_cast<float>(a), 0, 0});
            CarPrefab p = BuildCar(s, cars[cars.size() / 2]);
            p.root->transform.localPosition = carAt;
            car = p.controller;
        });
        engine.LoadSceneNow(0);
        engine.Tick(1.0f / 60.0f);
    }
};

// The car drives a circle across the parking areas: triggers enter and leave, the wheels roll over kerbs.
void BM_PhysicsStep_ParkingLevel_Driving(benchmark::State& state) {
    ParkingLevel level({-16, 0, -8});
    DriveInput& in = level.car->input;
    in = DriveInput{0.3f, 0, 0.55f, 0, 1};
    for (int i = 0; i < 240; ++i) level.physics.Step();  // under way
    for (auto _ : state) {
        in.gas = level.car->speed() < 25 ? 0.3f : 0.0f;  // holds about 25 km/h on its circle
        level.physics.Step();
    }
    state.counters["colliders"] = static_cast<double>(level.physics.colliderCount());
    state.counters["kmh"] = level.car->speed();
}
BENCHMARK(BM_PhysicsStep_ParkingLevel_Driving)->Unit(benchmark::kMicrosecond);

// The car stands parked inside an area: resting contacts and steady trigger pairs.
void BM_PhysicsStep_ParkingLevel_Parked(benchmark::State& state) {
    ParkingLevel level({0, 0, 0});
    level.car->input = DriveInput{0, 0, 0, 1, 0.5f};
    for (int i = 0; i < 120; ++i) level.physics.Step();
    for (auto _ : state) level.physics.Step();
    state.counters["touching"] = static_cast<double>(level.physics.touchingPairCount());
}
BENCHMARK(BM_PhysicsStep_ParkingLevel_Parked)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lw
