// The garage's turntable camera: a drag over the garage spins the cars' turntable and raises or lowers the
// follow camera within its limits in metres, starting from where the camera stands.
#include "game/garage/cameraorbit.h"
#include "garage_fixture.h"
#include "vehicle/CarCamera.h"

namespace lw::testing_garage {
namespace {

TEST(ClampAngle, WrapsOnceThenClamps) {
    struct Case {
        float angle, min, max, want;
    };
    for (const Case& c : {Case{30, -20, 80, 30}, Case{-400, -90, 90, -40}, Case{400, -90, 90, 40},
                          Case{100, -20, 80, 80}, Case{-30, -20, 80, -20}, Case{2.5f, 0.8f, 5, 2.5f}}) {
        EXPECT_FLOAT_EQ(cameraorbit::ClampAngle(c.angle, c.min, c.max), c.want) << c.angle;
    }
}

class Orbit : public GarageFixture {
  protected:
    void SetUp() override {
        StartMenu();
        OpenGarage();
        orbit = Find("garageStage/garageCamera")->GetComponent<cameraorbit>();
        follow = Find("garageStage/garageCamera")->GetComponent<CarCamera>();
        turntable = &Find("garageStage/cars")->transform;
        ASSERT_TRUE(orbit && follow);
    }
    // A finger drag over the middle of the garage by (dx, dy) canvas pixels in one frame.
    void DragBy(float dx, float dy) {
        const Vec2 from{960, 560};
        engine.input.QueuePointer(from);
        engine.input.QueuePointerButton(true);
        Frames(1);
        engine.input.QueuePointer(from + Vec2{dx, dy});
        Frames(1);
        engine.input.QueuePointerButton(false);
        Frames(1);
    }
    cameraorbit* orbit = nullptr;
    CarCamera* follow = nullptr;
    Transform* turntable = nullptr;
};

TEST_F(Orbit, AHorizontalDragTurnsTheCarsAndKeepsTheHeight) {
    const float height = follow->smoothFollowSettings.height;
    EXPECT_FLOAT_EQ(orbit->height(), height) << "starts from the camera's own height, not an angle";
    const float before = turntable->localRotation.YawDegrees();
    DragBy(480, 0);  // a quarter of the screen width: 90 degrees with the default speed
    float turned = turntable->localRotation.YawDegrees() - before;
    if (turned < -180) turned += 360;
    if (turned > 180) turned -= 360;
    EXPECT_NEAR(turned, 90.0f, 0.5f);
    EXPECT_FLOAT_EQ(follow->smoothFollowSettings.height, height) << "the unchanged height is written back";
    EXPECT_TRUE(orbit->pressing);
}

TEST_F(Orbit, LongVerticalDragsStopAtTheLimits) {
    for (int i = 0; i < 6; ++i) DragBy(0, -1080);
    EXPECT_FLOAT_EQ(follow->smoothFollowSettings.height, orbit->yMaxLimit);
    for (int i = 0; i < 6; ++i) DragBy(0, 1080);
    EXPECT_FLOAT_EQ(follow->smoothFollowSettings.height, orbit->yMinLimit);
    EXPECT_GT(orbit->yMinLimit, 0.0f) << "the view never goes under the floor";
    // The camera follows the height it is given, above the floor.
    Frames(240);
    EXPECT_GT(Find("garageStage/garageCamera")->transform.position().y, 0.5f);
}

}  // namespace
}  // namespace lw::testing_garage
