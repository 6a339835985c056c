// The language manager's choice and the parking scene's labels and tips.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/guidance/TipsDisplayer.h"
#include "game/localisation/LanguageManager.h"
#include "parking_scene_fixture.h"

namespace lw::testing {
namespace {

// Checks how a language is chosen and where its texts end up. The first tests work on small tables
// built here and an in-memory preference store, so the choice from device language, saved setting
// and table order is tested without a scene. The later ones load a parking level and read the
// labels, tips and tutorial steps from its canvas.
std::shared_ptr<Language> Table(std::string name, std::string drive) {
    auto t = std::make_shared<Language>();
    t->name = std::move(name);
    t->drive = std::move(drive);
    return t;
}

class LanguageChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Prefs is used through static calls, so the store is installed for the whole process.
        // Keeping it in memory lets every test start without a saved language.
        store.OpenInMemory();
        Prefs::Use(&store);
    }
    // The store is a member of the fixture and is destroyed after this call, so Prefs must let go
    // of its pointer first.
    void TearDown() override { Prefs::Use(nullptr); }
    static void Fill(LanguageManager& m) {
        // The order matters: the first table is the fallback when no language is active yet.
        m.languages = {Table("ENG", "DRIVE"), Table("TUR", "SUR"), Table("GER", "FAHREN")};
    }
    PrefsStore store;
};

TEST_F(LanguageChoiceTest, TheDeviceLanguageChoosesUnlessAChoiceIsSaved) {
    // Portuguese has no table code of its own here and ends at English. Nothing is saved yet, so
    // only the device language decides.
    EXPECT_EQ(LanguageManager::StartupLanguageName("Portuguese"), "ENG");
    EXPECT_EQ(LanguageManager::StartupLanguageName("Turkish"), "TUR");
    for (auto [system, code] :
         {std::pair{"Arabic", "ARA"}, std::pair{"French", "FRE"}, std::pair{"German", "GER"},
          std::pair{"Russian", "RUS"}, std::pair{"Spanish", "SPA"}})
        EXPECT_EQ(LanguageManager::CodeForSystemLanguage(system), code);
    // A saved choice beats the device language, even where the device language has a code of its
    // own.
    Prefs::SetString("Language", "ENG");
    EXPECT_EQ(LanguageManager::StartupLanguageName("Turkish"), "ENG");
}

TEST_F(LanguageChoiceTest, SetLanguageMatchesExactlyAndFallsBackToTheFirstTable) {
    LanguageManager m;
    Fill(m);
    m.SetLanguage("GER");
    EXPECT_EQ(m.language->drive, "FAHREN");
    // Only the case differs from the name above, which is enough to make it no match.
    m.SetLanguage("ger");
    EXPECT_EQ(m.language->drive, "FAHREN") << "no match keeps the active table";
    LanguageManager fresh;
    Fill(fresh);
    fresh.SetLanguage("XYZ");
    EXPECT_EQ(fresh.language->name, "ENG") << "nothing active: the first table";
    // A second table of the same name is added at the end. Its text wins, so the search must not
    // stop at the first match.
    fresh.languages.push_back(Table("TUR", "SUR2"));
    fresh.SetLanguage("TUR");
    EXPECT_EQ(fresh.language->drive, "SUR2") << "with duplicates the last one wins";
}

TEST_F(LanguageChoiceTest, TheShippedEnglishTableLoadsFirst) {
    auto tables = LanguageManager::LoadTables(std::string(LW_CONTENT_DIR) + "/languages");
    // Calling front() on an empty vector is undefined, so the test has to stop here if no table
    // was loaded.
    ASSERT_FALSE(tables.empty());
    EXPECT_EQ(tables.front()->name, "ENG");
    EXPECT_EQ(tables.front()->reward, "Reward : ");
    EXPECT_EQ(tables.front()->gameOver_TimeMode, "OOPS! IT LOOKS LIKE YOUR TIME IS UP.");
}

using ParkingLabelsTest = ParkingSceneTest;

