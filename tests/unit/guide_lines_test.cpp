// The guide lines and the sensor arcs lie flat on the ground whatever the car's pitch and roll on its
// springs, turned with its heading only: a nose-down car used to push the far end of its lines into the
// ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CarCatalogue.h"
#include "content/CarPrefab.h"
#include "content/scenes/parking/ParkingGuidance.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/guidance/GuideLines.h"
#include "game/guidance/ParkingSensors.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"

namespace lw {
namespace {

TEST(GuideLinesOnTheGround, FlatUnderAPitchedAndRolledCar) {
    VehicleSettings::ResetShared();
    std::string error;
    const std::vector<CarSpec> cars = LoadCarCatalogue(CarCataloguePath(LW_CONTENT_DIR), &error);
    ASSERT_FALSE(cars.empty()) << error;
    Engine engine;
    CarPrefab prefab;
    engine.AddScene("lines", [&](Scene& s) {
        prefab = BuildCar(s, cars.front());
        AddGuideLines(prefab.root);
    });
    engine.LoadSceneNow(engine.sceneCount() - 1);
    CarController::SetActivePlayer(prefab.controller);
    // Nose down 4 degrees and rolled 3, heading 30 degrees, standing at (2, 0, 5).
    const Quat pose =
        Quat::Yaw(30) * Quat::AxisAngle({1, 0, 0}, 4 * kDegToRad) * Quat::AxisAngle({0, 0, 1}, 3 * kDegToRad);
    prefab.root->transform.SetPositionAndRotation({2, 0, 5}, pose);
    engine.Tick(1.0f / 60.0f);
    prefab.root->transform.SetPositionAndRotation({2, 0, 5}, pose);
    engine.Tick(1.0f / 60.0f);

    auto* lines = prefab.root->GetComponent<GuideLines>();
    ASSERT_TRUE(lines->shown());
    const Vec3 ahead = Quat::Yaw(30).Rotate({0, 0, 1});
    float farthest = 0;
    for (const auto* side : {&lines->leftSegments, &lines->rightSegments})
        for (GameObject* s : *side) {
            const Vec3 p = s->transform.position();
            EXPECT_NEAR(p.y, 0.03f, 0.002f) << s->name;
            farthest = std::max(farthest, (p.x - 2) * ahead.x + (p.z - 5) * ahead.z);
        }
    // The lines run ahead along the heading, well past the front bumper.
    EXPECT_GT(farthest, prefab.controller->tuning.length * 0.5f + 3.0f);
    CarController::SetActivePlayer(nullptr);
}

}  // namespace
}  // namespace lw
