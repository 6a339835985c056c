// Test drives: the garage's button and its video (one drive per visit, of the car shown when it was asked
// for, paid once however often the button is tapped), and the drive itself in the parking scene: the
// countdown by car index, its end panel, no restart, and the way back.
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/garage/Mirror.h"
#include "game/garage/TestDrive_Menu.h"
#include "game/garage/TestDrive_Timer.h"
#include "game/shell/SavedKeys.h"
#include "garage_fixture.h"
#include "parking_scene_fixture.h"

namespace lw::testing_garage {
namespace {

// Follows a test drive from the tap in the garage to the way back, in two halves joined only by
// saved values. In the garage a tap asks for a video, and its reward saves the car in
// TestDriveCar, raises that car's CarTested_ counter, sets SelectedLevel to -2 and loads scene 2.
// The parking tests skip the garage: they save TestDriveCar themselves, load level -2 and run the
// countdown.
class TestDriveButton : public GarageFixture {
  protected:
    void SetUp() override {
        SavedKeys::ControlChoiceMade.Set(1);  // the first-run choice of controls is behind this install
        StartMenu();
        OpenGarage();
        menu = TestDrive_Menu::Instance.Get();
        ASSERT_NE(menu, nullptr);
        garage->ChangeCar("Right");
        garage->ChangeCar("Right");
        garage->ChangeCar("Right");  // Durmont, car 3, not owned
        Frames(1);
    }
    std::string Label() { return Find("**/testDriveButton/Text")->GetComponent<Text>()->text; }
    TestDrive_Menu* menu = nullptr;
};

// The counter is written straight to the saved values; one frame later the label and the button
// have followed it without any event.
TEST_F(TestDriveButton, TheLabelCountsDrivesAndTheButtonStopsAtTwo) {
    EXPECT_EQ(Label(), "TEST DRIVE (0/2)");
    Prefs::SetInt("CarTested_3", 1);
    Frames(1);
    EXPECT_EQ(Label(), "TEST DRIVE (1/2)");
    EXPECT_TRUE(ButtonAt("**/testDriveButton")->interactable);
    Prefs::SetInt("CarTested_3", 2);
    Frames(1);
    EXPECT_EQ(Label(), "TEST DRIVE (2/2)");
    EXPECT_FALSE(ButtonAt("**/testDriveButton")->interactable);
    EXPECT_TRUE(Shown("**/purchaseButton")) << "the car can still be bought";
}

// The car has to be fixed at the tap, because the garage can move on before the reward comes. Car
// 3 is asked for, the arrow key moves to car 4, and the reward still raises CarTested_3 to 1 and
// leaves CarTested_4 at 0.
TEST_F(TestDriveButton, TheRewardDrivesTheCarShownWhenTheDriveWasAskedFor) {
    Tap("**/testDriveButton");
    ASSERT_EQ(ads.videos, std::vector<std::string>{"TestDrive"});
    // Under the video the arrow keys still browse.
    engine.input.QueueKey(Key::Right, true);
    Frames(1);
    engine.input.QueueKey(Key::Right, false);
    Frames(1);
    ASSERT_EQ(garage->currentCar, 4);
    ads.Reward("TestDrive");
    EXPECT_EQ(Prefs::GetInt("TestDriveCar", -1), 3);
    EXPECT_EQ(Prefs::GetInt("SelectedLevel", 0), -2);
    EXPECT_EQ(Prefs::GetInt("CarTested_3", 0), 1);
    EXPECT_EQ(Prefs::GetInt("CarTested_4", 0), 0);
    // The loop leaves as soon as scene 2 is in and gives up after 240 frames, so a load that never
    // comes fails the check below instead of hanging.
    for (int i = 0; i < 240 && engine.sceneIndex() != 2; ++i) Frames(1);
    EXPECT_EQ(engine.sceneIndex(), 2) << "the driving scene loads behind the loading screen";
}

// The gap is the number of extra frames between the two taps and again between the two rewards.
// Both taps ask for a video, so two are listed; what keeps the count at 1 is that the second
// reward changes nothing.
TEST_F(TestDriveButton, RepeatedTapsAndRewardsGrantOneDrive) {
    for (int gap : {0, 1, 3, 8}) {
        SCOPED_TRACE(gap);
        // A fresh visit of the garage on car 3 for each case.
        StartMenu();
        OpenGarage();
        garage->currentCar = 3;
        Frames(1);
        // Without this reset the count would carry over from case to case, and at 2 the button
        // stops taking taps.
        Prefs::SetInt("CarTested_3", 0);
        ads.videos.clear();
        Tap("**/testDriveButton");
        Frames(gap);
        Tap("**/testDriveButton");
        ads.Reward("TestDrive");
        Frames(gap);
        ads.Reward("TestDrive");
        EXPECT_EQ(Prefs::GetInt("CarTested_3", 0), 1);
        EXPECT_EQ(ads.videos.size(), 2u);
        for (int i = 0; i < 240 && engine.sceneIndex() != 2; ++i) Frames(1);
        EXPECT_EQ(engine.sceneIndex(), 2);
    }
}

// Offline, the tap asks for no video, counts no drive and saves no car. The message must still
// show after 115 frames and be gone after 125, a small margin around its two seconds.
TEST_F(TestDriveButton, OfflineTheMessageShowsForTwoSecondsAndNothingElseHappens) {
    engine.app.internetReachability = NetworkReachability::NotReachable;
    Tap("**/testDriveButton");
    EXPECT_TRUE(Shown("**/testError"));
    EXPECT_EQ(Find("**/testError")->GetComponent<Text>()->text,
              "You should have an active internet connection to watch the ad.");
    EXPECT_TRUE(ads.videos.empty());
    Frames(115);
    EXPECT_TRUE(Shown("**/testError"));
    Frames(10);
    EXPECT_FALSE(Shown("**/testError"));
    EXPECT_EQ(Prefs::GetInt("CarTested_3", 0), 0);
    EXPECT_FALSE(Prefs::HasKey("TestDriveCar"));
}

TEST_F(TestDriveButton, ARewardNobodyAskedForLoadsNothing) {
    ads.Reward("TestDrive");
    EXPECT_FALSE(menu->rewarded);
    EXPECT_FALSE(Prefs::HasKey("TestDriveCar"));
    EXPECT_EQ(Prefs::GetInt("SelectedLevel", 0), 0);
}

}  // namespace
}  // namespace lw::testing_garage

