// Level set-up and the parking sequence: which level and car the scene shows, the post-completion lock,
// the areas offered one after another and the win.
#include <gtest/gtest.h>

#include "engine/core/Animator.h"
#include "engine/core/Time.h"
#include "game/parking/Door.h"
#include "parking_scene_fixture.h"

namespace lw::testing {
namespace {

using ParkingSequenceTest = ParkingSceneTest;

// Level numbers count from 1 while child objects and car indices count from 0, so level 7 is child
// 6 of "levels" and car 2 is child 2 of "cars".
TEST_F(ParkingSequenceTest, TheSelectedLevelIsShownWithItsFirstAreaAndTheCarAtItsSpawn) {
    Load(7, 2);
    GameObject* levels = Find("levels");
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->childCount(), 60u);
    // Walks the whole list rather than checking child 6 alone, so a level left showing beside the
    // selected one also fails.
    for (size_t i = 0; i < levels->childCount(); ++i)
        EXPECT_EQ(levels->child(i)->activeSelf(), i == 6) << "level object " << i + 1;
    EXPECT_EQ(detection()->currentLevel, levels->child(6));
    // The spawn marker is found by position: it has to stay the second child of its level object.
    EXPECT_EQ(detection()->spawnPoint, levels->child(6)->child(1));
    auto& areas = detection()->parkingAreasController->parkingAreas;
    for (size_t k = 0; k < areas.size(); ++k) EXPECT_EQ(areas[k]->activeSelf(), k == 0) << "area " << k;
    EXPECT_EQ(detection()->currentParkingArea, areas[0]);

