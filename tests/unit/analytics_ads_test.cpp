// The analytics front and its sinks, the local ad network's modes, the interstitial keeper and the reward
// dispatch.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/InterstitialKeeper.h"
#include "game/services/JsonLinesAnalytics.h"
#include "game/services/LocalAdNetwork.h"
#include "game/services/RewardDispatcher.h"
#include "scratch_dir.h"

namespace lw {
namespace {

// One frame at 60 per second; the tests below count time in ticks of this length.
constexpr float kDt = 1.0f / 60.0f;

// Runs the manager in a real scene against a recorder that keeps the events as text in the order
// they arrive.
class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        recorder = std::make_shared<AnalyticsRecorder>();
        // The same recorder fills both service roles, so events of both kinds land in one list. It
        // must be installed before the first tick, or the manager's start would not be counted in
        // initializeCount.
        AnalyticsServices::Install(recorder, recorder);
        engine.AddScene("a", [this](Scene& s) {
            // The builder runs on each load of the scene, so manager points at the newest copy,
            // not necessarily at the one that survives.
            manager = s.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
        });
        engine.LoadSceneNow(0);
        engine.Tick(kDt);
    }
    Engine engine;
    std::shared_ptr<AnalyticsRecorder> recorder;
    AnalyticsManager* manager = nullptr;
};

// Compares the whole list, so an extra, missing or reordered event fails as well as a changed
// text. Eleven calls give twelve events, because FreeReward reports its gold and its money
// separately.
TEST_F(AnalyticsTest, EveryCallBecomesItsFixedEvents) {
    EXPECT_EQ(recorder->initializeCount, 1);
    ASSERT_EQ(AnalyticsManager::Instance.Get(), manager);
    manager->LevelProgressStart(7);
    manager->LevelProgressFinish(7);
    manager->LevelProgressFailed(7);
    manager->DesignEvent("SkipLevel");
    // The sign of the amount picks the flow: -1500 is reported as a sink and 250 as a source, and
    // the sign stays in the text.
    manager->ResourceEvent("Money", -1500, "Cars", "Durmont");
    manager->ResourceEvent("Gold", 250, "Cars", "Kalderon");
    manager->FreeReward("WatchAD");
    manager->SendFirebaseEvent("ParkingLevel7_entered");
    manager->RewardedVideoOpened();
    manager->RewardedVideoCompleted();
    manager->RewardedVideoFailed();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{
                                    "progression start Level7",
                                    "progression complete Level7",
                                    "progression fail Level7",
                                    "design SkipLevel",
                                    "resource sink Money -1500 Cars Durmont",
                                    "resource source Gold 250 Cars Kalderon",
                                    "resource source Gold 150 FreeRewards WatchAD",
                                    "resource source Money 10000 FreeRewards WatchAD",
                                    "named ParkingLevel7_entered",
                                    "ad show rewardedVideo admob rewardedVideo",
                                    "ad rewarded rewardedVideo admob rewardedVideo",
                                    "ad failed rewardedVideo admob rewardedVideo",
                                }));
}

// The second load builds a new manager while the first lives on in the persistent scene. The tick
// lets the copy go away, after which manager is used only for comparing addresses.
TEST_F(AnalyticsTest, TheFrontSurvivesSceneLoadsAndASecondCopyRemovesItself) {
    AnalyticsManager* first = manager;
    engine.LoadSceneNow(0);  // the scene with the front loaded again
    engine.Tick(kDt);
    EXPECT_NE(manager, first);
    EXPECT_EQ(AnalyticsManager::Instance.Get(), first);
    EXPECT_EQ(recorder->initializeCount, 1) << "the copy does not start the services again";
    // One root in the persistent scene shows that the copy did not move itself there too.
    EXPECT_EQ(engine.persistent().rootCount(), 1u);
    EXPECT_NE(engine.Find("DontDestroyOnLoad/AnalyticsManager"), nullptr);
}

