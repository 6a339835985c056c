// The rewards in the real main menu, with the local world clock on 127.0.0.1: every reward pays exactly
// once however its button is tapped again, the calendar's claim is stored only when collected, an older
// stored date is read and kept in the ISO form, and a clock that never answers opens nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuController.h"
#include "game/rewards/ChestController.h"
#include "game/rewards/DailyRewards.h"
#include "game/rewards/RewardScreen.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/AnalyticsServices.h"
#include "game/services/RewardDispatcher.h"
#include "platform/worldclock/LocalWorldClock.h"
#include "recording_ads.h"

namespace lw {
namespace {

using namespace std::chrono_literals;
// Drives the main menu scene without a window and checks what the reward buttons leave in Prefs.
// StartMenu wipes the prefs, builds a fresh engine and steps it through the splash into the menu;
// a test then presses buttons and steps frames of this fixed length. Web answers reach the game
// only when the client is polled, so Frames polls before each tick, and RunUntil adds the real
// time an answer needs. Extra prefs must be filled in before StartMenu, which applies them after
// its wipe.
constexpr float kDt = 1.0f / 60.0f;

// Each test gets its own clock, client and store, while StartMenu can run several times within one
// test. The engine is declared before the ads it uses, so plain member destruction would end the
// ads first; TearDown therefore resets the engine explicitly.
class RewardsMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCaptured();
        std::string error;
        ASSERT_TRUE(clock.Start(error)) << error;
        // A fixed date makes the results exact: a claim collected under this clock is stored as
        // 2026-03-01.
        clock.SetDate({2026, 3, 1});
        store.OpenInMemory();
        Prefs::Use(&store);
    }
    void TearDown() override {
        // The engine goes while the ads and the store are still installed. Only then are the
        // global pointers cleared, since they refer to members of this fixture and would outlive
        // them.
        engine.reset();
        AdService::Install(nullptr);
        Prefs::Use(nullptr);
        Log::SetEcho(true);
    }

    // A returning player with no money, in a fresh main menu.
    void StartMenu() {
        // The previous engine goes before the wipe, so nothing of the earlier run is left to write
        // into the fresh prefs.
        engine.reset();
        Prefs::DeleteAll();
        Prefs::SetInt("FirstPlay", 1);
        Prefs::SetInt("Money", 0);
        Prefs::SetInt("Gold", 0);
        // Applied after the wipe and the defaults, so a test's own value wins over a default with
        // the same key.
        for (auto& [key, value] : extraPrefs) Prefs::SetString(key, value);
        for (auto& [key, value] : extraInts) Prefs::SetInt(key, value);
        engine = std::make_unique<Engine>();
        engine->SetPrefs(&store);
        GameOptions options;
        options.headless = true;
        options.contentDir = LW_CONTENT_DIR;
        // A fixed seed, so that random draws repeat from run to run.
        options.seed = 7;
        options.http = &client;
        options.clockUrl = clock.Url();
        RegisterScenes(*engine, options);
        AdService::Install(&ads);
        analytics = std::make_shared<AnalyticsRecorder>();
        AnalyticsServices::Install(analytics, analytics);
        engine->LoadSceneNow(0);  // the splash makes the run-long objects and loads the menu
        // Allows 120 frames, or 2 s of game time, for the splash to reach scene 1; the check below
        // reports it if that was not enough.
        for (int i = 0; i < 120 && engine->sceneIndex() != 1; ++i) Frames(1);
        ASSERT_EQ(engine->sceneIndex(), 1);
        Frames(12);  // past the menu's touch guard
    }
    // Polling comes first, so an answer that has arrived is seen by the tick of the same frame.
    // With 0 nothing runs at all, which makes a gap of 0 a second tap within the same frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            client.Poll();
            engine->Tick(kDt);
        }
    }
    // Runs frames (letting web answers arrive) until `done` holds; at most 5 s of wall time.
    bool RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + 5s;
        // The condition is tested before the first frame, so one that already holds costs no game
        // time. Otherwise each pass advances the game by 1/60 s after about 1 ms of real time, so
        // game time runs well ahead of the clock on the wall.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(1ms);
            Frames(1);
        }
        return true;
    }
    // Gives null both when the path finds nothing and when the object found has no button.
    Button* ButtonAt(std::string_view path) {
        GameObject* o = engine->Find(path);
        return o ? o->GetComponent<Button>() : nullptr;
    }
    // An inactive parent makes the object inactive too, and a path that finds nothing also counts
    // as not active.
    bool Active(std::string_view path) {
        GameObject* o = engine->Find(path);
        return o && o->activeInHierarchy();
    }
    // Looked up on each call because every StartMenu builds a new menu; a reference kept from
    // before would point to the old one.
    MenuController& Hub() { return *MenuController::Instance.Get(); }

    LocalWorldClock clock;
    HttpClient client;
    PrefsStore store;
    std::unique_ptr<Engine> engine;
    RecordingAds ads;
    std::shared_ptr<AnalyticsRecorder> analytics;
    std::vector<std::pair<std::string, std::string>> extraPrefs;
    std::vector<std::pair<std::string, int>> extraInts;
};

