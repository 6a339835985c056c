// Level selection: the reward read from each level button's label, and the free-mode interstitial rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelRewardLabel.h"
#include "game/menus/LevelSystem.h"
#include "game/menus/MenuController.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/AnalyticsServices.h"
#include "recording_ads.h"

namespace lw {
namespace {

// Checks two parts of level selection: a parser that turns a button's label into a reward, called
// directly, and a level menu run in a small scene. Build registers and loads that scene and runs
// one frame, so set-up is over when it returns and a save meant to influence it must be written
// before. The tests then read the outcome from the components, the saves, the log and the
// recorders for ads and analytics. Prefs and the ad service are global, so the fixture points them
// at its own objects and detaches them at the end.
constexpr float kDt = 1.0f / 60.0f;

TEST(LevelRewardLabel, OneLeadingSymbolThenABritishNumber) {
    struct Case {
        const char* label;
        std::optional<int> reward;
    };
    // The first character is dropped unseen and the rest must be a number: "1500" loses its 1 and
    // gives 500. A fraction passes when it is zero ("$1,000.00") and fails otherwise ("$1.5"), and
    // 99,999,999,999 does not fit an int. The euro and pound literals are split because a hex
    // escape would take following digits as part of itself.
    const Case cases[] = {
        {"$1,500", 1500},
        {"\xE2\x82\xAC"
         "2,250",
         2250},  // the euro sign is three bytes: all of them are the symbol
        {"\xC2\xA3"
         "7",
         7},  // the pound sign, two bytes
        {"$12,000", 12000},
        {"$1,000.00", 1000},
        {"$ 800 ", 800},
        {"$2e3", 2000},
        {"1500", 500},  // the first character is always the symbol, even a digit
        {"$1.5", std::nullopt},
        {"$abc", std::nullopt},
        {"$", std::nullopt},
        {"", std::nullopt},
        {"$99,999,999,999", std::nullopt},
        {" $500", std::nullopt},  // a leading blank is the symbol; "$500" is then no number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ParseLevelRewardLabel(c.label), c.reward);
    }
}

// The menu object with the hub and the level selection, three level buttons and the free-mode button,
// whose badge sits inside the mode-selection menu.
class LevelSelection : public ::testing::Test {
  protected:
    // The store is opened before Prefs and the engine are both given it, so a test writes to the
    // same saves the menu reads. Clearing the log last keeps lines of earlier tests out of the log
    // checks.
    LevelSelection() {
        store.OpenInMemory();
        Prefs::Use(&store);
        NewEngine();
        AdService::Install(&ads);
        analytics = std::make_shared<AnalyticsRecorder>();
        AnalyticsServices::Install(analytics, analytics);
        Log::ClearCaptured();
    }
    ~LevelSelection() override {
        // The engine goes first, while the ad service and the store are still installed for
        // whatever its objects do on the way out. The two global pointers are cleared next,
        // because the members they point to are about to be destroyed.
        engine.reset();
        AdService::Install(nullptr);
        Prefs::Use(nullptr);
    }

    void NewEngine() {
        // Assigning alone would construct the new engine while the old one still lived; the reset
        // makes sure that two never overlap. From here until the next Build, the levels pointer
        // refers to a destroyed component.
        engine.reset();
        engine = std::make_unique<Engine>();
        engine->SetPrefs(&store);
    }

    void Build(std::vector<std::string> labels, bool modeMenuShown, bool freeButtonInteractable) {
        // Labels and flags are captured by copy, so the scene builder does not depend on this
        // call's arguments; the levels pointer is written through the fixture.
        engine->AddScene("menu", [=, this](Scene& s) {
            s.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
            GameObject* o = s.CreateObject("MenuController");
            levels = o->AddComponent<LevelSystem>();
            o->AddComponent<MenuController>();
            levels->levelsParent = s.CreateObject("levels");
            for (const std::string& label : labels) {
                GameObject* b = levels->levelsParent->CreateChild("button");
                b->AddComponent<Image>();
                b->AddComponent<Button>();
                b->CreateChild("reward")->AddComponent<Text>(label);
                b->CreateChild("name")->AddComponent<Text>();
            }
            GameObject* modeMenu = s.CreateObject("modeSelectionMenu");
            GameObject* free = modeMenu->CreateChild("freeModeButton");
            free->AddComponent<Button>()->interactable = freeButtonInteractable;
            levels->freeModeButton = free;
            levels->toUnlockFreeMode = free->CreateChild("toUnlockFreeMode");
            // Hiding the parent leaves the badge's own active flag alone, which is how a badge can
            // be set and yet not be on screen.
            modeMenu->SetActive(modeMenuShown);
        });
        for (int i = 0; i < 3; ++i) engine->AddScene("other", [](Scene&) {});
        engine->LoadSceneNow(0);
        engine->Tick(kDt);
    }

