// Money moves once however fast the player taps: each payment is tapped a second time 0, 1, 3 and 8 frames
// after the first (as a player could, only when the button can be tapped) and the balances, the owned
// cars and the level reached show one payment.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "engine/console/ConsoleWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/guidance/MoreRewardAnim.h"
#include "game/services/LocalAdNetwork.h"
#include "game/services/RewardDispatcher.h"
#include "parking_scene_fixture.h"
#include "tests/unit/waterfront_scene_fixture.h"

namespace lw::testing {
namespace {

constexpr int kGaps[] = {0, 1, 3, 8};
// The more-reward button of a completed screen appears 0.8 s after the screen opens.
constexpr float kRewardButtonShows = MoreRewardAnim::kShowDelaySeconds + 0.05f;

// A tap the player makes: taken only when the button could be tapped (active, interactable, not behind a
// group that lets touches through). Returns whether it was taken.
bool PlayerTap(GameObject* o) {
    return o && ConsoleWidgets::Tap(*o) == ConsoleWidgets::TapResult::Tapped;
}
bool PlayerTap(Engine& engine, std::string_view path) {
    return PlayerTap(engine.Find(path));
}

class MenuPayments : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        store.OpenInMemory();
        Prefs::Use(&store);
        engine.SetPrefs(&store);
        GameOptions options;
        options.headless = true;
        options.contentDir = LW_CONTENT_DIR;
        options.adsMode = AdsMode::Reward;
        RegisterScenes(engine, options);
        engine.LoadSceneNow(1);
        Seconds(0.3f);
    }
    void TearDown() override {
        Prefs::Use(nullptr);
        Log::SetEcho(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    PrefsStore store;
    Engine engine;
};

// The second car costs 12,000: with 24,000 a second confirmation would buy it again and leave nothing.
TEST_P(MenuPayments, ACarIsBoughtOnceHoweverFastTheConfirmationIsTapped) {
    ASSERT_TRUE(PlayerTap(engine, "**/garageButton"));
    Seconds(0.3f);
    ASSERT_TRUE(PlayerTap(engine, "**/rightButton"));
    Frames(1);
    Prefs::SetInt("Money", 24000);
    ASSERT_TRUE(PlayerTap(engine, "**/purchaseButton"));
    Frames(1);
    ASSERT_TRUE(PlayerTap(engine, "**/button_Purchase"));
    Frames(GetParam());
    PlayerTap(engine, "**/button_Purchase");
    Seconds(1.5f);
    EXPECT_EQ(Prefs::GetInt("Money", 0), 12000);
    EXPECT_EQ(Prefs::GetInt("Bramblet", 0), 1);
    EXPECT_FALSE(engine.Find("**/warningPanel")->activeInHierarchy());

    // The panel opened again for the next car takes its confirmation again.
    ASSERT_TRUE(PlayerTap(engine, "**/rightButton"));
    Frames(1);
    Prefs::SetInt("Money", 18500);
    ASSERT_TRUE(PlayerTap(engine, "**/purchaseButton"));
    Frames(1);
    EXPECT_TRUE(PlayerTap(engine, "**/button_Purchase"));
    EXPECT_EQ(Prefs::GetInt("Cassivel", 0), 1);
    EXPECT_EQ(Prefs::GetInt("Money", -1), 0);
}

// Unlocking drift mode for 30,000: a second tap finds the mode bought and enters it, charging nothing.
TEST_P(MenuPayments, AModeIsBoughtOnce) {
    Prefs::SetInt("Money", 60000);
    ASSERT_TRUE(PlayerTap(engine, "**/driveButton"));
    Seconds(0.4f);
    ASSERT_TRUE(PlayerTap(engine, "**/driftModeButton"));
    Frames(GetParam());
    PlayerTap(engine, "**/driftModeButton");
    EXPECT_EQ(Prefs::GetInt("Money", 0), 30000);
    EXPECT_TRUE(Prefs::HasKey("DriftModeUnlocked"));
}

INSTANTIATE_TEST_SUITE_P(FramesApart, MenuPayments, ::testing::ValuesIn(kGaps));

class FunPayments : public WaterfrontSceneTest, public ::testing::WithParamInterface<int> {};

// Skipping fun level 7 for 100 gold from the pause menu, tapped again: one skip, one charge.
TEST_P(FunPayments, AFunSkipIsTakenOnce) {
    SavedKeys::Gold.Set(300);
    LoadFun(7);
    ui()->Pause();
    Frames(1);
    ASSERT_TRUE(PlayerTap(fun()->skipLevelButton));
    Frames(GetParam());
    PlayerTap(fun()->skipLevelButton);
    EXPECT_EQ(SavedKeys::Gold.Get(), 200);
    EXPECT_EQ(SavedKeys::SelectedFunLevel.Get(), 8);
    EXPECT_EQ(SavedKeys::FunModeLevel(9).Get(), 0);
}

// The fun level's triple reward, tapped again: 2 x 1,000 once on top of the 1,000 of the win.
TEST_P(FunPayments, TheFunTripleRewardPaysOnce) {
    SavedKeys::Money.Set(0);
    SavedKeys::FunLevelReward(7).Set(1000);
    LoadFun(7);
    fun()->ParkingCompleted();
    Seconds(1.0f);  // the button shows after a moment
    ASSERT_TRUE(PlayerTap(fun()->x3MoreRewardButton));
    Frames(GetParam());
    PlayerTap(fun()->x3MoreRewardButton);
    Frames(3);
    EXPECT_EQ(SavedKeys::Money.Get(), 3000);
}

INSTANTIATE_TEST_SUITE_P(FramesApart, FunPayments, ::testing::ValuesIn(kGaps));

class LevelPayments : public ParkingSceneTest, public ::testing::WithParamInterface<int> {};

// Skipping level 3 for 100 gold: a second tap would skip level 4 too and charge again.
TEST_P(LevelPayments, ASkipIsTakenOncePerLevel) {
    Prefs::SetInt("Gold", 300);
    Load(3);
    ui()->Pause();
    Frames(1);
    ASSERT_TRUE(PlayerTap(engine(), "**/skipLevelButton"));
    Frames(GetParam());
    PlayerTap(engine(), "**/skipLevelButton");
    EXPECT_EQ(Prefs::GetInt("Gold", 0), 200);
    EXPECT_EQ(Prefs::GetInt("SelectedLevel", 0), 4);
    EXPECT_FALSE(Prefs::HasKey("Level 5"));
    EXPECT_EQ(recorder->Count("design SkipLevel"), 1);
}

// Next level from level 3's completed screen leads to level 4, not 5.
TEST_P(LevelPayments, NextLevelGoesOneLevelOn) {
    Load(3);
    ui()->LevelCompleted();
    Frames(1);
    ASSERT_TRUE(PlayerTap(engine(), "**/nextLevelButton"));
    Frames(GetParam());
    PlayerTap(engine(), "**/nextLevelButton");
    EXPECT_EQ(Prefs::GetInt("SelectedLevel", 0), 4);
}

// The triple reward of a 1,500 reward pays 3,000 once, on top of the 1,500 stored at the win.
TEST_P(LevelPayments, TheTripleRewardPaysOnce) {
    Prefs::SetInt("Money", 10000);
    Prefs::SetInt("Level5 cost", 1500);
    Load(5);
    ui()->LevelCompleted();
    Seconds(kRewardButtonShows);
    const std::string x3 = "**/x3MoreRewardButton";
    ASSERT_TRUE(PlayerTap(engine(), x3));
    Frames(GetParam());
    PlayerTap(engine(), x3);
    Seconds(1.5f);
    EXPECT_EQ(Prefs::GetInt("Money", 0), 14500);
}

INSTANTIATE_TEST_SUITE_P(FramesApart, LevelPayments, ::testing::ValuesIn(kGaps));

// A video that pays nothing leaves the reward button usable, so the player can try again.
class UnpaidVideo : public ParkingSceneTest {
  protected:
    UnpaidVideo() { adsMode = AdsMode::Fail; }
};

TEST_F(UnpaidVideo, TheTripleRewardButtonComesBackAfterAFailedVideo) {
    Prefs::SetInt("Level5 cost", 1500);
    Load(5);
    ui()->LevelCompleted();
    Seconds(kRewardButtonShows);
    ASSERT_TRUE(PlayerTap(engine(), "**/x3MoreRewardButton"));
    Frames(2);
    EXPECT_TRUE(PlayerTap(engine(), "**/x3MoreRewardButton"));
    EXPECT_EQ(Prefs::GetInt("Money", 0), 1500);
}

using RewardEvents = ParkingSceneTest;

// A reward event that arrives twice for one video pays once.
TEST_F(RewardEvents, ADuplicatedRewardEventPaysOnce) {
    Prefs::SetInt("Level5 cost", 1500);
    Load(5);
    ui()->LevelCompleted();
    Frames(1);
    ui()->x3MoreReward();
    Frames(2);
    RewardDispatcher::Dispatch("x3MoreReward");
    ui()->x3MoreRewarded();
    EXPECT_EQ(Prefs::GetInt("Money", 0), 4500);
}

}  // namespace
}  // namespace lw::testing