namespace lw::testing {
namespace {

class TestDriveScene : public ParkingSceneTest {
  protected:
    // The car is saved first because the scene reads it while loading. The selected car stays 0,
    // so a drive in another car proves that the saved one wins.
    void LoadDrive(int car) {
        Prefs::SetInt("TestDriveCar", car);
        Load(-2, 0);
    }
    TestDrive_Timer* timer() { return Find("canvas/testDrivePanel")->GetComponent<TestDrive_Timer>(); }
};

// Seconds are rounded to the nearest whole number before they are split: 89.6 becomes 90 and so
// 01:30, while 7.2 and 6.6 both give 00:07. A negative time shows as 00:00, never with a minus
// sign.
TEST(TestDriveCountdown, TheTextShowsMinutesAndTwoDigitSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{30, "00:30"}, Case{25, "00:25"}, Case{7.2f, "00:07"}, Case{6.6f, "00:07"},
          Case{59.4f, "00:59"}, Case{89.6f, "01:30"}, Case{0.2f, "00:00"}, Case{-3, "00:00"}}) {
        EXPECT_EQ(TestDrive_Timer::CountdownText(c.seconds), c.text) << c.seconds;
    }
}

// Car 3 gets 30 - 2 * 3 = 24 seconds. After 10 there are 14 left, and after 13.9 more the drive
// must still be running, at 23.9.
TEST_F(TestDriveScene, TheCountdownLastsThirtySecondsLessTwoPerCarIndexThenTheEndPanelFadesIn) {
    LoadDrive(3);
    EXPECT_EQ(TextOf("canvas/testDrivePanel/timer/timerText"), "00:24");
    EXPECT_TRUE(Active("canvas/testDrivePanel/timer"));
    EXPECT_TRUE(Active("canvas/testDrivePanel/testDrive"));
    EXPECT_FALSE(Active("**/timeDisplayer"));
    EXPECT_FALSE(Active("**/topPanel"));
    EXPECT_FALSE(Active("**/crash_parkingAreaDisplayer"));
    EXPECT_EQ(car()->name, "Durmont") << "the test-driven car, not the selected one";
    Seconds(10);
    EXPECT_EQ(TextOf("canvas/testDrivePanel/timer/timerText"), "00:14");
    EXPECT_TRUE(Active("**/drivingControlsCanvas"));
    Seconds(13.9f);
    EXPECT_FALSE(timer()->testDriveEnded);
    // The last tenth of a second is stepped frame by frame, as the summed frame times need not
    // land exactly on 24.
    for (int i = 0; i < 30 && !timer()->testDriveEnded; ++i) Frames(1);
    EXPECT_EQ(TextOf("canvas/testDrivePanel/timer/timerText"), "00:00");
    EXPECT_TRUE(timer()->testDriveEnded);
    EXPECT_FALSE(Active("**/drivingControlsCanvas"));
    ASSERT_TRUE(Active("canvas/testDrivePanel/testEndedPanel"));
    auto* fade = Find("canvas/testDrivePanel/testEndedPanel")->GetComponent<CanvasGroup>();
    EXPECT_LT(fade->alpha, 0.05f);
    Seconds(0.5f);
    EXPECT_NEAR(fade->alpha, 0.5f, 0.05f) << "a linear fade over one second";
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(fade->alpha, 1.0f);
    EXPECT_EQ(TextOf("**/testEndedPanel/testEndedBox/testEnded"),
              "You have completed your test drive. You can purchase this car on Main Menu if you have enough "
              "money! :)");
}

