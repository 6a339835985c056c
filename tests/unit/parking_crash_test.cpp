// Crash counting against the allowance, its window, the counter's flash and continue-free.
#include <gtest/gtest.h>

#include "game/parking/DisplayCrash.h"
#include "game/services/Haptics.h"
#include "parking_scene_fixture.h"

namespace lw::testing {
namespace {

// Crashes are made by calling the counter's collision handler directly with one test obstacle, so
// no driving or physics contact is needed. Each test loads a level first, because the counter, the
// menus and the obstacle belong to the loaded scene. Stepping time between hits decides whether a
// hit counts, since one that comes too soon after a counted crash is dropped. Results are read
// from the counter's fields, the HUD text, the log, the haptic pulse count and the recorded
// events.
class CrashTest : public ParkingSceneTest {
  protected:
    // The obstacle lives in the scene of the level under test, so it is made after the level loads.
    void Hit(std::string tag = "Untagged") {
        // Made on the first hit and reused while the handle still resolves, so repeated hits come
        // from one object and only its tag changes.
        if (!obstacle.Get()) obstacle = engine().scene().CreateObject("testObstacle");
        obstacle->tag = std::move(tag);
        crashes()->OnCollisionEnter(*obstacle.Get());
    }
    std::string Counter() { return TextOf("canvas/hud/crash_parkingAreaDisplayer/crashPill/crashDisplayer"); }
    Handle<GameObject> obstacle;
};

TEST_F(CrashTest, CollisionsInsideTheWindowCountOnce) {
    Load(5);
    Hit();
    Seconds(0.2f);
    Hit();
    EXPECT_EQ(crashes()->crash, 1);
    EXPECT_TRUE(Log::Contains("in delay"));
    Seconds(0.3f);  // 0.5 s after the first
    Hit();
    EXPECT_EQ(crashes()->crash, 2);
}

TEST_F(CrashTest, TheWindowStandsStillWhileTheGameIsPaused) {
    Load(5);
    Hit();
    ui()->Pause();
    // One second is longer than the whole window, so the delay would be over by now if it ran on
    // real time.
    Seconds(1.0f);
    EXPECT_TRUE(crashes()->inDelay);
    ui()->Resume();
    Seconds(0.45f);
    EXPECT_FALSE(crashes()->inDelay);
}

TEST_F(CrashTest, TagsContainingCityObjectAreNoCrash) {
    Load(5);
    // These hits follow each other with no time between. The last hit below still counts at once,
    // which shows that an ignored tag does not open the delay window either.
    for (const char* tag : {"CityObject", "CityObjectKerb", "CityObjectGround", "MyCityObjectProp"}) Hit(tag);
    EXPECT_EQ(crashes()->crash, 0);
    Hit("cityobject");  // case matters
    EXPECT_EQ(crashes()->crash, 1);
}

TEST_F(CrashTest, EachCrashPulsesAndFlashesTheCounterRed) {
    Load(5);
    long pulses = Haptics::pulseCount();
    Hit();
    Frames(1);
    EXPECT_EQ(Haptics::pulseCount(), pulses + 1);
    EXPECT_EQ(Counter(), "1/3");
    auto* text = Find("canvas/hud/crash_parkingAreaDisplayer/crashPill/crashDisplayer")->GetComponent<Text>();
    Color red = level()->crashDisplayer->redColor;
    EXPECT_EQ(text->color, red);
    Seconds(1.3f);
    EXPECT_EQ(text->color, red);
    Seconds(0.2f);
    EXPECT_EQ(text->color, (Color{1, 1, 1, 1})) << "white again 1.4 s after the crash";
}

TEST_F(CrashTest, TheThirdCrashEndsTheLevelAndContinueFreeResetsTheCounter) {
    Load(5);
    // The half second after each hit lets the window close. Without it only the first of the three
    // would count and the level would go on.
    for (int i = 0; i < 3; ++i) {
        Hit();
        Seconds(0.5f);
    }
    EXPECT_TRUE(ui()->gameOverMenu->activeSelf());
    EXPECT_EQ(TextOf("canvas/gameOverMenu/gameOverHeader/gameOverHeaderText"),
              "OOPS! IT LOOKS LIKE YOU HAVE CRASHED.");
    Frames(1);
    EXPECT_EQ(Counter(), "3/3") << "the game-over screen shows the crash that ended the level";
    EXPECT_EQ(recorder->Count("progression fail Level5"), 1);
    // Every further collision counts and fails again; the screen opens once and the counter stays full.
    Hit();
    Frames(1);
    EXPECT_EQ(recorder->Count("progression fail Level5"), 2);
    EXPECT_EQ(crashes()->crash, 4);
    EXPECT_EQ(Counter(), "3/3");

    ui()->ContinueFreeReward();
    Frames(1);
    EXPECT_EQ(crashes()->crash, 0);
    EXPECT_EQ(Counter(), "0/3");
    EXPECT_FALSE(level()->timeMode);
    EXPECT_FALSE(Active("canvas/hud/timeDisplayer"));
}

TEST_F(CrashTest, WithoutAnAllowanceTheFirstCrashEnds) {
    // The key is removed before the scene loads, and the level and car are selected by hand. With
    // an allowance of 0 the first crash is already enough to end the level.
    Prefs::DeleteKey("MaxCrashes");
    Prefs::SetInt("SelectedLevel", 5);
    Prefs::SetInt("SelectedCar", 0);
    engine().LoadSceneNow(2);
    Frames(1);
    EXPECT_EQ(crashes()->maxCrashes, 0);
    Hit();
    EXPECT_TRUE(ui()->gameOverMenu->activeSelf());
}

TEST_F(CrashTest, FreeModeAndTestDriveNeverCount) {
    // The negative level numbers select free mode and the test drive. Neither the count nor the
    // haptics may react there.
    for (int mode : {-1, -2}) {
        Load(mode);
        long pulses = Haptics::pulseCount();
        Hit();
        EXPECT_EQ(crashes()->crash, 0);
        EXPECT_EQ(Haptics::pulseCount(), pulses);
    }
}

}  // namespace
}  // namespace lw::testing
