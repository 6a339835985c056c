// The main-menu hub's transitions: the table of which menu shows at once and which hides after the overlap,
// and the hub carrying it out on the game clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuTransition.h"

namespace lw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Row {
    const char* left;
    const char* next;
    const char* shown;
    float wait;
    const char* hidden;
};

TEST(MenuTransitionTable, EveryRowAndTheCatchAllsMatchInOrder) {
    const Row rows[] = {
        {"ModeSelectionMenu", "MainMenu", "MainMenu", 0.14f, "ModeSelectionMenu"},
        {"FreeRewardMenu", "MainMenu", "MainMenu", 0.15f, "FreeRewardMenu"},
        {"ModeSelectionMenu", "ParkingModeMenu", "ParkingModeMenu", 0.15f, "ModeSelectionMenu"},
        {"ParkingModeMenu", "ModeSelectionMenu", "ModeSelectionMenu", 0.15f, "ParkingModeMenu"},
        {"ModeSelectionMenu", "FunModeMenu", "FunModeMenu", 0.15f, "ModeSelectionMenu"},
        {"FunModeMenu", "ModeSelectionMenu", "ModeSelectionMenu", 0.15f, "FunModeMenu"},
        {"LevelSelectionMenu", "ParkingModeMenu", "ParkingModeMenu", 0.15f, "LevelSelectionMenu"},
        {"ParkingModeMenu", "LevelSelectionMenu", "LevelSelectionMenu", 0.15f, "ParkingModeMenu"},
        {"AboutUsMenu", "MainMenu", "MainMenu", 0.14f, "AboutUsMenu"},
        {"SettingsMenu", "MainMenu", "MainMenu", 0.14f, "SettingsMenu"},
        {"DailyRewardsMenu", "MainMenu", "MainMenu", 0.14f, "DailyRewardsMenu"},
        {"ChestMenu", "MainMenu", "MainMenu", 0.14f, "ChestMenu"},
        // Leaving the main menu for anything, itself included.
        {"MainMenu", "GarageMenu", "", 0.14f, "MainMenu"},
        {"MainMenu", "MainMenu", "", 0.14f, "MainMenu"},
        {"MainMenu", "ModeSelectionMenu", "", 0.14f, "MainMenu"},
        // Back to the main menu from a menu without a row of its own: shown at once, nothing hidden.
        {"GarageMenu", "MainMenu", "MainMenu", 0.0f, ""},
        {"WarningPanel", "MainMenu", "MainMenu", 0.0f, ""},
        {"LevelSelectionMenu", "MainMenu", "MainMenu", 0.0f, ""},
        // Anything else does nothing.
        {"GarageMenu", "WarningPanel", "", 0.0f, ""},
        {"WarningPanel", "GarageMenu", "", 0.0f, ""},
        {"ModeSelectionMenu", "LevelSelectionMenu", "", 0.0f, ""},
        // Names are exact: another letter case matches no row.
        {"modeselectionmenu", "MainMenu", "MainMenu", 0.0f, ""},
        {"ModeSelectionMenu", "mainmenu", "", 0.0f, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.left) + " -> " + r.next);
        MenuTransition t = FindMenuTransition(r.left, r.next);
        EXPECT_EQ(t.shownAtOnce, r.shown);
        EXPECT_FLOAT_EQ(t.wait, r.wait);
        EXPECT_EQ(t.hiddenAfter, r.hidden);
    }
}

// A hub with its menus and nothing else (no wallet texts, no sounds): the transitions alone.
class HubTransitions : public ::testing::Test {
  protected:
    HubTransitions() {
        store.OpenInMemory();
        Prefs::Use(&store);
        engine.SetPrefs(&store);
        engine.AddScene("menu", [this](Scene& s) {
            GameObject* o = s.CreateObject("MenuController");
            hub = o->AddComponent<MenuController>();
            hub->animator = o->AddComponent<Animator>();
            auto menu = [&s](const char* name, bool shown) {
                GameObject* m = s.CreateObject(name);
                m->SetActive(shown);
                return m;
            };
            hub->mainMenu = menu("mainMenu", true);
            hub->modeSelectionMenu = menu("modeSelectionMenu", false);
            hub->parkingModeMenu = menu("parkingModeMenu", false);
            hub->garageMenu = menu("garageMenu", false);
            hub->funModeMenu = menu("funModeMenu", false);
        });
        engine.LoadSceneNow(0);
        engine.Tick(kDt);
    }
    ~HubTransitions() override { Prefs::Use(nullptr); }

    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds; t += kDt) engine.Tick(kDt);
    }

    PrefsStore store;
    Engine engine;
    MenuController* hub = nullptr;
};

