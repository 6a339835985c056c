// The watch's scratch save and its request: nothing written while a watch plays reaches the player's
// save, the player's choices carry over, and a second request is refused until the first has run.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/replay/ReplayWatch.h"
#include "game/shell/SavedKeys.h"

namespace lw {
namespace {

class ScratchSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        player.OpenInMemory();
        Prefs::Use(&player);
    }
    void TearDown() override {
        SavedKeys::UsePlayerSave();
        Prefs::Use(nullptr);
    }
    PrefsStore player;
};

TEST_F(ScratchSaveTest, WritesStayInTheScratchSaveAndTheChoicesCarryOver) {
    SavedKeys::Money.Set(1500);
    SavedKeys::CameraDistance.Set(1.25f);
    SavedKeys::Language.Set("GER");
    SavedKeys::LevelOpen(2).Set(1);

    SavedKeys::UseScratchSave();
    EXPECT_TRUE(SavedKeys::UsingScratchSave());
    SavedKeys::UseScratchSave();  // already in use: the copy is not taken again
    EXPECT_EQ(SavedKeys::Money.Get(), 1500);
    EXPECT_EQ(SavedKeys::CameraDistance.Get(), 1.25f);
    EXPECT_EQ(SavedKeys::Language.Get(), "GER");
    EXPECT_FALSE(SavedKeys::LevelOpen(2).Has());  // only the fixed keys are copied
    SavedKeys::Money.Set(9000);
    SavedKeys::LevelOpen(3).Set(1);
    SavedKeys::Gold.Set(5);

    SavedKeys::UsePlayerSave();
    EXPECT_FALSE(SavedKeys::UsingScratchSave());
    EXPECT_EQ(&Prefs::Store(), &player);
    EXPECT_EQ(SavedKeys::Money.Get(), 1500);
    EXPECT_FALSE(SavedKeys::LevelOpen(3).Has());
    EXPECT_FALSE(SavedKeys::Gold.Has());
    EXPECT_TRUE(SavedKeys::LevelOpen(2).Has());

    // The next scratch save starts from the player's again, not from the last watch's.
    SavedKeys::UseScratchSave();
    EXPECT_EQ(SavedKeys::Money.Get(), 1500);
    EXPECT_FALSE(SavedKeys::Gold.Has());
}

TEST(ReplayWatchRequest, OneWatchAtATimeAndNoneWithoutDriving) {
    ReplayWatch watch;
    EXPECT_EQ(ReplayWatch::Live(), &watch);
    Replay empty;
    EXPECT_FALSE(watch.Request(empty, "nothing"));
    EXPECT_FALSE(watch.requested());
    Replay run;
    run.scene = 2;
    run.steps.resize(10);
    EXPECT_TRUE(watch.Request(run, "a run"));
    EXPECT_TRUE(watch.requested());
    EXPECT_FALSE(watch.Request(run, "the same run again"));
    EXPECT_FALSE(ReplayWatch::Watching());  // asked for, not begun: no scene was built yet
    watch.Stop();
    EXPECT_FALSE(watch.requested());
    EXPECT_TRUE(watch.Request(run, "after a stop"));
}

}  // namespace
}  // namespace lw