// A second tap 0, 1, 3 or 8 frames after the first.
constexpr int kGaps[] = {0, 1, 3, 8};

TEST_F(RewardsMenu, CollectPaysTheDayOnceHoweverOftenItIsTapped) {
    for (int gap : kGaps) {
        StartMenu();
        ASSERT_TRUE(RunUntil([&] { return Active("**/dailyRewardsMenu"); })) << gap;
        ButtonAt("**/rewardButtons/Day 1")->Click();
        Frames(20);
        // The same button is tapped twice through this pointer, so the second tap reaches it even
        // while the screen is closing.
        Button* collect = ButtonAt("**/rewardScreen/box/collectButton");
        collect->Click();
        Frames(gap);
        collect->Click();
        Frames(60);
        // With no stored date, day 1 is due and pays 1000. A second payment would show here as
        // 2000, and a second count as 2.
        EXPECT_EQ(Prefs::GetInt("Money"), 1000) << "gap " << gap;
        EXPECT_EQ(Prefs::GetInt("PlayGameCount"), 1) << "gap " << gap;
        EXPECT_EQ(Prefs::GetString("OldDate"), "2026-03-01") << "gap " << gap;
        EXPECT_FALSE(Active("**/rewardScreen")) << "gap " << gap;
    }
}

TEST_F(RewardsMenu, ChestsAndSocialRewardsAndTheVideoPayOnceHoweverOftenTheyAreTapped) {
    for (int gap : kGaps) {
        StartMenu();
        // The chest menu is opened directly and given a frame to start before its chest is looked
        // up and tapped.
        Hub().chestMenu->SetActive(true);
        Frames(1);
        auto* silver = engine->Find("**/silverChest")->GetComponent<ChestController>();
        silver->ChestClick();
        Frames(gap);
        silver->ChestClick();
        Hub().FreeRewards("Instagram");
        // Even the largest gap, 8 frames or about 0.13 s, puts the second press before the payment
        // at 0.7 s. The stored "Instagram" value therefore can't be what stops it.
        Frames(gap);
        Hub().FreeRewards("Instagram");
        Frames(60);  // past the social reward's 0.7 s
        EXPECT_EQ(Prefs::GetInt("Money"), 5000 + 5000) << "gap " << gap;
        EXPECT_EQ(Prefs::GetInt("Gold"), 50) << "gap " << gap;
        EXPECT_EQ(Prefs::GetInt("Instagram"), 1);
        // The "FreeReward" video rewarded twice (a late duplicate event) pays once per visit.
        Hub().FreeRewards("WatchAD");
        EXPECT_EQ(ads.videos.back(), "FreeReward");
        // The test dispatches the reward itself, under the name the video was requested with. One
        // payment adds 5000 money and 50 gold to the totals above, so a second would give 20000
        // and 150.
        RewardDispatcher::Dispatch("FreeReward");
        Frames(gap);
        RewardDispatcher::Dispatch("FreeReward");
        Frames(2);
        EXPECT_EQ(Prefs::GetInt("Money"), 15000) << "gap " << gap;
        EXPECT_EQ(Prefs::GetInt("Gold"), 100) << "gap " << gap;
        EXPECT_FALSE(Hub().watchAD->interactable);
    }
}