    PrefsStore store;
    std::unique_ptr<Engine> engine;
    RecordingAds ads;
    std::shared_ptr<AnalyticsRecorder> analytics;
    // Borrowed from the scene, null until the first Build and set afresh by each one.
    LevelSystem* levels = nullptr;
};

// A bad label keeps its place with a reward of 0, so the levels after it do not shift: the third
// still gets 1500. Keys and log lines count levels from 1, while rewards() and the child list
// count from 0.
TEST_F(LevelSelection, RewardsArePublishedPerLevelAndABadLabelPaysNothingWithALogLine) {
    Build({"$1,000", "$1,2x0", "$1,500"}, false, false);
    EXPECT_EQ(levels->levelAmount, 3);
    EXPECT_EQ(levels->rewards(), (std::vector<int>{1000, 0, 1500}));
    EXPECT_EQ(Prefs::GetInt("Level1 cost", -1), 1000);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("Level2 cost", -1), 0);
    EXPECT_EQ(Prefs::GetInt("Level3 cost", -1), 1500);
    EXPECT_FALSE(Prefs::HasKey("Level 2")) << "the open flag is another key";
    EXPECT_TRUE(Log::Contains(LevelSystem::BadRewardLog(2, "$1,2x0")));
    EXPECT_FALSE(Log::Contains(LevelSystem::BadRewardLog(1, "$1,000")));
    // The buttons were renamed after their level, and named on screen.
    EXPECT_EQ(levels->levelsParent->child(1)->name, "Level 2");
    EXPECT_EQ(levels->levelNames[2]->text, "LEVEL 3");
}

TEST_F(LevelSelection, InterstitialRuleFollowsWhatThePlayerCanSeeAtSetUp) {
    struct Case {
        // The first three are inputs. badgeShown is the badge's own flag, not its visibility, so
        // it can be true together with interstitial, as in the second row.
        bool menuShown, interactable, unlocked, badgeShown, interstitial;
    };
    const Case cases[] = {
        {true, true, false, true, false},   // the badge is on screen: no interstitial
        {false, true, false, true, true},   // the badge is set but its menu is hidden
        {true, false, false, false, true},  // a closed button carries no badge
        {true, true, true, false, true},    // unlocked: no badge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.menuShown << c.interactable << c.unlocked);
        // Wiping the saves and taking a new engine for each row keeps an unlock or a scene from
        // one row out of the next.
        Prefs::DeleteAll();
        if (c.unlocked) Prefs::SetInt("FreeModeUnlocked", 0);  // presence is what counts
        NewEngine();
        Build({"$100"}, c.menuShown, c.interactable);
        EXPECT_EQ(levels->toUnlockFreeMode->activeSelf(), c.badgeShown);
        EXPECT_EQ(levels->showInterstitial, c.interstitial);
    }
}

TEST_F(LevelSelection, AVideoUnlockLaterInTheVisitKeepsTheRuleOfTheSetUp) {
    Build({"$100"}, true, true);
    // The badge was on screen at set-up, so the rule was fixed as "no interstitial"; the rest of
    // the test depends on that start.
    ASSERT_FALSE(levels->showInterstitial);
    levels->SelectMode("FreeMode");
    EXPECT_EQ(ads.videos, (std::vector<std::string>{"UnlockFreeMode"}));
    EXPECT_FALSE(Prefs::HasKey("SelectedLevel")) << "a locked free mode only asks for the video";

    // The test makes the unlock call itself, in place of a finished video. The badge goes away,
    // but showInterstitial is not worked out again, so entering free mode below still shows no ad.
    levels->UnlockFreeMode();
    EXPECT_EQ(Prefs::GetInt("FreeModeUnlocked", 0), 1);
    EXPECT_FALSE(levels->toUnlockFreeMode->activeSelf());
    EXPECT_EQ(analytics->Count("named FreeMode_unlocked"), 1);
    EXPECT_FALSE(levels->showInterstitial);

    levels->SelectMode("FreeMode");
    EXPECT_EQ(ads.interstitials, 0);
    // Free mode is stored as level -1; the default of 0 makes a missing key fail here.
    EXPECT_EQ(Prefs::GetInt("SelectedLevel", 0), -1);
    EXPECT_EQ(analytics->Count("named FreeMode_entered"), 1);
}

TEST_F(LevelSelection, FreeModeShowsAnInterstitialWhenTheBadgeWasNotOnScreen) {
    // Stored before Build, so set-up finds the mode unlocked and shows no badge. Menu and button
    // are both open, which leaves the unlock as the one reason for the interstitial.
    Prefs::SetInt("FreeModeUnlocked", 1);
    Build({"$100"}, true, true);
    ASSERT_TRUE(levels->showInterstitial);
    levels->SelectMode("FreeMode");
    EXPECT_EQ(ads.interstitials, 1);
    EXPECT_EQ(Prefs::GetInt("SelectedLevel", 0), -1);
}

TEST_F(LevelSelection, UnknownModeNamesOnlyLog) {
    Build({"$100"}, false, true);
    for (const char* name : {"freemode", "Drift", ""}) {
        // Cleared for each name, so a line logged for "freemode" cannot pass for the one "Drift"
        // has to cause.
        Log::ClearCaptured();
        levels->SelectMode(name);
        EXPECT_TRUE(Log::Contains(LevelSystem::kNoModeLog)) << name;
    }
    EXPECT_EQ(ads.videos.size(), 0u);
    EXPECT_EQ(ads.interstitials, 0);
}

}  // namespace
}  // namespace lw