TEST(JsonLinesAnalyticsTest, WritesOneJsonObjectPerEventAndEchoesItsText) {
    ScratchDir dir;
    std::string path = dir.File("analytics.jsonl");
    std::vector<std::string> texts;
    {
        // The inner block ends the sink's life before the file is read back, so that buffered
        // lines have been written out by then.
        JsonLinesAnalytics sink(path);
        sink.echoToLog = false;
        // The text is copied into a string because the view need not outlive the call.
        sink.onEventText = [&](std::string_view t) { texts.emplace_back(t); };
        sink.Progression(ProgressionStatus::Complete, "Level3");
        sink.Resource(ResourceFlow::Sink, "Gold", -20.5f, "Paint", "Red \"Hot\"");
        sink.LogEvent("FreeMode_entered");
    }
    std::ifstream in(path);
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["status"], "complete");
    EXPECT_EQ(lines[0]["name"], "Level3");
    // The quotes must survive the trip through JSON escaping, while the listener's text below
    // carries them unescaped.
    EXPECT_EQ(lines[1]["itemId"], "Red \"Hot\"");
    EXPECT_FLOAT_EQ(lines[1]["amount"].get<float>(), -20.5f);
    EXPECT_EQ(lines[2]["service"], "eventlog");
    EXPECT_EQ(texts, (std::vector<std::string>{"progression complete Level3",
                                               "resource sink Gold -20.5 Paint Red \"Hot\"",
                                               "named FreeMode_entered"}));
}

// The directory does not exist, so the sink has no file to write to; events must still reach both
// other outputs. Captured lines are cleared first so that an earlier test's log cannot satisfy the
// check, and the echo is switched back on at the end for the tests that follow.
TEST(JsonLinesAnalyticsTest, AFileThatCannotBeOpenedLeavesTheLogAndTheListener) {
    Log::SetEcho(false);
    Log::ClearCaptured();
    JsonLinesAnalytics sink("/nonexistent-dir/for/sure/analytics.jsonl");
    int heard = 0;
    sink.onEventText = [&](std::string_view) { ++heard; };
    sink.Design("A");
    sink.Design("B");
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(Log::Contains("Analytics: design B"));
    Log::SetEcho(true);
}

// The ad network in a bare engine.
class AdNetworkTest : public ::testing::Test {
  protected:
    // The callbacks only collect what the network reports, so a test can check which events came,
    // how often and for which placement.
    void SetUp() override {
        network = std::make_unique<LocalAdNetwork>(AdsMode::Simulate);
        network->Attach(engine);
        network->events.rewarded.push_back([this](const std::string& p) { rewarded.push_back(p); });
        network->events.rewardedShowFailed.push_back([this](const std::string& p) { failed.push_back(p); });
        network->events.rewardedClosed.push_back([this] { ++closed; });
        network->events.interstitialClosed.push_back([this] { ++interstitialsClosed; });
    }
    // Detached while both objects still exist, since the network is destroyed before the engine.
    void TearDown() override { network->Detach(engine); }
    // Adding 0.5 rounds to the nearest whole tick, so a quotient just under 270 for 4.5 seconds
    // still gives 270 ticks, and 0.05 gives 3.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kDt + 0.5f); ++i) engine.Tick(kDt);
    }
    Engine engine;
    std::unique_ptr<LocalAdNetwork> network;
    std::vector<std::string> rewarded, failed;
    int closed = 0, interstitialsClosed = 0;
};

// The checks stand at 4.5, 5.1 and 5.7 seconds: no reward at the first, the reward by the second,
// and the overlay closed by the third.
TEST_F(AdNetworkTest, SimulatePaysARewardedVideoOnlyWhenWatchedToTheEnd) {
    network->ShowRewardedVideo("ContinueFree");
    EXPECT_TRUE(network->overlayOpen());
    Seconds(4.5f);
    EXPECT_TRUE(rewarded.empty());
    Seconds(0.6f);
    EXPECT_EQ(rewarded, std::vector<std::string>{"ContinueFree"});
    Seconds(0.6f);
    EXPECT_FALSE(network->overlayOpen()) << "closes by itself after paying";
    EXPECT_EQ(closed, 1);

    network->ShowRewardedVideo("x3MoreReward");
    Seconds(2.0f);
    network->CloseOverlay();
    // Runs on to 7 seconds after the show, well past the moment the first video paid, so a reward
    // left pending by the early close would turn up here.
    Seconds(5.0f);
    EXPECT_EQ(rewarded.size(), 1u) << "closed early: no reward";
    EXPECT_EQ(closed, 2);
}

