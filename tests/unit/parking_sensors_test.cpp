// The parking sensors: distances to known boxes ahead and behind, scenery the car may touch looked through,
// and the beep's rate from the distance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CarCatalogue.h"
#include "content/CarPrefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/guidance/ParkingSensors.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"

namespace lw {
namespace {

struct Box {
    const char* tag;
    Vec3 centre, size;
};

class SensorTest : public ::testing::Test {
  protected:
    void SetUp() override { VehicleSettings::ResetShared(); }
    void TearDown() override { VehicleSettings::ResetShared(); }

    // A car at the origin facing +z among `boxes`.
    ParkingSensors* Place(std::vector<Box> boxes) {
        std::string error;
        static const std::vector<CarSpec> cars = LoadCarCatalogue(CarCataloguePath(LW_CONTENT_DIR), &error);
        EXPECT_FALSE(cars.empty()) << error;
        const CarSpec spec = cars.front();
        engine.AddScene("sensors", [this, spec, boxes](Scene& s) {
            GameObject* ground = s.CreateObject("ground");
            ground->tag = "CityObjectRoad";
            ground->transform.localPosition = {0, -0.5f, 0};
            ground->AddComponent<BoxCollider>()->size = {100, 1, 100};
            for (const Box& b : boxes) {
                GameObject* o = s.CreateObject(b.tag);
                o->tag = b.tag;
                o->transform.localPosition = b.centre;
                o->AddComponent<BoxCollider>()->size = b.size;
            }
            prefab = BuildCar(s, spec);
            sensors = prefab.root->AddComponent<ParkingSensors>();
        });
        engine.LoadSceneNow(engine.sceneCount() - 1);
        for (int i = 0; i < 30; ++i) engine.Tick(1.0f / 60.0f);
        return sensors;
    }
    float HalfLength() const { return prefab.controller->tuning.length * 0.5f; }

    Engine engine;
    PhysicsWorld physics{engine};
    CarPrefab prefab;
    ParkingSensors* sensors = nullptr;
};

TEST_F(SensorTest, DistancesToKnownBoxesAheadAndBehind) {
    // Walls whose near faces stand 1.2 m past the front bumper and 0.5 m past the rear one (their centres
    // half a thickness further). The car settles on its springs, so the bumpers are measured from its pose.
    Place({});
    const float half = HalfLength();
    Place({{"Wall", {0, 0.75f, half + 1.2f + 0.25f}, {6, 1.5f, 0.5f}},
           {"Wall", {0.5f, 0.75f, -half - 0.5f - 0.25f}, {1.0f, 1.5f, 0.5f}}});
    const float z = prefab.root->transform.position().z;
    EXPECT_NEAR(sensors->Measure(1.0f), 1.2f - z - 0.03f, 0.03f);
    EXPECT_NEAR(sensors->Measure(-1.0f), 0.5f + z - 0.03f, 0.03f);
}

TEST_F(SensorTest, NothingWithinRangeAndScenerySeenThrough) {
    Place({});
    const float half = HalfLength();
    // A kerb-like CityObject 0.4 m ahead and a prop behind, a wall beyond the kerb at 1.5 m, and a wall
    // behind out of range.
    Place({{"CityObjectKerb", {0, 0.3f, half + 0.4f + 0.1f}, {6, 0.6f, 0.2f}},
           {"Wall", {0, 0.75f, half + 1.5f + 0.25f}, {6, 1.5f, 0.5f}},
           {"CityObjectProp", {0, 0.75f, -half - 0.6f}, {2, 1.5f, 0.2f}},
           {"Wall", {0, 0.75f, -half - 3.5f}, {6, 1.5f, 0.5f}}});
    const float z = prefab.root->transform.position().z;
    EXPECT_NEAR(sensors->Measure(1.0f), 1.5f - z - 0.03f, 0.03f);
    EXPECT_GE(sensors->Measure(-1.0f), sensors->range);
}

TEST(SensorBeep, IntervalShrinksAsTheGapClosesAndTurnsContinuous) {
    struct Case {
        float distance, interval;
    };
    const Case cases[] = {
        {2.5f, -1},      {2.0f, -1},  // out of range: silent
        {1.9999f, 0.8f},              // at the edge: slowest
        {1.15f, 0.45f},               // half way between 0.3 and 2.0
        {0.3f, 0.1f},                 // fastest just above the continuous distance
        {0.2999f, 0},    {0.0f, 0},   // continuous
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ParkingSensors::BeepInterval(c.distance, 2.0f, 0.3f, 0.8f, 0.1f), c.interval, 1e-3f)
            << c.distance;
    float last = 10;
    for (float d = 1.95f; d > 0.31f; d -= 0.1f) {
        float i = ParkingSensors::BeepInterval(d, 2.0f, 0.3f, 0.8f, 0.1f);
        EXPECT_LT(i, last) << d;
        last = i;
    }
}

TEST(SensorArc, BandsGrowAsTheGapCloses) {
    struct Case {
        float distance;
        int bands;
    };
    // Range 2 m, continuous under 0.3 m: one band above 1.15 m, two down to 0.64 m, three below.
    const Case cases[] = {{2.5f, 0},  {2.0f, 0},  {1.9999f, 1}, {1.16f, 1}, {1.14f, 2},
                          {0.65f, 2}, {0.63f, 3}, {0.3f, 3},    {0.0f, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(ParkingSensors::Bands(c.distance, 2.0f, 0.3f), c.bands) << c.distance;
}

}  // namespace
}  // namespace lw