TEST_F(RewardsMenu, TheSocialPaymentComesSevenTenthsOfASecondAfterThePressAndLeavingEarlyPaysNothing) {
    StartMenu();
    Hub().FreeRewards("Youtube");
    EXPECT_EQ(engine->app.openedUrls().back(), Hub().youtubeUrl);
    ASSERT_FALSE(analytics->events.empty());  // reported at the press, before the payment
    // 36 frames are 0.6 s and the 12 that follow make 0.8 s, so the two checks lie on either side
    // of the 0.7 s delay.
    Frames(36);
    EXPECT_FALSE(Prefs::HasKey("Youtube"));
    Frames(12);
    EXPECT_EQ(Prefs::GetInt("Youtube"), 1);
    EXPECT_EQ(Prefs::GetInt("Money"), 5000);

    // A press followed at once by a scene change: the routine ends with the scene, nothing is paid or
    // stored, and the reward can still be earned.
    StartMenu();
    Hub().FreeRewards("Instagram");
    // Loads the main menu scene again. The 60 frames after it are longer than the delay, so a
    // payment that had survived the change would have come by then.
    engine->LoadSceneNow(1);
    Frames(60);
    EXPECT_FALSE(Prefs::HasKey("Instagram"));
    EXPECT_EQ(Prefs::GetInt("Money"), 0);
}

TEST_F(RewardsMenu, AClaimIsStoredOnlyWhenCollected) {
    // The stored date is the day before the clock's, so the run of days continues: 6 collected
    // days make day 7 the pending one.
    extraPrefs = {{"OldDate", "2026-02-28"}};
    extraInts = {{"PlayGameCount", 6}, {"SelectedCar", 2}};
    StartMenu();
    ASSERT_TRUE(RunUntil([&] { return Active("**/dailyRewardsMenu"); }));
    auto* calendar = DailyRewards::Instance.Get();
    EXPECT_EQ(calendar->pendingPlayGameCount(), 7);
    ButtonAt("**/rewardButtons/Day 7")->Click();
    Frames(20);
    // Shown, not collected: nothing stored.
    EXPECT_EQ(Prefs::GetString("OldDate"), "2026-02-28");
    EXPECT_EQ(Prefs::GetInt("PlayGameCount"), 6);
    EXPECT_EQ(Prefs::GetInt("SelectedCar"), 2);
    EXPECT_EQ(Prefs::GetInt("Iskarra"), 0);
    // Collecting writes the whole claim together: the date, the count, the car and the selection,
    // which moves from 2 to 8, the catalogue index of the day-7 car.
    RewardScreen::Instance->Collect();
    EXPECT_EQ(Prefs::GetString("OldDate"), "2026-03-01");
    EXPECT_EQ(Prefs::GetInt("PlayGameCount"), 7);
    EXPECT_EQ(Prefs::GetInt("SelectedCar"), 8);
    EXPECT_EQ(Prefs::GetInt("Iskarra"), 1);
}

TEST_F(RewardsMenu, AnOlderStoredDateIsReadAndStoredAgainAsIso) {
    extraPrefs = {{"OldDate", "2/28/2026 12:00:00 AM"}};
    extraInts = {{"PlayGameCount", 4}};
    StartMenu();
    ASSERT_TRUE(RunUntil([&] { return Active("**/dailyRewardsMenu"); }));
    // The date is rewritten as soon as it has been read, before anything is collected. Only its
    // form changes; the day stays 28 February, so the claim for 1 March is still due.
    EXPECT_EQ(Prefs::GetString("OldDate"), "2026-02-28");
    // A count of 4 makes day 5 the due one, and the day after it can't be pressed yet.
    EXPECT_TRUE(ButtonAt("**/rewardButtons/Day 5")->interactable);
    EXPECT_FALSE(ButtonAt("**/rewardButtons/Day 6")->interactable);
    ButtonAt("**/rewardButtons/Day 5")->Click();
    Frames(20);
    RewardScreen::Instance->Collect();
    EXPECT_EQ(Prefs::GetString("OldDate"), "2026-03-01");
    EXPECT_EQ(Prefs::GetInt("PlayGameCount"), 5);
    EXPECT_EQ(Prefs::GetInt("Money"), 5000);
}