// The first show finds nothing loaded and must not count either, which is why interstitialsShown()
// is 1 after the second. Showing uses up the loaded ad, so readiness drops at once.
TEST_F(AdNetworkTest, InterstitialsFillAfterAShortLoadAndShowOnce) {
    network->ShowInterstitial();
    EXPECT_FALSE(network->overlayOpen()) << "nothing loaded: nothing shown";
    network->LoadInterstitial();
    EXPECT_FALSE(network->IsInterstitialReady());
    Seconds(0.6f);
    ASSERT_TRUE(network->IsInterstitialReady());
    network->ShowInterstitial();
    EXPECT_FALSE(network->IsInterstitialReady());
    EXPECT_EQ(network->interstitialsShown(), 1);
    Seconds(3.2f);
    EXPECT_EQ(interstitialsClosed, 1);
}

// The lists are not cleared between modes, so each size includes the earlier ones: rewarded stays
// at 1 after the first mode, and failed reaches 2 at the end.
TEST_F(AdNetworkTest, EachModeAnswersAsNamed) {
    network->SetMode(AdsMode::Reward);
    network->ShowRewardedVideo("FreeReward");
    Seconds(0.05f);
    EXPECT_EQ(rewarded, std::vector<std::string>{"FreeReward"});
    EXPECT_FALSE(network->overlayOpen());

    network->SetMode(AdsMode::Abandon);
    network->ShowRewardedVideo("TestDrive");
    // Longer than a full simulated video, so a reward that was merely late would be noticed.
    Seconds(6.0f);
    EXPECT_EQ(rewarded.size(), 1u);
    EXPECT_FALSE(network->overlayOpen());

    network->SetMode(AdsMode::Fail);
    network->ShowRewardedVideo("Camouflage");
    Seconds(0.05f);
    EXPECT_EQ(failed, std::vector<std::string>{"Camouflage"});

    network->SetMode(AdsMode::NoFill);
    network->LoadInterstitial();
    Seconds(1.0f);
    EXPECT_FALSE(network->IsInterstitialReady());
    EXPECT_FALSE(network->IsRewardedVideoAvailable());
    // With nothing to show, the caller still gets a failure event for its placement instead of
    // silence.
    network->ShowRewardedVideo("FreeReward");
    Seconds(0.05f);
    EXPECT_EQ(failed.size(), 2u);
    EXPECT_EQ(rewarded.size(), 1u);
}

// The keeper's subscription is static and outlives a test, so it is reset before and after.
TEST_F(AdNetworkTest, TheKeeperLoadsTheNextInterstitialWhenOneCloses) {
    InterstitialKeeper::ResetForTests();
    engine.AddScene("first", [](Scene& s) { s.CreateObject("keeper")->AddComponent<InterstitialKeeper>(); });
    engine.LoadSceneNow(0);
    Seconds(0.7f);
    ASSERT_TRUE(network->IsInterstitialReady()) << "one is loaded when the keeper is set up";
    // An ad that closes at once leaves the 0.7 seconds below entirely to the next load, which can
    // only come from the keeper since the test itself never asks for one.
    network->SetMode(AdsMode::Reward);  // opens and closes at once
    network->ShowInterstitial();
    Seconds(0.7f);
    EXPECT_TRUE(network->IsInterstitialReady());
    // Loading the first scene again subscribes nothing twice.
    engine.LoadSceneNow(0);
    // False means a subscription already exists.
    EXPECT_FALSE(InterstitialKeeper::Subscribe());
    InterstitialKeeper::ResetForTests();
}

