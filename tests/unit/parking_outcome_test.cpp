// The outcome screens: reward, triple reward, skip, next level, replay, pause and audio, the loading bar.
#include <gtest/gtest.h>

#include "engine/core/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/shell/SceneLoader.h"
#include "parking_scene_fixture.h"

namespace lw::testing {
namespace {

// Covers what happens once a level is won, lost, skipped or left, by calling the UI's handlers as
// its buttons would and stepping time. Saved values change at once, while the figures on screen
// follow later, so many tests check the preferences first and the texts after a wait. Pausing sets
// the time scale to 0, and each way out of the pause has to restore it. The key for a level's
// reward has no space before the number, as in Level5 cost, but the key that unlocks a level does,
// as in Level 13.
class OutcomeTest : public ParkingSceneTest {
  protected:
    const std::string money = "canvas/topPanel/moneyPill/moneyText";
    const std::string x3Text =
        "canvas/levelCompletedMenu/levelCompletedPanel/x3MoreRewardButton/x3MoreRewardText";
    const std::string rewardText = "canvas/levelCompletedMenu/levelCompletedPanel/rewardText";
    // Expects an object with a Button on it; the component is used without a check.
    bool Interactable(GameObject* o) { return o->GetComponent<Button>()->interactable; }
};

TEST_F(OutcomeTest, TheRewardIsStoredAtTheWinAndCountedASecondLater) {
    Prefs::SetInt("Money", 10000);
    Prefs::SetInt("Level5 cost", 1500);
    Load(5);
    ui()->LevelCompleted();
    EXPECT_EQ(Prefs::GetInt("Money", 0), 11500) << "stored when the level is won";
    // The offer shows what would be added, not the total: the 1,500 is already paid, and twice
    // that on top makes it three times.
    EXPECT_EQ(TextOf(x3Text), "+3,000");
    Frames(1);
    EXPECT_EQ(TextOf(money), "10,000") << "the figure waits for the count";
    Seconds(1.5f);
    EXPECT_EQ(TextOf(rewardText), "Reward : 1500");
    EXPECT_EQ(TextOf("canvas/levelCompletedMenu/levelCompletedHeader/levelCompletedHeaderText"),
              "LEVEL COMPLETED");
    EXPECT_EQ(TextOf("canvas/levelCompletedMenu/levelCompletedPanel/congratulationsText"),
              "CONGRATULATIONS! You are making progress on being a real Lotwright.");
    // A little over 2.1 s after the win the displayed money has caught up with the stored amount.
    Seconds(0.6f);
    EXPECT_EQ(TextOf(money), "11,500");
    EXPECT_EQ(TextOf("canvas/topPanel/moneyLoseOrEarnText"), "+1500");

    ui()->x3MoreRewarded();
    // 11,500 plus the extra 3,000. The button is locked in the same step, so the extra cannot be
    // claimed again from it.
    EXPECT_EQ(Prefs::GetInt("Money", 0), 14500);
    EXPECT_FALSE(Interactable(ui()->x3MoreRewardButton));
    EXPECT_TRUE(ui()->rewardedWatched);
    Seconds(1.1f);
    EXPECT_EQ(TextOf(money), "14,500");
}

TEST_F(OutcomeTest, LeavingTheCompletedScreenAtOnceKeepsTheReward) {
    Prefs::SetInt("Level9 cost", 700);
    Load(9);
    ui()->LevelCompleted();
    ui()->Restart();
    Frames(10);  // the scene is loaded again before the count
    EXPECT_EQ(Prefs::GetInt("Money", 0), 700);
}

TEST_F(OutcomeTest, AnAbsentRewardShowsDoubleZero) {
    Load(6);
    ui()->LevelCompleted();
    // No reward is saved for this level, so the amount is 0. The offer writes it as two zeros,
    // while the reward line below writes a single one.
    EXPECT_EQ(TextOf(x3Text), "+00");
    Seconds(1.6f);
    EXPECT_EQ(TextOf(rewardText), "Reward : 0");
    // The default of -1 would come back if the key were absent, so this also shows that Money was
    // written.
    EXPECT_EQ(Prefs::GetInt("Money", -1), 0);
}

// A win while the pause menu is open is held: stored at once, shown (and counted) when play resumes, and
// paid only once. Leaving from the pause menu instead keeps the stored reward.
TEST_F(OutcomeTest, AWinWhilePausedIsShownAndCountedOnResumeAndPaidOnce) {
    Prefs::SetInt("Money", 2000);
    Prefs::SetInt("Level8 cost", 800);
    Load(8);
    ui()->Pause();
    level()->ParkingCompleted();
    Seconds(0.3f);
    EXPECT_FALSE(ui()->levelCompletedMenu->activeSelf());
    EXPECT_TRUE(ui()->pauseMenu->activeSelf());
    // The unlock of the following level is saved during the pause too, so only the screen waits
    // for the resume.
    EXPECT_EQ(Prefs::GetInt("Level 9", 0), 1);
    EXPECT_EQ(Prefs::GetInt("Money", 0), 2800) << "stored at the win";

    ui()->Resume();
    EXPECT_TRUE(ui()->levelCompletedMenu->activeSelf());
    EXPECT_FALSE(ui()->pauseMenu->activeSelf());
    // Resuming normally brings the driving controls back. After a held win the completed screen
    // takes their place.
    EXPECT_FALSE(ui()->drivingControlsCanvas->activeSelf());
    EXPECT_TRUE(level()->stopTimer) << "the countdown stays frozen after the win";
    Seconds(2.2f);
    EXPECT_EQ(TextOf(money), "2,800");
    EXPECT_EQ(Prefs::GetInt("Money", 0), 2800);

    ui()->Pause();
    ui()->Resume();
    EXPECT_EQ(Prefs::GetInt("Money", 0), 2800) << "a second resume pays nothing more";

    Load(8);
    ui()->Pause();
    level()->ParkingCompleted();
    ui()->Restart();
    Frames(10);
    // The level is won a second time, so its reward is added to the 2,800 from the first part:
    // 2,800 + 800 = 3,600.
    EXPECT_EQ(Prefs::GetInt("Money", 0), 3600) << "left from the pause menu: the reward is kept";
}

TEST_F(OutcomeTest, SkipWithExactlyEnoughGoldUnlocksAndLeavesNone) {
    Prefs::SetInt("Gold", 100);
    Load(12);
    ui()->SkipLevel(100);
    // The price may use up the last of the gold: 100 against 100 passes and leaves 0, while the
    // next test is refused with 99.
    EXPECT_EQ(Prefs::GetInt("Gold", -1), 0);
    EXPECT_EQ(Prefs::GetInt("Level 13", 0), 1);
    // The selection moves on before the scene loads, so the reload opens level 13.
    EXPECT_EQ(Prefs::GetInt("SelectedLevel", 0), 13);
    EXPECT_EQ(recorder->Count("design SkipLevel"), 1);
    EXPECT_TRUE(Active("canvas/loadingScreen"));
}

TEST_F(OutcomeTest, SkipWithTooLittleGoldOnlyShowsTheNotice) {
    Prefs::SetInt("Gold", 99);
    Load(12);
    // Paused first, so that the time scale at the end can show that a refused skip leaves the game
    // paused.
    ui()->Pause();
    ui()->SkipLevel(100);
    EXPECT_TRUE(ui()->notEnoughMoneyPanel->activeSelf());
    EXPECT_EQ(Prefs::GetInt("Gold", 0), 99);
    EXPECT_FALSE(Prefs::HasKey("Level 13"));
    EXPECT_EQ(Prefs::GetInt("SelectedLevel", 0), 12);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(recorder->Count("design SkipLevel"), 0);
}

TEST_F(OutcomeTest, NextLevelShowsAnInterstitialExceptAfterLevelOneOrATripledReward) {
    struct Case {
        int level;
        bool tripled;
        bool interstitial;
    };
    // Level 2 appears twice so that the tripled reward is the only difference between showing an
    // interstitial and not. Level 33 shows that the rule holds for later levels as well.
    for (Case c :
         {Case{1, false, false}, Case{2, false, true}, Case{2, true, false}, Case{33, false, true}}) {
        SCOPED_TRACE(c.level);
        Load(c.level);
        Seconds(1.0f);  // the parking detection has loaded an interstitial by now
        ASSERT_TRUE(ads->IsInterstitialReady());
        // The counter keeps running over the loop, so each case compares the difference from its
        // own start.
        int shown = ads->interstitialsShown();
        ui()->LevelCompleted();
        if (c.tripled) ui()->x3MoreRewarded();
        ui()->NextLevel();
        EXPECT_EQ(ads->interstitialsShown() - shown, c.interstitial ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt("SelectedLevel", 0), c.level + 1);
        // The next level loads over some frames and uses the same parking scene, index 2, with the
        // new selection.
        Frames(8);
        EXPECT_EQ(engine().sceneIndex(), 2);
    }
}

TEST_F(OutcomeTest, OnTheLastLevelThereIsNoWayOnToANextOne) {
    Prefs::SetInt("Gold", 1000);
    // Level 60 is the last one. The buttons are hidden, and calling their handlers anyway must
    // change neither the selection nor the gold, although there is enough to pay.
    Load(60);
    EXPECT_FALSE(ui()->nextLevelButton->activeSelf());
    EXPECT_FALSE(ui()->skipLevelButton->activeSelf());
    EXPECT_FALSE(ui()->skipLevelButton_GO->activeSelf());
    ui()->NextLevel();
    ui()->SkipLevel(100);
    EXPECT_EQ(Prefs::GetInt("SelectedLevel", 0), 60);
    EXPECT_EQ(Prefs::GetInt("Gold", 0), 1000);
    // One level earlier there is still a next one, so the button has to be back.
    Load(59);
    EXPECT_TRUE(ui()->nextLevelButton->activeSelf());
}

TEST_F(OutcomeTest, GameOverLocksItsButtonsForTwoSecondsOfRealTime) {
    Load(4);
    ui()->GameOver();
    EXPECT_FALSE(Interactable(ui()->replayButton_GO));
    EXPECT_FALSE(Interactable(ui()->mainMenuButton_GO));
    Time::SetTimeScale(0);  // the lock counts real time
    Seconds(1.9f);
    EXPECT_FALSE(Interactable(ui()->replayButton_GO));
    Seconds(0.2f);
    EXPECT_TRUE(Interactable(ui()->replayButton_GO));
    EXPECT_TRUE(Interactable(ui()->mainMenuButton_GO));
    // The time scale is static and outlives the test, so it is put back for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(OutcomeTest, PauseAndResumeFollowTheSoundSetting) {
    struct Case {
        bool present;
        int sound;
        bool playingAfterResume;
        bool playingWhilePaused;
    };
    // A missing setting acts like 1: the sound stops for the pause and returns. With 0 it stays
    // silent after the resume, and with 2 neither call touches a sound that is already playing.
    for (Case c : {Case{false, 0, true, false}, Case{true, 1, true, false}, Case{true, 0, false, false},
                   Case{true, 2, true, true}}) {
        SCOPED_TRACE(c.sound);
        if (c.present)
            Prefs::SetInt("Sound", c.sound);
        else
            Prefs::DeleteKey("Sound");
        Load(3);
        auto* audio = Find("ambientAudio")->GetComponent<AudioSource>();
        if (c.present && c.sound == 2) audio->Play();  // left as it is by any other value
        ui()->Pause();
        EXPECT_EQ(audio->isPlaying(), c.playingWhilePaused);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_TRUE(level()->stopTimer);
        EXPECT_FALSE(ui()->drivingControlsCanvas->activeSelf());
        ui()->Resume();
        EXPECT_EQ(audio->isPlaying(), c.playingAfterResume);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(level()->stopTimer);
        EXPECT_TRUE(ui()->drivingControlsCanvas->activeSelf());
    }
}

TEST_F(OutcomeTest, RestartAndMainMenuGiveTheClockBack) {
    Load(3);
    // An interstitial needs a moment to load after the scene starts; without one ready, the count
    // after the restart could not rise.
    Seconds(1.0f);
    int shown = ads->interstitialsShown();
    ui()->Pause();
    ui()->Restart();
    // The pause had set the scale to 0. Left like that, the reloaded scene would start frozen.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(ads->interstitialsShown(), shown + 1) << "every replay shows an interstitial";
    Frames(8);
    Load(3);
    ui()->Pause();
    ui()->MainMenu();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Frames(8);
    // The main menu is scene 1, the parking scene is 2.
    EXPECT_EQ(engine().sceneIndex(), 1);
}

TEST_F(OutcomeTest, ASecondGameOverIsIgnored) {
    Load(4);
    ui()->GameOver();
    Seconds(0.6f);
    // Read 0.6 s into the screen. No time passes between the two readings, so a different position
    // could only come from the second call.
    Vec2 header = ui()->gameOverHeader->anchoredPosition;
    ui()->GameOver();
    EXPECT_EQ(ui()->gameOverHeader->anchoredPosition, header) << "the screen did not restart its slide";
}

TEST_F(OutcomeTest, TheLoadingBarShowsProgressOverNinetyPercent) {
    // The bar is progress divided by 0.9 and held at 1: 0.45 / 0.9 = 0.5, and 1.0 / 0.9 would be
    // above 1.
    EXPECT_FLOAT_EQ(SceneLoader::BarValue(0.45f), 0.5f);
    EXPECT_FLOAT_EQ(SceneLoader::BarValue(0.9f), 1.0f);
    EXPECT_FLOAT_EQ(SceneLoader::BarValue(1.0f), 1.0f);
    EXPECT_EQ(SceneLoader::ProgressText("LOADING", SceneLoader::BarValue(0.45f)), "LOADING.. %50");
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: the first goes down to
    // 12, the second up to 38.
    EXPECT_EQ(SceneLoader::ProgressText("LOADING", 0.125f), "LOADING.. %12") << "halves go to even";
    EXPECT_EQ(SceneLoader::ProgressText("LOADING", 0.375f), "LOADING.. %38");
    Load(3);
    ui()->ChangeScene(2);
    EXPECT_TRUE(Active("canvas/loadingScreen"));
    Frames(2);
    float bar = ui()->loadingSlider->value;
    EXPECT_GT(bar, 0.0f);
    EXPECT_FLOAT_EQ(ui()->carLoadingIcon->fillAmount, bar);
    // rfind with position 0 can match only at the start, so this checks the beginning of the text
    // and leaves the percentage open.
    EXPECT_EQ(TextOf("canvas/loadingScreen/loadingText").rfind("LOADING.. %", 0), 0u);
}

}  // namespace
}  // namespace lw::testing
