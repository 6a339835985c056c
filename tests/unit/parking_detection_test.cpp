// The parking detection on the car: its states, signs, textures and the timing of a counted parking.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Scrollbar.h"
#include "parking_scene_fixture.h"

namespace lw::testing {
namespace {

// Feeds the car's parking detection with trigger enters and exits, a chosen speed and a gear
// value, then checks the state, signs and texture it arrives at. Most tests call the trigger
// handlers directly with children of the first area; the last one places the car and lets the real
// volumes report. A standing becomes a counted parking only after a chain of delayed steps that
// starts at a ready frame and checks the gear again on the way. The tests therefore change one
// input at a chosen moment and look at the level's completed count.
class ParkingDetectionTest : public ParkingSceneTest {
  protected:
    void SetUp() override {
        ParkingSceneTest::SetUp();
        Load(3);  // level 3: its first area is offered
        ASSERT_NE(parking(), nullptr);
        Frames(1);  // the car's first frame step has run
        inside = Area(0)->FindChild("InsideParkingArea");
        ASSERT_NE(inside, nullptr);
    }
    // Writes the gear lever's value directly: 1 is drive and 0.5 is neutral, the middle of the
    // band in which a parking may count.
    void Gear(float v) { level()->gearBox->value = v; }
    // The child's name is what the handler judges. It must exist under the area, because the
    // result of the search is dereferenced unchecked.
    void Enter(const char* child) { parking()->OnTriggerEnter(*Area(0)->FindChild(child)); }
    void Exit(const char* child) { parking()->OnTriggerExit(*Area(0)->FindChild(child)); }
    std::string Texture() { return Area(0)->GetComponent<MeshRenderer>()->material->mainTexture; }
    // A missing sign reads as hidden, so only an expectation of true proves that the sign exists.
    bool Shown(GameObject* sign) { return sign && sign->activeSelf(); }