TEST_F(HubTransitions, LeavingTheMainMenuHidesItAfterTheOverlap) {
    hub->modeSelectionMenu->SetActive(true);  // shown by the button's own binding
    hub->ChangeMenu("ModeSelectionMenu");
    EXPECT_EQ(hub->currentMenu, "ModeSelectionMenu");
    RunSeconds(0.10f);
    EXPECT_TRUE(hub->mainMenu->activeSelf()) << "still overlapping";
    RunSeconds(0.08f);
    EXPECT_FALSE(hub->mainMenu->activeSelf());
    EXPECT_TRUE(hub->modeSelectionMenu->activeSelf());
}

TEST_F(HubTransitions, TheOverlapWaitsOnTheGameClock) {
    hub->ChangeMenu("GarageMenu");
    Time::SetTimeScale(0);
    RunSeconds(0.5f);
    EXPECT_TRUE(hub->mainMenu->activeSelf()) << "a paused game clock holds the hide";
    Time::SetTimeScale(1);
    RunSeconds(0.2f);
    EXPECT_FALSE(hub->mainMenu->activeSelf());
}

TEST_F(HubTransitions, BackFromAMenuWithoutARowShowsTheMainMenuAtOnceAndHidesNothing) {
    hub->garageMenu->SetActive(true);
    hub->ChangeMenu("GarageMenu");
    RunSeconds(0.3f);
    ASSERT_FALSE(hub->mainMenu->activeSelf());
    hub->ChangeMenu("MainMenu");
    EXPECT_TRUE(hub->mainMenu->activeSelf()) << "within the call";
    RunSeconds(0.3f);
    EXPECT_TRUE(hub->garageMenu->activeSelf());
    EXPECT_EQ(hub->currentMenu, "MainMenu");
}

TEST_F(HubTransitions, TwoChangesWithinOneWaitEachHideTheirOwnMenu) {
    hub->modeSelectionMenu->SetActive(true);
    hub->ChangeMenu("ModeSelectionMenu");  // main hidden at 0.14
    RunSeconds(0.05f);
    hub->ChangeMenu("ParkingModeMenu");  // parking shown now, mode selection hidden at 0.05 + 0.15
    EXPECT_TRUE(hub->parkingModeMenu->activeSelf());
    RunSeconds(0.11f);
    EXPECT_FALSE(hub->mainMenu->activeSelf());
    EXPECT_TRUE(hub->modeSelectionMenu->activeSelf());
    RunSeconds(0.06f);
    EXPECT_FALSE(hub->modeSelectionMenu->activeSelf());
    EXPECT_TRUE(hub->parkingModeMenu->activeSelf());
}

// A late hide that falls due while its menu is current again is dropped: coming straight back within the
// overlap, or "leaving" the main menu for itself, must not leave the player without a menu.
TEST_F(HubTransitions, ALateHideNeverTakesTheMenuThatIsCurrentWhenItFallsDue) {
    hub->modeSelectionMenu->SetActive(true);
    hub->ChangeMenu("ModeSelectionMenu");  // main hidden at 0.14 ...
    RunSeconds(0.05f);
    hub->ChangeMenu("MainMenu");  // ... but the player is back on it by then
    RunSeconds(0.3f);
    EXPECT_TRUE(hub->mainMenu->activeSelf());
    EXPECT_FALSE(hub->modeSelectionMenu->activeSelf()) << "the menu left is still hidden";

    hub->ChangeMenu("MainMenu");
    RunSeconds(0.3f);
    EXPECT_TRUE(hub->mainMenu->activeSelf());
}

TEST_F(HubTransitions, FunModeMenuIsShownWithItsTriggersByTheHubItself) {
    hub->modeSelectionMenu->SetActive(true);
    hub->ChangeMenu("ModeSelectionMenu");
    RunSeconds(0.2f);
    hub->ChangeMenu("FunModeMenu");
    EXPECT_TRUE(hub->funModeMenu->activeSelf());
    EXPECT_TRUE(hub->animator->WasTriggered("funmodemenu_open"));
    EXPECT_TRUE(hub->animator->WasTriggered("modeselectionmenu_close"));
    RunSeconds(0.2f);
    EXPECT_FALSE(hub->modeSelectionMenu->activeSelf());
}

}  // namespace
}  // namespace lw