// All placements are opened before dispatching, so a refused name below fails on its spelling and
// not for want of an offer. The wrong names cover different case, a trailing space and the empty
// string.
TEST(RewardDispatcherTest, TheFirstExactlyMatchingPlacementPaysAndOthersDoNothing) {
    RewardDispatcher::ResetForTests();
    std::vector<std::string> paid;
    for (std::string_view p : RewardDispatcher::kPlacements)
        ASSERT_TRUE(RewardDispatcher::Bind(p, [&paid, p] { paid.emplace_back(p); }));
    EXPECT_FALSE(RewardDispatcher::Bind("Unknown", [] {}));
    for (std::string_view p : RewardDispatcher::kPlacements) RewardDispatcher::Open(p);
    EXPECT_FALSE(RewardDispatcher::Open("continuefree"));
    EXPECT_TRUE(RewardDispatcher::Dispatch("ContinueFree"));
    EXPECT_TRUE(RewardDispatcher::Dispatch("x3MoreReward_FunMode"));
    EXPECT_FALSE(RewardDispatcher::Dispatch("continuefree"));
    EXPECT_FALSE(RewardDispatcher::Dispatch("x3MoreReward "));
    EXPECT_FALSE(RewardDispatcher::Dispatch(""));
    EXPECT_EQ(paid, (std::vector<std::string>{"ContinueFree", "x3MoreReward_FunMode"}));
    // The offer opened for FreeReward above has not been paid yet, so only the missing handler can
    // cause the refusal.
    RewardDispatcher::Bind("FreeReward", nullptr);
    EXPECT_FALSE(RewardDispatcher::Dispatch("FreeReward")) << "an unbound placement pays nothing";
    RewardDispatcher::ResetForTests();
}

// One payment per offer: a second reward event, or a reward with no video shown, pays nothing; a video
// that fails or closes unpaid tells its caller once, and a late reward after the close still pays.
TEST(RewardDispatcherTest, EachOfferPaysOnce) {
    RewardDispatcher::ResetForTests();
    int paid = 0, unpaid = 0;
    RewardDispatcher::Bind("x3MoreReward", [&paid] { ++paid; });
    EXPECT_FALSE(RewardDispatcher::Dispatch("x3MoreReward")) << "no offer: nothing paid";
    RewardDispatcher::Open("x3MoreReward", [&unpaid] { ++unpaid; });
    // Opening again does not stack offers: one dispatch pays and uses up both shows, and the close
    // after it finds nothing unpaid to report.
    RewardDispatcher::Open("x3MoreReward");  // a second show of the same offer
    EXPECT_TRUE(RewardDispatcher::Dispatch("x3MoreReward"));
    EXPECT_FALSE(RewardDispatcher::Dispatch("x3MoreReward"));
    RewardDispatcher::Closed();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(unpaid, 0);

    RewardDispatcher::Open("x3MoreReward", [&unpaid] { ++unpaid; });
    RewardDispatcher::Closed();
    EXPECT_EQ(unpaid, 1) << "closed before any reward";
    // A close reports the offer as unpaid but leaves it open, since the reward event may arrive
    // after the close. The dispatch below then uses it up.
    EXPECT_TRUE(RewardDispatcher::IsOpen("x3MoreReward"));
    EXPECT_TRUE(RewardDispatcher::Dispatch("x3MoreReward")) << "a late reward still pays";
    EXPECT_EQ(paid, 2);

    RewardDispatcher::Open("x3MoreReward", [&unpaid] { ++unpaid; });
    // A failed show, unlike a close, ends the offer. The Closed() after it must not report a
    // second time, so unpaid goes from 1 to 2 and not to 3, and a later reward pays nothing.
    RewardDispatcher::ShowFailed("x3MoreReward");
    RewardDispatcher::Closed();
    EXPECT_EQ(unpaid, 2);
    EXPECT_FALSE(RewardDispatcher::Dispatch("x3MoreReward"));
    EXPECT_EQ(paid, 2);
    RewardDispatcher::ResetForTests();
}

}  // namespace
}  // namespace lw
