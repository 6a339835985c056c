// The fun-mode side of the main menu and of scene 3's screens: the level grid, the reward copy, the choice of
// a level, the first level's tutorial, the scene's labels in another language and the music through pause.
#include <gtest/gtest.h>

#include "content/FunLevelRewards.h"
#include "engine/core/AudioSource.h"
#include "game/guidance/Tutorial_FunMode.h"
#include "game/localisation/LanguageManager.h"
#include "game/menus/FunModeLevels.h"
#include "game/shell/SavedKeys.h"
#include "tests/unit/waterfront_scene_fixture.h"

namespace lw::testing {
namespace {

// Checks how saved keys turn into what the player sees in the main menu and in the waterfront
// scene. The tests write their keys first and load afterwards, so the scene under test starts with
// those choices. LoadMenu opens the menu and hands back its level grid, while LoadFun and
// LoadDrift open the harbour in one of its two modes. Frames and seconds are then run by hand, so
// typed texts and scene changes are waited for before they are checked.
class FunMenuTest : public WaterfrontSceneTest {
  protected:
    // Keys the menu should start with must be set before this call. The result is null when the
    // controller or its component is missing, so callers assert on it before use.
    FunModeLevels* LoadMenu() {
        SavedKeys::ControlChoiceMade.Set(1);  // the first-run choice of controls is behind this install
        engine().LoadSceneNow(1);
        Frames(1);
        GameObject* controller = Find("MenuController");
        return controller ? controller->GetComponent<FunModeLevels>() : nullptr;
    }
};

TEST_F(FunMenuTest, GridOpensExactlyTheUnlockedLevelsAndCopiesTheRewards) {
    SavedKeys::FunModeLevel(2).Set(1);
    SavedKeys::FunModeLevel(5).Set(1);
    SavedKeys::FunModeLevel(6).Set(2);  // only 1 opens a level
    // A stale amount: the loop below would fail at n == 3 if the menu kept it.
    SavedKeys::FunLevelReward(3).Set(999999);
    FunModeLevels* grid = LoadMenu();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->levels.size(), 42u);
    ASSERT_EQ(grid->levelRewards.size(), 42u);
    for (int n = 1; n <= 42; ++n) {
        SCOPED_TRACE(n);
        // Level 1 is always open: the menu writes its key at every start.
        EXPECT_EQ(grid->levels[n - 1]->interactable, n == 1 || n == 2 || n == 5);
        EXPECT_EQ(SavedKeys::FunLevelReward(n).Get(), FunLevelPayout(n)) << "rewritten on every menu start";
    }
    // Opening a level while the menu runs shows on the next refresh.
    SavedKeys::FunModeLevel(3).Set(1);
    grid->ShowUnlockedLevels();
    // The list counts from zero, so index 2 is level 3, which the loop above found closed.
    EXPECT_TRUE(grid->levels[2]->interactable);
}

TEST_F(FunMenuTest, ChoosingALevelSavesItAndLoadsTheHarbour) {
    SavedKeys::DriftModeSelected.Set(1);
    FunModeLevels* grid = LoadMenu();
    ASSERT_NE(grid, nullptr);
    ads->LoadInterstitial();
    for (int f = 0; f < 120 && !ads->IsInterstitialReady(); ++f) Frames(1);
    // Taken just before the choice, so interstitials shown earlier do not count toward the one
    // expected below.
    const int shown = ads->interstitialsShown();
    grid->SelectFunLevel(4);
    EXPECT_EQ(SavedKeys::SelectedFunLevel.Get(), 4);
    EXPECT_EQ(SavedKeys::DriftModeSelected.Get(), 0);
    EXPECT_EQ(ads->interstitialsShown(), shown + 1);
    UntilSceneChanged();
    Frames(1);
    EXPECT_EQ(engine().scene().name(), "waterfront");
    EXPECT_TRUE(Active("levelsParent/Level4"));
}

TEST_F(FunMenuTest, TheFirstLevelPlaysItsTypedIntroduction) {
    LoadFun(1);
    auto* tutorial = Find("canvas")->GetComponent<Tutorial_FunMode>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(Active("**/drivingControlsCanvas/tutorial"));
    EXPECT_FALSE(Active("**/drivingControlsCanvas/tutorial/resetButtonText"));
    EXPECT_EQ(tutorial->introText->text, "");
    // At 6.6 s the first text is complete and the second is still hidden. The later waits bring
    // the total to 8.6 s (second text visible, no arrow yet), 9.2 s (second text complete, arrow
    // and hint shown) and 13.8 s (the whole tutorial gone).
    Seconds(2.0f + 4.5f + 0.1f);
    EXPECT_EQ(tutorial->introText->text, LanguageManager::Current().introTutorial);
    EXPECT_FALSE(Active("**/drivingControlsCanvas/tutorial/resetButtonText"));
    Seconds(1.5f + 0.5f);
    EXPECT_TRUE(Active("**/drivingControlsCanvas/tutorial/resetButtonText"));
    EXPECT_FALSE(Active("**/drivingControlsCanvas/tutorial/tutorialArrow"));
    Seconds(0.6f);
    EXPECT_EQ(tutorial->resetButtonText->text, LanguageManager::Current().resetButtonTutorial);
    EXPECT_TRUE(Active("**/drivingControlsCanvas/tutorial/tutorialArrow"));
    EXPECT_TRUE(Active("**/drivingControlsCanvas/tutorial/resetButtonHint"));
    Seconds(4.6f);
    EXPECT_FALSE(Active("**/drivingControlsCanvas/tutorial"));
}

TEST_F(FunMenuTest, NoIntroductionOnOtherLevelsOrInADriftRun) {
    LoadFun(2);
    EXPECT_FALSE(Active("**/drivingControlsCanvas/tutorial"));
    // Level 1 is the one with an introduction, so its absence below comes from the drift run and
    // not from the chosen level.
    SavedKeys::SelectedFunLevel.Set(1);
    LoadDrift();
    EXPECT_FALSE(Active("**/drivingControlsCanvas/tutorial"));
    Seconds(8);
    EXPECT_FALSE(Active("**/drivingControlsCanvas/tutorial"));
}

TEST_F(FunMenuTest, TheScenesLabelsComeFromTheActiveTable) {
    LoadFun(3);
    ASSERT_NE(LanguageManager::Instance.Get(), nullptr);
    LanguageManager::Instance.Get()->SetLanguage("GER");
    // The first load provides the language manager; the scene is loaded again so that its labels
    // are filled after the switch.
    LoadFun(3);
    const Language& german = LanguageManager::Current();
    ASSERT_EQ(german.name, "GER");
    EXPECT_EQ(TextOf("canvas/pauseMenu/pausePanel/gamePaused"), german.gamePaused);
    EXPECT_EQ(TextOf("canvas/pauseMenu/pausePanel/resumeButton/resume"), german.resume);
    EXPECT_EQ(TextOf("canvas/pauseMenu/pausePanel/skipLevelButton/skipLevel"), german.skipLevel);
    EXPECT_EQ(TextOf("canvas/levelCompletedMenu/levelCompletedPanel/nextLevelButton/nextLevel"),
              german.nextLevel);
    EXPECT_EQ(TextOf("canvas/levelCompletedMenu/levelCompletedPanel/congratulationsText"),
              german.congratulations);
    EXPECT_EQ(TextOf("canvas/menu/driftPointDisplayer/scoreDisplayer/score"), german.Score + ":");
    EXPECT_EQ(TextOf("canvas/menu/hud/matchBetter/matchBetterLabel"), german.matchBetter);
    // Without this, a German table holding just the default texts would pass all the comparisons
    // above.
    EXPECT_NE(german.gamePaused, Language{}.gamePaused) << "the table is really translated";
}

// The scene's music: silent in fun mode from the start and through pause; in a drift run it follows "Music",
// and resuming never starts music the player switched off.
TEST_F(FunMenuTest, MusicFollowsTheModeAndTheSettingThroughPause) {
    struct Case {
        const char* name;
        bool drift;
        int music;
        bool playing;
    };
    // Music is on in the fun case, so its silence comes from the mode and not from the setting.
    // The last case catches a Resume that starts the music without looking at the setting.
    const Case cases[] = {{"fun, music on", false, 1, false},
                          {"drift, music on", true, 1, true},
                          {"drift, music off", true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedKeys::Music.Set(c.music);
        if (c.drift)
            LoadDrift();
        else
            LoadFun(2);
        AudioSource* music = fun()->music;
        ASSERT_NE(music, nullptr);
        ui()->Pause();
        EXPECT_FALSE(music->isPlaying());
        ui()->Resume();
        EXPECT_EQ(music->isPlaying(), c.playing);
    }
}

}  // namespace
}  // namespace lw::testing
