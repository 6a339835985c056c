// The guide lines' predicted path against the path the car really drives at a fixed steering, forwards and
// in reverse, and the path's own geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/CarCatalogue.h"
#include "content/CarPrefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/guidance/GuidePath.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"

namespace lw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(GuidePath, StraightWhenUnsteeredAndAQuarterCircleAtItsRadius) {
    // Unsteered: straight ahead, the heading kept.
    float heading = 1;
    Vec3 p = GuidePath::PointAfter({0.9f, 0, 2.15f}, 2.7f, 0.0f, 3.0f, &heading);
    EXPECT_NEAR(p.x, 0.9f, 1e-5f);
    EXPECT_NEAR(p.z, 5.15f, 1e-5f);
    EXPECT_NEAR(heading, 0.0f, 1e-6f);
    // Steered right so that the rear axle turns on a 5 m circle: a quarter of it later the rear axle's
    // centre stands 5 m right and 5 m ahead of where it was, the car turned 90 degrees to the right.
    const float L = 2.7f, delta = std::atan(L / 5.0f), quarter = 5.0f * kPi / 2.0f;
    p = GuidePath::PointAfter({0, 0, -L / 2}, L, delta, quarter, &heading);
    EXPECT_NEAR(p.x, 5.0f, 1e-4f);
    EXPECT_NEAR(p.z, -L / 2 + 5.0f, 1e-4f);
    EXPECT_NEAR(heading, kPi / 2, 1e-5f);
    // Left is the mirror image; backwards runs the circle the other way.
    p = GuidePath::PointAfter({0, 0, -L / 2}, L, -delta, quarter);
    EXPECT_NEAR(p.x, -5.0f, 1e-4f);
    p = GuidePath::PointAfter({0, 0, -L / 2}, L, delta, -quarter);
    EXPECT_NEAR(p.x, 5.0f, 1e-4f);
    EXPECT_NEAR(p.z, -L / 2 - 5.0f, 1e-4f);
    // A body point keeps its distance to the turning centre: the outer corner sweeps a wider circle.
    Vec3 centre{5.0f, 0, -L / 2};
    Vec3 corner{-0.9f, 0, 2.1f};
    for (float s : {0.5f, 2.0f, 6.0f}) {
        Vec3 q = GuidePath::PointAfter(corner, L, delta, s);
        EXPECT_NEAR(Distance(q, centre), Distance(corner, centre), 1e-4f) << s;
    }
    EXPECT_EQ(GuidePath::Sweep(corner, L, delta, 4.0f, 11).size(), 11u);
}

class GuideLineDrive : public ::testing::Test {
  protected:
    void SetUp() override { VehicleSettings::ResetShared(); }
    void TearDown() override { VehicleSettings::ResetShared(); }

    void Place() {
        std::string error;
        static const std::vector<CarSpec> cars = LoadCarCatalogue(CarCataloguePath(LW_CONTENT_DIR), &error);
        ASSERT_FALSE(cars.empty()) << error;
        const CarSpec spec = cars.front();
        engine.AddScene("drive", [this, spec](Scene& s) {
            GameObject* ground = s.CreateObject("ground");
            ground->transform.localPosition = {0, -0.5f, 0};
            ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
            prefab = BuildCar(s, spec);
        });
        engine.LoadSceneNow(engine.sceneCount() - 1);
        car = prefab.controller;
    }
    void Tick() { engine.Tick(kFrame); }

    // Holds `steer` on the brake until the wheel has turned, then creeps in `gear` (1 drive, 0 reverse)
    // until the car's middle has covered 3 m; returns the distance between where the guide path put the
    // middle for the rear axle's run and where the car is.
    float MissAfterThreeMetres(float steer, float gear) {
        Place();
        car->input.gear = gear;
        car->input.brake = 1;
        car->input.steer = steer;
        for (int i = 0; i < 120; ++i) Tick();
        Vec3 start = car->transform().position();
        Quat rotation = car->transform().rotation();
        float yaw0 = rotation.YawDegrees() * kDegToRad;
        float angle = car->steerAngle();
        EXPECT_GT(std::fabs(angle), 0.2f);
        car->input.brake = 0;
        float travelled = 0;
        Vec3 last = start;
        Vec3 rearLast = start - rotation.Forward() * (car->tuning.wheelbase * 0.5f);
        float rearRun = 0;
        for (int i = 0; i < 60 * 20 && travelled < 3.0f; ++i) {
            Tick();
            Vec3 now = car->transform().position();
            Vec3 rear = now - car->transform().rotation().Forward() * (car->tuning.wheelbase * 0.5f);
            travelled += Distance(Vec3{now.x, 0, now.z}, Vec3{last.x, 0, last.z});
            rearRun += Distance(Vec3{rear.x, 0, rear.z}, Vec3{rearLast.x, 0, rearLast.z});
            last = now;
            rearLast = rear;
            EXPECT_NEAR(car->steerAngle(), angle, 1e-3f);
        }
        EXPECT_GE(travelled, 3.0f);
        float direction = gear > 0.5f ? 1.0f : -1.0f;
        Vec3 local = GuidePath::PointAfter({0, 0, 0}, car->tuning.wheelbase, angle, direction * rearRun);
        // Into the world: turned by the start yaw about the start position.
        Vec3 predicted{start.x + local.x * std::cos(yaw0) + local.z * std::sin(yaw0), 0,
                       start.z - local.x * std::sin(yaw0) + local.z * std::cos(yaw0)};
        Vec3 end = car->transform().position();
        return Distance(predicted, Vec3{end.x, 0, end.z});
    }

    Engine engine;
    PhysicsWorld physics{engine};
    CarPrefab prefab;
    CarController* car = nullptr;
};

TEST_F(GuideLineDrive, ForwardFullRightLandsWithinAFewCentimetres) {
    EXPECT_LT(MissAfterThreeMetres(1.0f, 1.0f), 0.05f);
}

TEST_F(GuideLineDrive, ReverseHalfLeftLandsWithinAFewCentimetres) {
    EXPECT_LT(MissAfterThreeMetres(-0.5f, 0.0f), 0.05f);
}

}  // namespace
}  // namespace lw