// 30 - 2 * 15 = 0, so there is no time to count down.
TEST_F(TestDriveScene, ACarIndexOfFifteenOrMoreEndsOnTheFirstFrame) {
    LoadDrive(15);
    EXPECT_TRUE(timer()->testDriveEnded);
    EXPECT_EQ(TextOf("canvas/testDrivePanel/timer/timerText"), "00:00");
}

TEST_F(TestDriveScene, ThePauseMenuOffersNoRestartAndTheEndPanelGoesBackAtNormalSpeed) {
    LoadDrive(2);
    ui()->Pause();
    Frames(1);
    EXPECT_TRUE(Active("**/pauseMenu"));
    EXPECT_FALSE(Active("**/pausePanel/restartButton")) << "a restart would be a drive without a video";
    EXPECT_FALSE(Active("**/pausePanel/skipLevelButton"));
    const std::string frozen = TextOf("canvas/testDrivePanel/timer/timerText");
    Seconds(3);
    EXPECT_EQ(TextOf("canvas/testDrivePanel/timer/timerText"), frozen) << "the pause stops the countdown";
    // Half speed is neither the pause's 0 nor the normal 1, so the 1 read below can only come from
    // MainMenu.
    Time::SetTimeScale(0.5f);
    timer()->MainMenu();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    for (int i = 0; i < 240 && engine().sceneIndex() != 1; ++i) Frames(1);
    EXPECT_EQ(engine().sceneIndex(), 1);
}

// 31 seconds outlast the longest countdown, the 30 of car 0, so a timer running unseen would have
// ended the drive and hidden the controls.
TEST_F(TestDriveScene, OutsideATestDriveTheTimerIsIdleAndHidden) {
    Load(1, 0);
    EXPECT_FALSE(Active("canvas/testDrivePanel/timer"));
    EXPECT_FALSE(Active("canvas/testDrivePanel/testDrive"));
    EXPECT_TRUE(Active("**/pausePanel/restartButton") || !Active("**/pauseMenu"));
    Seconds(31);
    EXPECT_FALSE(timer()->testDriveEnded);
    EXPECT_TRUE(Active("**/drivingControlsCanvas"));
}

// Which car is driven depends on the level: at -2 the saved test car 5 wins over the selected 2,
// while at 1 and -1 the selected car is used and the saved 0 is ignored. The button must hold that
// car's camera, or a click would switch another car's view.
TEST_F(TestDriveScene, TheMirrorButtonTurnsTheDrivenCarsViewOnAndOff) {
    struct Case {
        int level, selected, tested;
        const char* car;
    };
    for (const Case& c : {Case{1, 2, 0, "Cassivel"}, Case{-2, 2, 5, "Fennix"}, Case{-1, 4, 0, "Embervale"}}) {
        SCOPED_TRACE(c.car);
        Prefs::SetInt("TestDriveCar", c.tested);
        Load(c.level, c.selected);
        GameObject* view = Find(std::string("cars/") + c.car + "/mirrorCamera");
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->activeSelf()) << "every scene starts with the mirror off";
        auto* mirror = Find("canvas")->GetComponent<Mirror>();
        ASSERT_NE(mirror, nullptr);
        EXPECT_EQ(mirror->mirrorcamera, view);
        mirror->Click();
        EXPECT_TRUE(view->activeSelf());
        mirror->Click();
        EXPECT_FALSE(view->activeSelf());
    }
}

}  // namespace
}  // namespace lw::testing