    GameObject* inside = nullptr;
};

// One way of standing in the area: border and speed are the inputs, the remaining fields are what
// the detection must show for them.
struct StandCase {
    const char* name;
    bool border;
    float speed;
    ParkingSystem::State state;
    const char* texture;
    bool matchBetter, slowDown, ready;
};

TEST_F(ParkingDetectionTest, EachStandingShowsItsSignAndTexture) {
    const StandCase cases[] = {
        {"stopped clear of the borders", false, 0.0f, ParkingSystem::State::Ready, "parking_completed", false,
         false, true},
        {"speed exactly 1 counts as stopped", false, 1.0f, ParkingSystem::State::Ready, "parking_completed",
         false, false, true},
        {"moving at 1.5", false, 1.5f, ParkingSystem::State::SlowDown, "parking_completed", false, true,
         false},
        {"touching border 3 while stopped", true, 0.0f, ParkingSystem::State::ParkBetter,
         "parking_inprogress", true, false, false},
        {"touching border 3 while moving", true, 12.0f, ParkingSystem::State::ParkBetter,
         "parking_inprogress", true, false, false},
    };
    Gear(1.0f);  // drive: nothing may count during this table
    for (const StandCase& c : cases) {
        SCOPED_TRACE(c.name);
        Enter("InsideParkingArea");
        // The border is entered on top of the inner volume, so the car is inside and touching at
        // once. Touching wins over speed: both border rows give ParkBetter, at 0 and at 12.
        if (c.border) Enter("OutsideParkingArea3");
        parking()->speedOverride = c.speed;
        Frames(2);
        EXPECT_EQ(parking()->state(), c.state);
        EXPECT_EQ(Texture(), c.texture);
        EXPECT_EQ(Shown(ui()->matchBetter), c.matchBetter);
        EXPECT_EQ(Shown(ui()->slowDownSign), c.slowDown);
        EXPECT_EQ(Shown(ui()->parkingCanBeCompletedSign), c.ready);
        EXPECT_EQ(parking()->parkingCanBeCompleted, c.ready);
        // The flags last until the matching exit, so each row must leave what it entered or the
        // next row would start with a border still touched.
        if (c.border) Exit("OutsideParkingArea3");
        Exit("InsideParkingArea");
        // The arrow follows a ready frame with a delay, so the wait has to outlast an arrow still
        // on its way when the car leaves.
        Frames(20);  // idle: every sign hidden again, the arrow too
        EXPECT_EQ(parking()->state(), ParkingSystem::State::Idle);
        EXPECT_EQ(Texture(), "parking_normal");
        EXPECT_FALSE(Shown(ui()->matchBetter) || Shown(ui()->slowDownSign) ||
                     Shown(ui()->parkingCanBeCompletedSign) || Shown(ui()->arrow));
    }
    // Some rows reached Ready, but with the lever at 1.0 none of them could become a counted
    // parking.
    EXPECT_EQ(level()->completedParkings, 0);
    EXPECT_TRUE(Log::Contains("You should park better!"));
    EXPECT_TRUE(Log::Contains("Just slow down"));
}

TEST_F(ParkingDetectionTest, StoppedInNeutralCountsOneSecondAfterTheFirstReadyFrame) {
    Gear(0.5f);
    parking()->speedOverride = 0.0f;
    Enter("InsideParkingArea");
    Frames(1);  // first ready frame
    EXPECT_TRUE(Shown(ui()->parkingCanBeCompletedSign));
    EXPECT_FALSE(Shown(ui()->arrow));
    Seconds(0.25f);
    EXPECT_TRUE(Shown(ui()->arrow)) << "the arrow follows 0.2 s after a ready frame";
    Seconds(0.68f);  // 0.93 s after the first ready frame
    EXPECT_EQ(level()->completedParkings, 0);
    // This brings the time to about 1.03 s after the first ready frame, just past the one second
    // at which the parking counts.
    Seconds(0.1f);
    EXPECT_EQ(level()->completedParkings, 1);
    EXPECT_FALSE(Shown(ui()->parkingCanBeCompletedSign)) << "the ready sign is hidden at the count";
    EXPECT_FALSE(parking()->isInside) << "the car counts as outside until it enters an inner volume again";
    // Chains of the later ready frames reach the level controller during its lock: still one.
    Seconds(2.0f);
    EXPECT_EQ(level()->completedParkings, 1);
    EXPECT_EQ(recorder->Count("progression complete Level3"), 1);
}

TEST_F(ParkingDetectionTest, GearOutsideTheMiddleBandNeverCounts) {
    // 0.44 and 0.6 lie just outside the band of 0.45 to 0.55, while 1.0 and 0.0 are far from it on
    // either side.
    for (float gear : {0.6f, 0.44f, 1.0f, 0.0f}) {
        SCOPED_TRACE(gear);
        Gear(gear);
        parking()->speedOverride = 0.0f;
        Enter("InsideParkingArea");
        // Three times the second a count needs. The ready sign and the arrow still appear, so the
        // gear holds back the count and not the guidance.
        Seconds(3.0f);
        EXPECT_EQ(level()->completedParkings, 0);
        EXPECT_TRUE(Shown(ui()->parkingCanBeCompletedSign));
        EXPECT_TRUE(Shown(ui()->arrow));
        Exit("InsideParkingArea");
        Frames(30);
    }
    // Both ends of the band are in it.
    for (float gear : {0.45f, 0.55f}) EXPECT_TRUE(ParkingSystem::InGearBand(gear)) << gear;
}

TEST_F(ParkingDetectionTest, GearLeavingTheBandBeforeTheSecondCheckStopsTheCount) {
    Gear(0.5f);
    parking()->speedOverride = 0.0f;
    Enter("InsideParkingArea");
    // Still before the second gear check, which comes 0.5 s after a ready frame. Every chain
    // started so far meets the changed gear there and ends, and later ready frames find the wrong
    // gear from the start.
    Seconds(0.3f);
    Gear(1.0f);
    Seconds(3.0f);
    EXPECT_EQ(level()->completedParkings, 0);
    EXPECT_TRUE(Shown(ui()->parkingCanBeCompletedSign)) << "the car still stands ready";
}

TEST_F(ParkingDetectionTest, LeavingAfterTheSecondGearCheckStillCounts) {
    Gear(0.5f);
    parking()->speedOverride = 0.0f;
    Enter("InsideParkingArea");
    Frames(1);
    Seconds(0.6f);  // past the second gear check (0.5 s) of the first ready frame
    Exit("InsideParkingArea");
    Gear(1.0f);
    parking()->speedOverride = 20.0f;
    // About 1.1 s after the first ready frame. By now the car is outside, in drive and moving at
    // 20, yet the chain that passed its second check still completes.
    Seconds(0.5f);
    EXPECT_EQ(level()->completedParkings, 1);
}

TEST_F(ParkingDetectionTest, OtherNamesAndTagsChangeNoFlag) {
    GameObject* fifth = Area(0)->CreateChild("OutsideParkingArea5");
    GameObject* lower = Area(0)->CreateChild("outsideparkingarea1");
    GameObject* tagged = Area(0)->CreateChild("something");
    tagged->tag = "insideParkingArea";
    // A border number beyond four, a name in the wrong case and a matching word used only as a
    // tag: the flags depend on the exact object name.
    for (GameObject* o : {fifth, lower, tagged}) parking()->OnTriggerEnter(*o);
    Frames(1);
    EXPECT_FALSE(parking()->isInside || parking()->isHitting1 || parking()->isHitting2 ||
                 parking()->isHitting3 || parking()->isHitting4 || parking()->isHittingAll);
    // Each border name sets its own flag.
    Enter("OutsideParkingArea1");
    Enter("OutsideParkingArea4");
    Frames(1);
    // Despite its name, isHittingAll is already true with two of the four borders touched. It
    // means that some border is touched.
    EXPECT_TRUE(parking()->isHitting1 && parking()->isHitting4 && parking()->isHittingAll);
    EXPECT_FALSE(parking()->isHitting2 || parking()->isHitting3);
}

TEST_F(ParkingDetectionTest, ACarPlacedInsideItsAreaTouchesTheInnerVolumeAndNoBorder) {
    // The area volumes themselves: the car placed at rest in the middle of the area, facing along it.
    GameObject* area = Area(0);
    // From here the physics volumes raise the enters and exits. The car starts 0.05 above the
    // area's position and gets half a second to settle and be reported before the flags are read.
    car()->transform.SetPosition(area->transform.position() + Vec3{0, 0.05f, 0});
    car()->transform.SetRotation(area->transform.rotation());
    Seconds(0.5f);
    EXPECT_TRUE(parking()->isInside);
    EXPECT_FALSE(parking()->isHittingAll);
    EXPECT_EQ(parking()->state(), ParkingSystem::State::Ready);
    // Moved half its length forward it crosses the front border.
    car()->transform.SetPosition(area->transform.position() + area->transform.forward() * 2.5f +
                                 Vec3{0, 0.05f, 0});
    // The car now stands 2.5 units further along the area's forward direction, which makes border
    // 1 the front one. Touching it turns Ready into ParkBetter although the car is at rest.
    Seconds(0.3f);
    EXPECT_TRUE(parking()->isHitting1);
    EXPECT_EQ(parking()->state(), ParkingSystem::State::ParkBetter);
}

}  // namespace
}  // namespace lw::testing
