// The countdown of timed levels and what continue-free does to it.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/parking/Timer.h"
#include "parking_scene_fixture.h"

namespace lw::testing {
namespace {

// Builds the string from the returned length, so a wrong count shows up as a wrong text.
std::string Format(float seconds) {
    char buf[24];
    size_t n = Timer::FormatRemaining(seconds, buf, sizeof buf);
    return std::string(buf, n);
}

TEST(TimerText, MinutesAndSecondsAlwaysTwoDigitsAndSecondsNeverSixty) {
    struct Case {
        float seconds;
        const char* text;
    };
    // The time is rounded to the nearest whole second before it is split into minutes and seconds.
    // That is why 59.6 gives "01:00" and not "00:60", and 89.5 gives "01:30" while 89.3 gives
    // "01:29". Negative times show as zero.
    for (Case c : {Case{90.0f, "01:30"}, Case{74.0f, "01:14"}, Case{5.0f, "00:05"}, Case{4.9999966f, "00:05"},
                   Case{5.0000034f, "00:05"}, Case{59.6f, "01:00"}, Case{60.0f, "01:00"},
                   Case{89.3f, "01:29"}, Case{89.5f, "01:30"}, Case{0.6f, "00:01"}, Case{0.3f, "00:00"},
                   Case{0.0f, "00:00"}, Case{-3.0f, "00:00"}, Case{599.0f, "09:59"}, Case{660.0f, "11:00"}}) {
        EXPECT_EQ(Format(c.seconds), c.text) << c.seconds;
    }
    // The uneven step of 0.37 lands on many different fractions of a second. Below 200 s the
    // minutes fit two digits, so the text is five characters and the seconds start at index 3.
    for (float s = 0.05f; s < 200.0f; s += 0.37f) {
        std::string t = Format(s);
        int secs = std::stoi(t.substr(3));
        EXPECT_LT(secs, 60) << t;
        EXPECT_EQ(t.size(), 5u) << t;
    }
}

class TimedLevelTest : public ParkingSceneTest {
  protected:
    const std::string timer = "canvas/hud/timeDisplayer/timerText";
    const std::string header = "canvas/gameOverMenu/gameOverHeader/gameOverHeaderText";
};

TEST_F(TimedLevelTest, Level31CountsDownFromItsNinetySecondsAndEndsTheLevelAtZero) {
    Load(31);
    ASSERT_EQ(Find("levels")->child(30)->GetComponent<ParkingAreas>()->time, 90);
    EXPECT_EQ(TextOf(timer), "01:30");
    // Load has already run one frame, which is taken off here: 90 - 85 leaves 5 s.
    Seconds(85.0f - kFrame);  // 85 s of game time since the scene loaded
    EXPECT_EQ(TextOf(timer), "00:05");
    EXPECT_FALSE(ui()->gameOverMenu->activeSelf());
    Seconds(5.1f);
    EXPECT_EQ(TextOf(timer), "00:00");
    EXPECT_TRUE(ui()->gameOverMenu->activeSelf());
    EXPECT_EQ(TextOf(header), "OOPS! IT LOOKS LIKE YOUR TIME IS UP.");
    EXPECT_EQ(recorder->Count("progression fail Level31"), 1) << "the frozen countdown ends the level once";
    EXPECT_TRUE(Log::Contains("START TIMER!"));
}

TEST_F(TimedLevelTest, APauseDoesNotSpendTime) {
    Load(31);
    Seconds(10.0f);
    std::string before = TextOf(timer);
    ui()->Pause();
    // These 20 s pass in real time at time scale 0. The one frame after Resume is too short to
    // change the rounded text, which stays at 80 s.
    Seconds(20.0f);
    ui()->Resume();
    Frames(1);
    EXPECT_EQ(TextOf(timer), before);
}

TEST_F(TimedLevelTest, ContinueFreeAfterTimeUpAddsFiftyNineSecondsLessTheTimeOnTheScreen) {
    Load(21);  // time 70
    // One second past the limit of 70, so the level is already over; the 4 s that follow still
    // count against the player.
    Seconds(71.0f);
    ASSERT_TRUE(ui()->gameOverMenu->activeSelf());
    Seconds(4.0f);  // on the game-over screen
    ui()->ContinueFreeReward();
    Frames(1);
    // 70 + 59 - 75 = 54 s left.
    EXPECT_EQ(TextOf(timer), "00:54");
    EXPECT_FALSE(ui()->gameOverMenu->activeSelf());
    EXPECT_TRUE(ui()->drivingControlsCanvas->activeSelf());
    EXPECT_FALSE(ui()->continueFreeButton->interactable) << "one continue per play";
}

TEST_F(TimedLevelTest, UntimedLevelsAndFreeModeNeverRunTheCountdown) {
    Load(41);
    Seconds(2.0f);
    EXPECT_FALSE(Log::Contains("START TIMER!"));
    // The two start values tell the cases apart: 0 for an untimed parking level and -1 in free
    // mode.
    EXPECT_EQ(Find("_LevelController")->GetComponent<Timer>()->startTime, 0.0f)
        << "a parking level reads its limit even when untimed";
    Load(-1);
    Seconds(1.0f);
    EXPECT_EQ(Find("_LevelController")->GetComponent<Timer>()->startTime, -1.0f);
}

}  // namespace
}  // namespace lw::testing