TEST_F(RewardsMenu, AClockThatNeverAnswersOpensNothingUntilItAnswersAgain) {
    // Turns the held request into a failure after 0.3 s, well within the 5 s that RunUntil waits.
    // Both settings must precede StartMenu, as the menu asks for the date on its own.
    client.SetTimeout(300ms);
    clock.SetMode(LocalWorldClock::Mode::Hang);
    StartMenu();
    ASSERT_TRUE(
        RunUntil([] { return Log::Contains("Daily rewards: no current date from the world clock"); }));
    // Gives a panel that opens a few frames after the failure time to show up.
    Frames(10);
    EXPECT_FALSE(Active("**/dailyRewardsMenu"));
    EXPECT_FALSE(Active("**/networkErrorPanel"));
    clock.SetMode(LocalWorldClock::Mode::Date);
    // The button asks the clock again, and day 1 is still due because the failed request stored
    // nothing.
    ButtonAt("**/dailyRewardsButton")->Click();
    ASSERT_TRUE(RunUntil([&] { return Active("**/dailyRewardsMenu"); }));
    EXPECT_TRUE(ButtonAt("**/rewardButtons/Day 1")->interactable);
}

TEST_F(RewardsMenu, ADateArrivingDuringASceneLoadOpensNothing) {
    clock.SetMode(LocalWorldClock::Mode::Hang);
    StartMenu();
    Hub().ChangeScene(2);
    clock.SetMode(LocalWorldClock::Mode::Date);  // the held answer is sent now
    const auto until = std::chrono::steady_clock::now() + 5s;
    // Frames would also tick the engine and let the scene load move on, so only the client is
    // polled here. The log line shows that the date has arrived.
    while (!Log::Contains("Current date is: 2026-03-01") && std::chrono::steady_clock::now() < until) {
        client.Poll();  // answers only: the menu keeps its frame while the load is under way
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(Log::Contains("Current date is: 2026-03-01"));
    EXPECT_TRUE(Log::Contains("Daily rewards: a reward is due; the calendar opens when the main menu shows"));
    // One tick after the answer, in which a calendar waiting to open would have its chance.
    Frames(1);
    EXPECT_FALSE(Active("**/dailyRewardsMenu"));
    EXPECT_EQ(Hub().currentMenu, "MainMenu");
}

TEST_F(RewardsMenu, InterstitialChancesFollowTheirOdds) {
    StartMenu();
    struct Case {
        std::function<void()> press;
        int presses;
        int low, high;  // accepted interstitial counts
    };
    MenuController& hub = Hub();
    // ShowCustomPercentAD(n) shows an ad about once in n presses, and none for 1, 0 or a negative
    // n. For 4000 presses at one in two, 2000 are expected with a standard deviation of about 32,
    // so the margin of 150 is more than four deviations; at one in four it is 1000 ± 120 with a
    // deviation of about 27.
    const Case cases[] = {
        {[&] { hub.Show50PercentAD(); }, 4000, 1850, 2150},
        {[&] { hub.ShowCustomPercentAD(4); }, 4000, 880, 1120},
        {[&] { hub.ShowCustomPercentAD(2); }, 4000, 1850, 2150},
        {[&] { hub.ShowCustomPercentAD(1); }, 500, 0, 0},
        {[&] { hub.ShowCustomPercentAD(0); }, 500, 0, 0},
        {[&] { hub.ShowCustomPercentAD(-3); }, 500, 0, 0},
        {[&] { hub.Show100PercentAD(); }, 50, 50, 50},
    };
    for (const Case& c : cases) {
        // The counter runs on across cases, so it is cleared before each one.
        ads.interstitials = 0;
        for (int i = 0; i < c.presses; ++i) c.press();
        EXPECT_GE(ads.interstitials, c.low);
        EXPECT_LE(ads.interstitials, c.high);
    }
}

}  // namespace
}  // namespace lw