    GameObject* cars = Find("cars");
    ASSERT_NE(car(), nullptr);
    EXPECT_EQ(car(), cars->child(2));
    for (size_t i = 0; i < cars->childCount(); ++i) EXPECT_EQ(cars->child(i)->activeSelf(), i == 2);
    Vec3 spawn = detection()->spawnPoint->transform.position();
    // Load has already run a frame, so the car is compared with its marker within 0.3 m rather
    // than exactly.
    EXPECT_LT(Distance(car()->transform.position(), spawn), 0.3f);
    EXPECT_EQ(recorder->events.front(), "progression start Level7");
}

TEST_F(ParkingSequenceTest, FreeModeAndTestDriveUseTheirMarkersAndCars) {
    // The test drive takes its car from this key, not from the selected car: with 4 here and 1
    // passed to Load, child 4 is the one shown.
    Prefs::SetInt("TestDriveCar", 4);
    Load(-2, 1);
    EXPECT_EQ(car(), Find("cars")->child(4));
    EXPECT_LT(Distance(car()->transform.position(), Find("testDriveSpawnTransform")->transform.position()),
              0.3f);
    EXPECT_FALSE(Active("canvas/hud/crash_parkingAreaDisplayer"));
    EXPECT_EQ(detection()->parkingAreasController, nullptr);

    Load(-1, 1);
    EXPECT_EQ(car(), Find("cars")->child(1));
    EXPECT_LT(Distance(car()->transform.position(), Find("freeModeSpawnTransform")->transform.position()),
              0.3f);
    EXPECT_FALSE(level()->enabled()) << "free mode switches the parking sequence off";
    EXPECT_FALSE(detection()->enabled());
    // A parking reported here counts nothing.
    level()->ParkingCompleted();
    EXPECT_EQ(level()->completedParkings, 0);
}

TEST_F(ParkingSequenceTest, OnlyLevels21To40AreTimed) {
    struct Case {
        int level;
        bool timed;
    };
    // Takes the levels on both sides of each boundary (20 and 21, 40 and 41), plus the two
    // negative modes, which must stay untimed.
    for (Case c : {Case{20, false}, Case{21, true}, Case{40, true}, Case{41, false}, Case{-1, false},
                   Case{-2, false}}) {
        SCOPED_TRACE(c.level);
        Load(c.level);
        EXPECT_EQ(level()->timeMode, c.timed);
        EXPECT_EQ(Active("canvas/hud/timeDisplayer"), c.timed);
    }
}

TEST_F(ParkingSequenceTest, ASecondParkingWithinFiveSecondsIsIgnored) {
    Load(41);
    level()->ParkingCompleted();
    EXPECT_EQ(level()->completedParkings, 1);
    EXPECT_FALSE(level()->canIncreaseParkingArea);
    // The two waits straddle the five-second lock: the call after 4.5 s is dropped, and 0.6 s more
    // brings the total to 5.1 s, when the lock is open again.
    Seconds(4.5f);
    level()->ParkingCompleted();
    EXPECT_EQ(level()->completedParkings, 1);
    EXPECT_EQ(detection()->currentParkingAreaNumber, 1) << "the ignored call did not advance the sequence";
    Seconds(0.6f);
    EXPECT_TRUE(level()->canIncreaseParkingArea);
    level()->ParkingCompleted();
    EXPECT_EQ(level()->completedParkings, 2);
    EXPECT_EQ(detection()->currentParkingAreaNumber, 2);
}

// Pausing sets the time scale to 0, so a lock or a delay measured in scaled time would stand still
// here and the later checks would fail.
TEST_F(ParkingSequenceTest, TheLockCountsRealTimeAndTheNextAreaAppearsWhilePaused) {
    Load(41);
    level()->ParkingCompleted();
    ui()->Pause();
    ASSERT_EQ(Time::timeScale(), 0.0f);
    // Between two areas there is a short gap in which neither is shown: the finished one is hidden
    // at once and the next waits for its delay.
    EXPECT_FALSE(Area(0)->activeSelf());
    EXPECT_FALSE(Area(1)->activeSelf());
    Seconds(0.25f);
    EXPECT_TRUE(Area(1)->activeSelf()) << "shown 0.2 s later in real time";
    Seconds(5.0f);
    EXPECT_TRUE(level()->canIncreaseParkingArea);
    ui()->Resume();
}

TEST_F(ParkingSequenceTest, AThreeAreaLevelCountsEachAreaAndWinsOnce) {
    Load(41);
    const std::string counter = "canvas/hud/crash_parkingAreaDisplayer/parkingPill/parkingLotDisplayer";
    EXPECT_EQ(TextOf(counter), "0/3");
    for (int k = 0; k < 3; ++k) {
        level()->ParkingCompleted();
        Frames(1);
        EXPECT_EQ(TextOf(counter), std::to_string(k + 1) + "/3");
        // Outlasts the five-second lock. Without this wait the next ParkingCompleted would be
        // ignored and the counter would stay at 1/3.
        Seconds(5.1f);
    }
    // The event is recorded for each of the three parkings, not just for the one that wins the
    // level.
    EXPECT_EQ(recorder->Count("progression complete Level41"), 3);
    // Winning level 41 writes 1 under the key of the level after it, "Level 42".
    EXPECT_EQ(Prefs::GetInt("Level 42", 0), 1);
    EXPECT_TRUE(Log::Contains("YOU COMPLETED THE 1. PARKING AREA"));
    EXPECT_TRUE(Log::Contains("YOU COMPLETED THE 2. PARKING AREA"));
    EXPECT_TRUE(Log::Contains("LEVEL_COMPLETED"));
    EXPECT_TRUE(Active("canvas/levelCompletedMenu"));
    EXPECT_EQ(TextOf("canvas/debugPanel/debugger"), "LEVEL_COMPLETED (LEVEL DETECTION), 41");
    // The timer is told to stop on a win even though level 41 is not a timed one.
    EXPECT_TRUE(level()->stopTimer);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(Area(k)->activeSelf()) << "no area is shown after the win";
}

TEST_F(ParkingSequenceTest, AOneAreaLevelIsWonByItsFirstParking) {
    Load(1);
    level()->ParkingCompleted();
    EXPECT_TRUE(ui()->levelCompletedMenu->activeSelf());
    EXPECT_EQ(Prefs::GetInt("Level 2", 0), 1);
    // Waits beyond the 0.2 s after which a following area would appear, so the area is checked
    // once that delay has run out.
    Seconds(0.5f);
    EXPECT_FALSE(Area(0)->activeSelf());
}

TEST_F(ParkingSequenceTest, TestingSwitchPlaysItsLevelAndLeavesItSelected) {
    // Loading first sets the holder up with level 3; the second set-up must then replace both the
    // level shown and the stored choice.
    Prefs::SetInt("SelectedLevel", 3);
    engine().LoadSceneNow(2);
    // The switch lives on the level holder: set it and run the holder's set-up again.
    LevelDetection* d = Find("levels")->GetComponent<LevelDetection>();
    ASSERT_NE(d, nullptr);
    // Both fields have to be set before Awake is called, since that call is what turns them into
    // the selected level: 12 is written to the prefs and child 11 becomes current.
    d->enableTesting = true;
    d->levelTest = 12;
    d->Awake();
    EXPECT_EQ(Prefs::GetInt("SelectedLevel", 0), 12);
    EXPECT_EQ(d->currentLevel, Find("levels")->child(11));
}

TEST_F(ParkingSequenceTest, AGateOpensWhileThePlayersCarIsNearAndClosesAfter) {
    Load(5);
    GameObject* gate = Find("levels/Level5/environment/gate1");
    ASSERT_NE(gate, nullptr);
    GameObject* panel = gate->FindChild("doorPanel");
    auto* door = gate->GetComponent<Door>();
    auto* animator = gate->GetComponent<Animator>();
    float closed = panel->transform.localPosition.y;
    // The trigger handlers are called directly, so neither object has to be driven into the gate;
    // what differs between the two calls is the object passed in.
    GameObject* other = engine().scene().CreateObject("notTheCar");
    door->OnTriggerEnter(*other);
    EXPECT_FALSE(animator->GetBool("Play")) << "only a collider tagged Player opens it";
    door->OnTriggerEnter(*car());
    EXPECT_TRUE(animator->GetBool("Play"));
    // Gives the animation time to lift the panel by more than 2 m; the same wait after the exit
    // must bring it back to exactly its starting height.
    Seconds(1.5f);
    EXPECT_GT(panel->transform.localPosition.y, closed + 2.0f);
    door->OnTriggerExit(*car());
    EXPECT_FALSE(animator->GetBool("Play"));
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(panel->transform.localPosition.y, closed);
}

}  // namespace
}  // namespace lw::testing
