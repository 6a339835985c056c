// Fun mode in the "waterfront" scene: set-up by the saved keys, the completed screen and its payments, next
// level, skip, tripling, reset and the area texture.
#include <gtest/gtest.h>

#include "engine/core/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/parking/CarAltitude.h"
#include "game/parking/ParkingSystem_FunMode.h"
#include "tests/unit/waterfront_scene_fixture.h"
#include "vehicle/ControlButton.h"
#include "vehicle/DrivingControls.h"

namespace lw::testing {
namespace {

// Plays fun mode through its controller in the loaded waterfront scene and checks the saved keys,
// the visible objects and the log after each action. A test sets money, rewards and choices first,
// loads a level or a drift run, then calls the controller's methods directly instead of clicking
// buttons. Payments and saved choices are checked straight after the call, while typed texts,
// parking counts and scene changes need time to run first. After a scene change the objects are
// looked up again through the fixture, because the old scene's pointers no longer apply.
class FunModeTest : public WaterfrontSceneTest {
  protected:
    std::string AreaTexture() {
        GameObject* area = fun() ? fun()->currentParkingArea : nullptr;
        auto* r = area ? area->GetComponent<MeshRenderer>() : nullptr;
        return r && r->material ? r->material->mainTexture : "<none>";
    }
};

TEST_F(FunModeTest, ShowsTheChosenLevelAndPlacesTheCarAtItsSpawnPoint) {
    // Music is switched on in the settings, so the disabled source checked below is the work of
    // fun mode.
    SavedKeys::Music.Set(1);
    // Levels count from 1 and cars from 0: level 7 is levels[6], and car 2 is the third child of
    // "cars".
    LoadFun(7, 2);
    ASSERT_NE(fun(), nullptr);
    ASSERT_EQ(fun()->levels.size(), 42u);
    for (int n = 1; n <= 42; ++n) EXPECT_EQ(Active("levelsParent/Level" + std::to_string(n)), n == 7) << n;
    EXPECT_EQ(fun()->currentParkingArea, fun()->levels[6]->parkingArea);
    ASSERT_NE(car(), nullptr);
    EXPECT_EQ(car(), Find("cars")->child(2));
    EXPECT_TRUE(car()->activeSelf());
    Vec3 spawn = fun()->levels[6]->spawnPoint->transform.position();
    EXPECT_NEAR(car()->transform.position().x, spawn.x, 0.05f);
    EXPECT_NEAR(car()->transform.position().z, spawn.z, 0.05f);
    // Fun mode's controls: the reset, skip and gradual gas shown, the drift displays hidden, no music.
    EXPECT_TRUE(Active("canvas/menu"));
    EXPECT_TRUE(Active("canvas/menu/drivingControlsCanvas/resetButton"));
    EXPECT_TRUE(fun()->skipLevelButton->activeSelf());
    EXPECT_TRUE(Active("canvas/menu/drivingControlsCanvas/gradualGas"));
    EXPECT_FALSE(Active("canvas/menu/drivingControlsCanvas/normalGas"));
    // Showing the right pedal is not enough: the driving buttons must also point at the gradual
    // one, or the visible pedal would not be the one they read.
    EXPECT_EQ(fun()->drivingButtons->gasButton, fun()->gradualGas->GetComponent<ControlButton>());
    EXPECT_FALSE(Active("canvas/menu/driftPointDisplayer"));
    EXPECT_FALSE(fun()->music->enabled());
    EXPECT_TRUE(fun()->enabled());
    EXPECT_EQ(VehicleSettings::Shared().behaviorPreset, BehaviorPreset::Simulator);
    // The other cars stay hidden; each carries the fun detection, switched on here.
    auto* detection = car()->GetComponent<ParkingSystem_FunMode>();
    ASSERT_NE(detection, nullptr);
    EXPECT_TRUE(detection->enabled());
    EXPECT_FALSE(Find("cars")->child(0)->activeSelf());
}

// A selected fun level outside 1..42 (0 on a direct first start, or a tampered save) plays level 1, with a
// log line, instead of reaching outside the level list; a car index outside the cars uses the first car.
TEST_F(FunModeTest, OutOfRangeChoicesFallBackToTheFirstLevelAndCar) {
    // Both sides of the range: 0 and 43 lie just outside it, -3 and 1000 further away.
    for (int selected : {0, -3, 43, 1000}) {
        SCOPED_TRACE(selected);
        // Cleared before each load, so the counts of 1 below belong to this pass alone.
        Log::ClearCaptured();
        LoadFun(selected, 99);
        EXPECT_TRUE(Active("levelsParent/Level1"));
        EXPECT_EQ(fun()->CurrentLevel(), 1);
        EXPECT_EQ(LogCount("Fun level " + std::to_string(selected) + " does not exist; level 1 is played."),
                  1);
        EXPECT_EQ(car(), Find("cars")->child(0));
        EXPECT_EQ(LogCount("Car 99 does not exist; the first car is used."), 1);
        // The fallen-car reset and the reward use the same level.
        EXPECT_EQ(CarAltitude::SpawnMarker(), fun()->levels[0]->spawnPoint);
        EXPECT_EQ(SavedKeys::SelectedFunLevel.Get(), selected) << "the saved choice is left as it was";
    }
}

TEST_F(FunModeTest, ParkingCompletedPaysOnceOpensTheNextLevelAndTypesTheScreen) {
    // The start amount is not zero, so the check shows that the reward is added to it: 1000 + 2500
    // = 3500.
    SavedKeys::Money.Set(1000);
    SavedKeys::FunLevelReward(5).Set(2500);
    LoadFun(5);
    fun()->ParkingCompleted();
    EXPECT_EQ(LogCount("Parking completed."), 1);
    EXPECT_EQ(SavedKeys::Money.Get(), 3500) << "paid at once";
    EXPECT_EQ(SavedKeys::FunModeLevel(6).Get(), 1);
    EXPECT_TRUE(fun()->parkingCompleted);
    EXPECT_TRUE(Active("canvas/levelCompletedMenu"));
    EXPECT_FALSE(Active("canvas/menu/drivingControlsCanvas"));
    // The button offers twice the reward, 2 x 2500, because the first share is already paid;
    // together they make the threefold sum.
    EXPECT_EQ(TextOf("canvas/levelCompletedMenu/levelCompletedPanel/x3MoreRewardButton/x3MoreRewardText"),
              "+5,000");
    EXPECT_EQ(TextOf("canvas/levelCompletedMenu/levelCompletedHeader/levelCompletedHeaderText"),
              "LEVEL COMPLETED");
    EXPECT_EQ(TextOf("canvas/levelCompletedMenu/levelCompletedPanel/rewardText"), "");

    // A second report in the same visit changes nothing.
    fun()->ParkingCompleted();
    EXPECT_EQ(LogCount("Parking completed."), 1);
    EXPECT_EQ(SavedKeys::Money.Get(), 3500);

    Seconds(0.75f);
    // Typing is half way; the slides have arrived.
    std::string half = TextOf("canvas/levelCompletedMenu/levelCompletedPanel/rewardText");
    // The full text has 13 characters, so anything from 1 to 12 passes. The check does not depend
    // on the exact typing speed.
    EXPECT_GT(half.size(), 0u);
    EXPECT_LT(half.size(), std::string("Reward : 2500").size());
    EXPECT_NEAR(fun()->levelCompletedHeader->anchoredPosition.y, 279.07f, 0.01f);
    EXPECT_NEAR(fun()->levelCompletedPanel->anchoredPosition.y, 0.0f, 0.01f);
    Seconds(1.0f);
    EXPECT_EQ(TextOf("canvas/levelCompletedMenu/levelCompletedPanel/rewardText"), "Reward : 2500");
    EXPECT_EQ(TextOf("canvas/levelCompletedMenu/levelCompletedPanel/congratulationsText"),
              "CONGRATULATIONS! You are making progress on being a real Lotwright.");
}

TEST_F(FunModeTest, TheDetectionReportsThroughTheFunController) {
    SavedKeys::FunLevelReward(1).Set(100);
    LoadFun(1);
    auto* detection = car()->GetComponent<ParkingSystem_FunMode>();
    // Fixes the speed the detection sees at zero, so the test does not depend on the physics
    // bringing the car to rest.
    ASSERT_NE(detection, nullptr);
    // Standing still inside, clear of the borders, gear in the middle: ready now, counted 1.0 s later.
    detection->speedOverride = 0;
    GameObject inside("InsideParkingArea", nullptr);
    inside.tag = "InsideParkingArea";
    // The trigger handlers are called by hand with objects made here, so the car need not be
    // driven into the area.
    detection->OnTriggerEnter(inside);
    // Sets the gear without telling the scrollbar's listeners; the detection has to pick up the
    // value itself in the next frame.
    fun()->gearBox->SetValueWithoutNotify(0.5f);
    Frames(1);
    EXPECT_EQ(AreaTexture(), "parking_completed");
    EXPECT_TRUE(fun()->parkingCanBeCompletedSign->activeSelf());
    // Ready is not yet completed: the area and the sign change at once, but the level is won after
    // the count, which the 1.1 s below outlasts.
    EXPECT_FALSE(fun()->parkingCompleted);
    Seconds(1.1f);
    EXPECT_TRUE(fun()->parkingCompleted);
    EXPECT_EQ(LogCount("Parking completed."), 1);
    EXPECT_FALSE(fun()->parkingCanBeCompletedSign->activeSelf());
    // Touching a border: park better, the in-progress texture.
    GameObject border("OutsideParkingArea3", nullptr);
    // The car is inside and on a border at the same time; the border must win, or the area would
    // show as completed again.
    detection->OnTriggerEnter(inside);
    detection->OnTriggerEnter(border);
    Frames(1);
    EXPECT_EQ(AreaTexture(), "parking_inprogress");
    EXPECT_TRUE(fun()->matchBetter->activeSelf());
    detection->OnTriggerExit(inside);
    detection->OnTriggerExit(border);
    Seconds(0.3f);
    EXPECT_EQ(AreaTexture(), "parking_normal");
    EXPECT_EQ(LogCount("Parking completed."), 1) << "later counts are ignored by the controller";
    // Money is not set in this test, so 100 means a start from nothing and exactly one payment,
    // despite the second entry into the area.
    EXPECT_EQ(SavedKeys::Money.Get(), 100);
}

TEST_F(FunModeTest, AreaTextureFollowsTheNameExactly) {
    LoadFun(3);
    struct Case {
        const char* name;
        const char* texture;
    };
    // Names match by case and by every character: "completed" and "InProgress " with its trailing
    // space both fall back to the normal texture.
    const Case cases[] = {{"Completed", "parking_completed"},
                          {"InProgress", "parking_inprogress"},
                          {"Normal", "parking_normal"},
                          {"completed", "parking_normal"},
                          {"", "parking_normal"},
                          {"InProgress ", "parking_normal"}};
    for (const Case& c : cases) {
        // Puts a different texture in place first, so a name that falls back to normal must really
        // change it and cannot pass by leaving the area alone.
        fun()->ChangeParkingAreaSprite("Completed");
        fun()->ChangeParkingAreaSprite(c.name);
        EXPECT_EQ(AreaTexture(), c.texture) << '"' << c.name << '"';
    }
}

TEST_F(FunModeTest, TriplingPaysTwiceTheRewardOnceAndSwitchesItsButtonOff) {
    SavedKeys::Money.Set(0);
    SavedKeys::FunLevelReward(2).Set(1750);
    LoadFun(2);
    // Before the level is completed a late reward pays nothing.
    fun()->x3MoreRewarded();
    EXPECT_EQ(SavedKeys::Money.Get(), 0);
    fun()->ParkingCompleted();
    ASSERT_EQ(SavedKeys::Money.Get(), 1750);
    Frames(2);
    // This asks for the video; x3MoreRewarded is the call that pays. 1750 came with completion and
    // the video adds 3500, which makes 5250.
    fun()->x3MoreReward();
    Frames(3);  // the local network pays the watched video
    EXPECT_EQ(SavedKeys::Money.Get(), 1750 * 3);
    EXPECT_FALSE(Interactable("canvas/levelCompletedMenu/levelCompletedPanel/x3MoreRewardButton"));
    fun()->x3MoreRewarded();
    EXPECT_EQ(SavedKeys::Money.Get(), 1750 * 3) << "a second reward pays nothing";
}

TEST_F(FunModeTest, NextLevelLoadsTheFollowingLevelOnceForADoubleTap) {
    LoadFun(4);
    fun()->ParkingCompleted();
    fun()->NextLevel();
    // The second tap comes before the scene has changed. If it counted, the selected level would
    // be 6 and not 5.
    fun()->NextLevel();
    EXPECT_EQ(SavedKeys::SelectedFunLevel.Get(), 5);
    EXPECT_FALSE(Active("canvas/levelCompletedMenu"));
    EXPECT_TRUE(Active("canvas/loadingScreen"));
    UntilSceneChanged();
    Frames(1);
    EXPECT_EQ(engine().scene().name(), "waterfront");
    EXPECT_TRUE(Active("levelsParent/Level5"));
    // The completed state belongs to one visit, so the freshly loaded level can be won and paid
    // again.
    EXPECT_FALSE(fun()->parkingCompleted);
}

// One row of the skip test: the gold held at the start and whether a skip costing 100 goes
// through.
struct SkipCase {
    const char* name;
    int gold;
    bool paid;
};

// Adds the parameter to the fun-mode fixture, so the skip cases share its helpers and its scene.
class FunSkipTest : public FunModeTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(FunSkipTest, SkipNeedsTheGoldAndChargesOnce) {
    const SkipCase& c = GetParam();
    SavedKeys::Gold.Set(c.gold);
    LoadFun(9);
    ui()->Pause();
    ASSERT_EQ(Time::timeScale(), 0.0f);
    fun()->SkipLevel(100);
    // Skipped twice before the load finishes. With 450 gold a second charge would leave 250
    // instead of 350.
    fun()->SkipLevel(100);
    if (c.paid) {
        EXPECT_EQ(SavedKeys::Gold.Get(), c.gold - 100);
        EXPECT_EQ(SavedKeys::FunModeLevel(10).Get(), 1);
        EXPECT_EQ(SavedKeys::SelectedFunLevel.Get(), 10);
        // The skip is made from the pause, so the clock must run again or the next level would
        // start frozen.
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(fun()->notEnoughMoneyPanel->activeSelf());
        UntilSceneChanged();
        Frames(1);
        EXPECT_TRUE(Active("levelsParent/Level10"));
    } else {
        EXPECT_TRUE(fun()->notEnoughMoneyPanel->activeSelf());
        EXPECT_EQ(SavedKeys::Gold.Get(), c.gold);
        // Asks whether the key exists at all, which is stricter than reading its value: a refused
        // skip must not write it.
        EXPECT_FALSE(SavedKeys::FunModeLevel(10).Has());
        EXPECT_EQ(SavedKeys::SelectedFunLevel.Get(), 9);
        EXPECT_EQ(Time::timeScale(), 0.0f) << "still paused";
        EXPECT_FALSE(Active("canvas/loadingScreen"));
    }
}

// 100 and 99 pin the limit from both sides. The names become part of the test names, so they must
// be unique and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Gold, FunSkipTest,
                         ::testing::Values(SkipCase{"exactly", 100, true}, SkipCase{"more", 450, true},
                                           SkipCase{"short", 99, false}, SkipCase{"none", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// After the last level there is nowhere to go: the next-level and skip buttons are hidden, and both refuse.
TEST_F(FunModeTest, TheLastLevelHasNoNextLevelAndNoSkip) {
    // Plenty of gold, so the refusal below cannot come from a lack of it.
    SavedKeys::Gold.Set(5000);
    LoadFun(42);
    EXPECT_TRUE(Active("levelsParent/Level42"));
    EXPECT_FALSE(fun()->nextLevelButton->activeSelf());
    EXPECT_FALSE(fun()->skipLevelButton->activeSelf());
    fun()->ParkingCompleted();
    EXPECT_FALSE(SavedKeys::FunModeLevel(43).Has());
    // Both methods are called although their buttons are hidden, so each must refuse by itself;
    // the two log lines are one from each call.
    fun()->NextLevel();
    fun()->SkipLevel(100);
    EXPECT_EQ(LogCount("There is no fun level after level 42."), 2);
    EXPECT_EQ(SavedKeys::SelectedFunLevel.Get(), 42);
    EXPECT_EQ(SavedKeys::Gold.Get(), 5000);
    EXPECT_FALSE(Active("canvas/loadingScreen"));
}

TEST_F(FunModeTest, ResetPutsTheCarBackAtRest) {
    LoadFun(1);
    Vec3 spawn = fun()->levels[0]->spawnPoint->transform.position();
    // Moves the car six units from the spawn point along z and turns it, far beyond the 0.001
    // tolerance below. No frame runs between the reset and the checks, so the position can be
    // compared that closely.
    car()->transform.SetPosition({3, 0.05f, spawn.z + 6});
    car()->transform.SetRotation(Quat::Yaw(70));
    Frames(2);
    fun()->Reset();
    EXPECT_NEAR(car()->transform.position().x, spawn.x, 0.001f);
    EXPECT_NEAR(car()->transform.position().z, spawn.z, 0.001f);
    auto* body = car()->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    // A body left kinematic would ignore forces, and the car could not drive after the reset.
    EXPECT_FALSE(body->isKinematic());
}

// Roughly one reset in nine shows an interstitial.
TEST_F(FunModeTest, ResetShowsAnInterstitialAboutOnceInNine) {
    LoadFun(1);
    int shown = 0;
    for (int i = 0; i < 900; ++i) {
        // An interstitial is made ready before each reset, so a reset that shows none did so by
        // its own choice and not for want of one.
        ads->LoadInterstitial();
        for (int f = 0; f < 120 && !ads->IsInterstitialReady(); ++f) Frames(1);
        ASSERT_TRUE(ads->IsInterstitialReady());
        const int before = ads->interstitialsShown();
        fun()->Reset();
        shown += ads->interstitialsShown() - before;
    }
    // One in nine of 900 resets is about 100. With independent draws the spread is about 9.4, so
    // limits 40 away on either side leave little room for a chance failure.
    EXPECT_GT(shown, 60);
    EXPECT_LT(shown, 140);
}

TEST_F(FunModeTest, AFallenCarReturnsToTheLevelsSpawnPoint) {
    LoadFun(12);
    Vec3 spawn = fun()->levels[11]->spawnPoint->transform.position();
    // Two units below zero and away from the spawn point; a single frame must be enough to bring
    // the car back.
    car()->transform.SetPosition({0, -2.0f, 40});
    Frames(1);
    EXPECT_NEAR(car()->transform.position().z, spawn.z, 0.05f);
    EXPECT_GT(car()->transform.position().y, -0.5f);
    EXPECT_FALSE(car()->GetComponent<Rigidbody>()->isKinematic());
}

TEST_F(FunModeTest, TheParkingSceneLeavesAFallenCarAlone) {
    SavedKeys::SelectedLevel.Set(1);
    SavedKeys::MaxCrashes.Set(3);
    engine().LoadSceneNow(2);
    Frames(1);
    GameObject* parked = Find("cars")->child(0);
    ASSERT_NE(parked->GetComponent<CarAltitude>(), nullptr);
    // The component is on the car here too, but without a spawn marker it has nowhere to return a
    // fallen car to.
    EXPECT_EQ(CarAltitude::SpawnMarker(), nullptr);
    parked->transform.SetPosition({0, -12, 0});
    Frames(1);
    // The limit sits one unit above the drop to -12, which leaves room for movement during the
    // frame while still ruling out a return to the quay.
    EXPECT_LT(parked->transform.position().y, -11.0f);
    EXPECT_FALSE(parked->GetComponent<Rigidbody>()->isKinematic());
}

TEST_F(FunModeTest, ADriftRunLeavesFunModeOut) {
    LoadDrift(1);
    Frames(1);  // the car shown at the first frame takes its own first step
    EXPECT_FALSE(fun()->enabled());
    for (int n = 1; n <= 42; ++n) EXPECT_FALSE(Active("levelsParent/Level" + std::to_string(n)));
    EXPECT_FALSE(fun()->resetButton->activeSelf());
    EXPECT_FALSE(fun()->skipLevelButton->activeSelf());
    EXPECT_FALSE(fun()->gradualGas->activeSelf());
    EXPECT_TRUE(fun()->normalGas->activeSelf());
    EXPECT_TRUE(fun()->driftPointDisplayer->activeSelf());
    GameObject* drifter = Find("cars")->child(1);
    ASSERT_TRUE(drifter->activeSelf());
    // The detection stays on the car but is switched off, so standing in an area cannot complete a
    // level during a drift run.
    EXPECT_FALSE(drifter->GetComponent<ParkingSystem_FunMode>()->enabled());
    EXPECT_EQ(VehicleSettings::Shared().behaviorPreset, BehaviorPreset::Drift);
    // A fall in a drift run goes back to the drift start.
    drifter->transform.SetPosition({0, -3, 30});
    Frames(1);
    EXPECT_NEAR(drifter->transform.position().x, run()->spawnPoint->transform.position().x, 0.05f);
}

// Pausing stops the game clock; every way out of the pause menu sets it going again.
TEST_F(FunModeTest, PauseStopsTimeAndEveryExitRestoresIt) {
    using Exit = void (*)(WaterfrontSceneTest&);
    // Each exit is a plain function pointer, which the lambdas convert to because they capture
    // nothing. A scene of -1 means the exit stays in the current scene.
    struct Case {
        const char* name;
        Exit exit;
        int scene;
    };
    const Case cases[] = {
        {"resume", [](WaterfrontSceneTest&) { DriftUIManager::Instance.Get()->Resume(); }, -1},
        {"main menu", [](WaterfrontSceneTest&) { DriftUIManager::Instance.Get()->MainMenu(); }, 1},
        {"restart", [](WaterfrontSceneTest&) { DriftUIManager::Instance.Get()->Restart(); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadFun(6);
        ui()->Pause();
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_TRUE(Active("canvas/pauseMenu"));
        EXPECT_FALSE(Active("canvas/menu/drivingControlsCanvas"));
        c.exit(*this);
        // Checked right after the exit, before any scene change, so the clock must be restored by
        // the exit itself and not by the next scene's start.
        EXPECT_EQ(Time::timeScale(), 1.0f);
        if (c.scene >= 0) {
            UntilSceneChanged();
            EXPECT_EQ(engine().sceneIndex(), c.scene);
            if (c.scene == 3) {
                Frames(1);
                EXPECT_TRUE(Active("levelsParent/Level6")) << "restart plays the same level";
            }
        } else {
            EXPECT_FALSE(Active("canvas/pauseMenu"));
            EXPECT_TRUE(Active("canvas/menu/drivingControlsCanvas"));
        }
    }
}

}  // namespace
}  // namespace lw::testing