TEST_F(ParkingLabelsTest, TheSceneLabelsComeFromTheActiveTable) {
    Load(2);
    EXPECT_EQ(TextOf("canvas/hud/matchBetter/matchBetterLabel"), "PARK BETTER");
    EXPECT_EQ(TextOf("canvas/hud/slowDownSign/slowDown"), "SLOW DOWN");
    EXPECT_EQ(TextOf("canvas/levelCompletedMenu/levelCompletedPanel/nextLevelButton/nextLevel"),
              "NEXT LEVEL");
    EXPECT_EQ(TextOf("canvas/gameOverMenu/gameOverPanel/continueFreeButton/continueFree"), "CONTINUE FREE");
    EXPECT_EQ(TextOf("canvas/gameOverMenu/gameOverPanel/skipLevelButton_GO/skipLevel"), "SKIP LEVEL");
    EXPECT_EQ(TextOf("canvas/pauseMenu/pausePanel/skipLevelButton/skipLevelPause"), "SKIP LEVEL");
    EXPECT_EQ(TextOf("canvas/pauseMenu/pausePanel/gamePaused"), "GAME PAUSED");
    EXPECT_EQ(TextOf("canvas/testDrivePanel/testDrive"), "*TEST DRIVE*");
    // Compared with the active table instead of a fixed text, so this label follows the shipped
    // wording.
    EXPECT_EQ(TextOf("canvas/settingsMenu/panel/graphics"), LanguageManager::Current().graphics);
    EXPECT_EQ(TextOf("canvas/gameOverMenu/gameOverHeader/gameOverHeaderText"),
              "OOPS! IT LOOKS LIKE YOU HAVE CRASHED.");
}

TEST_F(ParkingLabelsTest, TipsShowTheirNumberFromOne) {
    Load(2);
    auto* tips = Find("canvas/loadingScreen")->GetComponent<TipsDisplayer>();
    // Tips are indexed from 0 but shown from 1, so index 0 appears as number 1.
    tips->ShowTip(0);
    EXPECT_EQ(TextOf("canvas/loadingScreen/tipsHeader"), "TIPS #1");
    EXPECT_EQ(TextOf("canvas/loadingScreen/tip"), LanguageManager::Current().tips[0]);
    // Header and tip are left alone for an index past the table, so the header of the tip before
    // it is still there.
    tips->ShowTip(99);
    EXPECT_EQ(TextOf("canvas/loadingScreen/tipsHeader"), "TIPS #1")
        << "an index outside the table shows nothing";
}

TEST_F(ParkingLabelsTest, TheTutorialRunsOnLevelOneOnly) {
    Load(1);
    EXPECT_TRUE(Active("canvas/tutorial/popUp0"));
    EXPECT_FALSE(Active("canvas/tutorial/popUp1"));
    EXPECT_TRUE(Active("canvas/tutorial/popUp0/extraArrow"));
    EXPECT_FALSE(Active("canvas/tutorial/fingerPointer"));
    // The first hint's tap shows step 1 with its pointer and the gear hint.
    Find("canvas/tutorial/popUp0")->GetComponent<Button>()->Click();
    // The tap moves the tutorial one step on: the old hint goes, and the next one comes together
    // with its helpers.
    EXPECT_FALSE(Active("canvas/tutorial/popUp0"));
    EXPECT_TRUE(Active("canvas/tutorial/popUp1"));
    EXPECT_TRUE(Active("canvas/tutorial/fingerPointer"));
    EXPECT_TRUE(Active("canvas/tutorial/slider"));
    // The first gas closes it half a second later.
    ConsoleDriveInput::Get().active = true;
    ConsoleDriveInput::Get().gas = 1;
    Frames(1);
    // The gas is held for one frame only. The delay starts with that press and runs on after the
    // release: the hint is still up at 0.4 s and gone at 0.6 s.
    ConsoleDriveInput::Get().gas = 0;
    Seconds(0.4f);
    EXPECT_TRUE(Active("canvas/tutorial/popUp1"));
    Seconds(0.2f);
    EXPECT_FALSE(Active("canvas/tutorial/popUp1"));
    EXPECT_FALSE(Active("canvas/tutorial/fingerPointer"));
    EXPECT_FALSE(Active("canvas/tutorial/slider"));
    // The same canvas exists on level 2, but neither of the first two hints may be active there.
    Load(2);
    EXPECT_FALSE(Active("canvas/tutorial/popUp0"));
    EXPECT_FALSE(Active("canvas/tutorial/popUp1"));
}

}  // namespace
}  // namespace lw::testing
