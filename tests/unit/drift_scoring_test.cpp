// Drift scoring with a forced drifting flag at a fixed frame step: the multiplier table at its edges,
// accrual, the delayed bank and its bounded queue, obstacle hits, the display's rounding, the countdown,
// the final bank at time-out, pause, and the run's money.
#include <cmath>

#include "content/CarCatalogue.h"
#include "content/CarPrefab.h"
#include "engine/core/NumberFormat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "vehicle/CarController.h"

#include "drift_fixture.h"

namespace lw::testing {
namespace {

TEST(DriftMultiplier, RowsAtTheirEdgesWithTheDefaultThresholds) {
    struct Row {
        float t;
        float rate;
        std::string text;
    };
    const Row rows[] = {
        {0, 500, "x1"},       {0.99f, 500, "x1"},    {1, 1000, "x2"},      {1.49f, 1000, "x2"},
        {1.5f, 1250, "x2.5"}, {1.99f, 1250, "x2.5"}, {2, 1500, "x3"},      {2.99f, 1500, "x3"},
        {3, 1750, "x3.5"},    {3.99f, 1750, "x3.5"}, {4, 2000, "x4"},      {6.99f, 2000, "x4"},
        {7, 2250, "x4.5"},    {10, 2250, "x4.5"},    {10.01f, 2500, "x5"}, {60, 2500, "x5"},
    };
    for (const Row& r : rows) {
        DriftSystem::Multiplier m = DriftSystem::MultiplierFor(r.t, 1, 2, 4, 10);
        EXPECT_EQ(m.rate, r.rate) << "t = " << r.t;
        EXPECT_EQ(std::string(m.text), r.text) << "t = " << r.t;
    }
    // Other thresholds move the half-steps with them: 2 | 2.5 | 3 | 4.5 | 6 | 9 | 12.
    EXPECT_EQ(std::string(DriftSystem::MultiplierFor(2.5f, 2, 3, 6, 12).text), "x2.5");
    EXPECT_EQ(std::string(DriftSystem::MultiplierFor(12, 2, 3, 6, 12).text), "x4.5");
    EXPECT_EQ(std::string(DriftSystem::MultiplierFor(1.9f, 2, 3, 6, 12).text), "x1");
}

TEST(DriftMoney, RandomPartPlusATenthUpToTenThousand) {
    struct Case {
        float total;
        int random;
        int money;
    };
    const Case cases[] = {
        {0, 0, 0},         {0, 999, 999},      {30, 0, 3},           {1234, 0, 124},       {1234.5f, 7, 131},
        {99999, 0, 10000}, {100000, 0, 10000}, {100000, 512, 10512}, {100001, 512, 10512}, {5e6f, 999, 10999},
    };
    for (const Case& c : cases) EXPECT_EQ(DriftSystem::MoneyFor(c.total, c.random), c.money) << c.total;
}

TEST(DriftCountdown, MinutesAndSecondsRoundedUpWithinTheMinute) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {{128, "02:08"},    {120.0000034f, "02:00"}, {120, "02:00"},   {119.5f, "02:00"},
                          {119, "01:59"},    {60.5f, "01:01"},        {59.2f, "01:00"}, {59, "00:59"},
                          {4.999f, "00:05"}, {0.3f, "00:01"}};
    char buf[16];
    for (const Case& c : cases) {
        size_t n = DriftSystem::FormatTimeLeft(c.seconds, buf, sizeof buf);
        EXPECT_EQ(std::string(buf, n), c.text) << c.seconds;
    }
}

class DriftScoringTest : public DriftSceneTest {};

TEST_F(DriftScoringTest, SwitchedOnOnlyInADriftRunOfTheWaterfront) {
    Load();
    EXPECT_TRUE(car->gameObject().activeSelf());
    EXPECT_TRUE(car->enabled());
    EXPECT_EQ(run->carDrifter, car);
    EXPECT_EQ(car->timerText, run->timerText);
    EXPECT_EQ(car->time, 120);
    EXPECT_EQ(car->gameObject().transform.position().x, 3);
    EXPECT_EQ(VehicleSettings::Shared().behaviorPreset, BehaviorPreset::Drift);

    // The same car, shown in another scene, or in fun mode, keeps its scoring switched off.
    for (auto [scene, drift] : {std::pair{"elsewhere", 1}, std::pair{"waterfront", 0}}) {
        Prefs::SetInt("DriftModeSelected", drift);
        extraBuild = [this](Scene&) {};
        Load(scene);
        car->gameObject().SetActive(true);
        Frames(1);
        EXPECT_FALSE(car->enabled()) << scene << " " << drift;
        EXPECT_EQ(car->timerText, run->timerText);  // the references are taken either way
    }
}

TEST_F(DriftScoringTest, PointsGrowWithTheMultiplierAndItsTextFollows) {
    Load();
    car->drifting = true;
    Frames(1);
    EXPECT_EQ(car->driftingTime, 0);  // the first frame of a drift has no length yet
    EXPECT_TRUE(run->currentScoreDisplayer->activeSelf());
    Seconds(1.0f);
    Frames(1);  // the second frame of a drift is its start
    EXPECT_EQ(run->multiplierText->text, "x2");
    // Two seconds: one at 500/s, half a second at 1000/s and half at 1250/s, give or take a frame.
    Seconds(1.0f - 2 * kDriftFrame);
    EXPECT_NEAR(car->currentDriftPoint, 500 + 500 + 625, 25);
    EXPECT_EQ(car->totalDriftPoint, 0);
    // A long slide reaches x5 beyond ten seconds.
    Seconds(8.5f);
    EXPECT_EQ(run->multiplierText->text, "x5");
    // The log says when the rate changes, not every frame: one line per row passed.
    EXPECT_EQ(LogCount("Multiplier is: 500"), 1);
    EXPECT_EQ(LogCount("Multiplier is: 2250"), 1);
    EXPECT_EQ(LogCount("Multiplier is: 2500"), 1);
}

TEST_F(DriftScoringTest, ABreakBanksAfterTheWaitUnlessTheDriftResumes) {
    Load();
    // A drift longer than the wait: banked two seconds after it ends, all of it.
    car->drifting = true;
    Seconds(2.5f);
    car->drifting = false;
    Frames(1);
    const float first = car->currentDriftPoint;
    ASSERT_GT(first, 0);
    EXPECT_NEAR(SecondsUntil(3, [&] { return car->totalDriftPoint > 0; }), 2.0f - kDriftFrame, kDriftFrame);
    EXPECT_EQ(car->totalDriftPoint, first);
    EXPECT_EQ(car->currentDriftPoint, 0);
    Frames(1);
    EXPECT_FALSE(run->currentScoreDisplayer->activeSelf());
    EXPECT_EQ(run->totalDriftText->text, FormatGrouped(static_cast<long long>(std::ceil(first))));

    // A long drift, a short break and the drift resumed: nothing is banked at the break, the points carry
    // on, the multiplier starts again from x1; the whole is banked two seconds after the final stop.
    car->drifting = true;
    Seconds(2.5f);  // the idle frames' checks fall due while drifting and do nothing
    car->drifting = false;
    Frames(1);
    const float beforeBreak = car->currentDriftPoint;
    Seconds(1.5f);
    EXPECT_EQ(car->totalDriftPoint, first);
    car->drifting = true;
    Frames(2);
    EXPECT_EQ(run->multiplierText->text, "x1");
    Seconds(3);
    EXPECT_EQ(car->totalDriftPoint, first);
    EXPECT_GT(car->currentDriftPoint, beforeBreak);
    car->drifting = false;
    Frames(1);
    const float carried = car->currentDriftPoint;
    EXPECT_NEAR(SecondsUntil(3, [&] { return car->totalDriftPoint > first; }), 2.0f - kDriftFrame,
                kDriftFrame);
    EXPECT_EQ(car->totalDriftPoint, first + carried);

    // A drift shorter than the wait that follows frames without drifting is banked as soon as it ends:
    // the checks those frames asked for fall due in the first frame without drifting.
    Seconds(3);
    car->drifting = true;
    Seconds(1);
    const float total = car->totalDriftPoint;
    car->drifting = false;
    Frames(1);
    EXPECT_GT(car->totalDriftPoint, total);
    EXPECT_EQ(car->currentDriftPoint, 0);
}

TEST_F(DriftScoringTest, WaitingChecksStayBoundedAndStandStillWhilePaused) {
    Load();
    Seconds(5);
    // One check per frame of the last two seconds, no more.
    EXPECT_LE(car->pendingChecks(), 122u);
    EXPECT_GE(car->pendingChecks(), 118u);
    car->drifting = true;
    Seconds(2.5f);
    EXPECT_EQ(car->pendingChecks(), 0u);
    car->drifting = false;
    Frames(1);
    ui->Pause();
    Seconds(5);  // frames run, game time stands still: one waiting check stands for all of them
    EXPECT_LE(car->pendingChecks(), 2u);
    EXPECT_EQ(car->totalDriftPoint, 0);
    ui->Resume();
    EXPECT_NEAR(SecondsUntil(2.1f, [&] { return car->totalDriftPoint > 0; }), 2.0f - kDriftFrame,
                kDriftFrame);
}

TEST_F(DriftScoringTest, AnObstacleBanksAtOnceOtherTagsDoNothing) {
    Load();
    auto* hit = car->gameObject().GetComponent<Collision_Drift>();
    ASSERT_EQ(hit->driftSystem, car);
    GameObject* wall = engine().scene().CreateObject("wall");
    wall->tag = "Untagged";
    // Mid-slide: the points move to the total, the slide goes on at the multiplier it had reached.
    car->drifting = true;
    Seconds(2.5f);
    hit->OnCollisionEnter(*wall);
    EXPECT_EQ(car->totalDriftPoint, 0);
    float points = car->currentDriftPoint;
    wall->tag = "Obstacle";
    hit->OnCollisionEnter(*wall);
    EXPECT_EQ(car->totalDriftPoint, points);
    EXPECT_EQ(car->currentDriftPoint, 0);
    Frames(1);
    EXPECT_EQ(run->multiplierText->text, "x3");
    EXPECT_NEAR(car->currentDriftPoint, 1500 * kDriftFrame, 1e-3f);

    // A pending drift (the car has stopped sliding): banked at once, the panel goes in the same frame.
    car->drifting = false;
    Frames(1);
    ASSERT_TRUE(run->currentScoreDisplayer->activeSelf());
    const float total = car->totalDriftPoint + car->currentDriftPoint;
    wall->tag = "CityObjectRoad";
    hit->OnCollisionEnter(*wall);
    EXPECT_LT(car->totalDriftPoint, total);
    wall->tag = "Obstacle";
    hit->OnCollisionEnter(*wall);
    EXPECT_EQ(car->totalDriftPoint, total);
    Frames(1);
    EXPECT_FALSE(run->currentScoreDisplayer->activeSelf());
}

// The same through the physics: a real car with the scoring and the collision banking, driven into a wall.
TEST_F(DriftScoringTest, DrivingIntoAnObstacleBanksTheRunningPoints) {
    PhysicsWorld physics(engine());
    std::string error;
    std::vector<CarSpec> cars = LoadCarCatalogue(CarCataloguePath(LW_CONTENT_DIR), &error);
    ASSERT_FALSE(cars.empty()) << error;
    DriftSystem* scoring = nullptr;
    CarController* driven = nullptr;
    GameObject* wall = nullptr;
    extraBuild = [&](Scene& s) {
        GameObject* ground = s.CreateObject("ground");
        ground->transform.localPosition = {0, -0.5f, 0};
        ground->AddComponent<BoxCollider>()->size = {200, 1, 200};
        wall = s.CreateObject("wall");
        wall->tag = "CityObjectWall";
        wall->transform.localPosition = {0, 1, 12};
        wall->AddComponent<BoxCollider>()->size = {8, 2, 1};
        CarPrefab prefab = BuildCar(s, cars.front());
        scoring = prefab.root->AddComponent<DriftSystem>();
        prefab.root->AddComponent<Collision_Drift>();
        driven = prefab.controller;
        driven->controlledByPlayer = false;
        run->driftWaitTime = 60;  // no delayed bank falls due in this test
    };
    Load();
    ASSERT_TRUE(scoring->enabled());
    for (const char* tag : {"CityObjectWall", "Obstacle"}) {
        SCOPED_TRACE(tag);
        wall->tag = tag;
        driven->gameObject().transform.SetPosition({0, 0, 0});
        driven->input = DriveInput{};
        Frames(30);
        scoring->currentDriftPoint = 750;  // a slide's points waiting to be banked
        scoring->totalDriftPoint = 0;
        driven->input.gas = 0.6f;
        float hit = SecondsUntil(5, [&] { return driven->transform().position().z > 9.5f; });
        ASSERT_GT(hit, 0);
        Seconds(1);  // against the wall
        // (The car may slide a little as it hits, which scores a few points more.)
        if (std::string(tag) == "Obstacle") {
            EXPECT_GE(scoring->totalDriftPoint, 750);
            EXPECT_LT(scoring->currentDriftPoint, 100);
        } else {
            EXPECT_EQ(scoring->totalDriftPoint, 0);
            EXPECT_GE(scoring->currentDriftPoint, 750);
        }
    }
}

TEST_F(DriftScoringTest, DisplayRoundsUpTheFinalScoreTruncates) {
    runTime = 2;  // the run ends 10 s after the load
    Load();
    run->timerStarted = true;
    car->totalDriftPoint = 1234.5f;
    car->currentDriftPoint = 0.2f;
    Frames(1);
    EXPECT_EQ(run->totalDriftText->text, "1,235");
    EXPECT_EQ(car->currentPointText->text, "01");
    car->currentDriftPoint = 0;
    Seconds(10);
    ASSERT_TRUE(run->isGameOver);
    EXPECT_EQ(ui->finalScore, 1234);
}

TEST_F(DriftScoringTest, TimeOutBanksTheRunningDriftOnceAndHandsOnTheResults) {
    runTime = 2;
    Load();
    run->timerStarted = true;
    Frames(1);
    EXPECT_EQ(run->timerText->text, "00:10");
    EXPECT_NE(run->timerText->color.g, 0);
    Seconds(4.9f);
    EXPECT_EQ(run->timerText->text, "00:06");
    EXPECT_NE(run->timerText->color.g, 0);
    Frames(10);
    EXPECT_EQ(run->timerText->text, "00:05");
    EXPECT_EQ(run->timerText->color.g, 0);  // red below five seconds
    car->drifting = true;
    float end = SecondsUntil(6, [&] { return run->isGameOver; });
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 10.0f, kDriftFrame * 1.5f) << end;
    EXPECT_EQ(run->timerText->text, "00:00");
    EXPECT_TRUE(run->stopTimer);
    EXPECT_TRUE(car->pointCalculated);
    EXPECT_EQ(car->currentDriftPoint, 0);
    const float total = car->totalDriftPoint;
    EXPECT_GT(total, 0);
    EXPECT_EQ(ui->finalScore, static_cast<int>(total));
    const int randomPart = ui->finalMoney - static_cast<int>(std::ceil(total / 10.0));
    EXPECT_GE(randomPart, 0);
    EXPECT_LT(randomPart, 1000);
    EXPECT_EQ(LogCount("GAME OVER"), 1);
    EXPECT_TRUE(ui->resultsOpen());

    // Still sliding after the end: nothing more accrues, nothing more is banked, no second end.
    Seconds(3);
    EXPECT_EQ(car->currentDriftPoint, 0);
    EXPECT_EQ(car->totalDriftPoint, total);
    EXPECT_EQ(LogCount("GAME OVER"), 1);
    EXPECT_EQ(run->timerText->text, "00:00");
    EXPECT_EQ(run->timerText->color.g, 0);
}

TEST_F(DriftScoringTest, ARunWithoutADriftScoresNothingAndPaysOnlyTheRandomPart) {
    runTime = 1;
    Load();
    run->timerStarted = true;
    Seconds(9.5f);
    ASSERT_TRUE(run->isGameOver);
    EXPECT_EQ(run->totalDriftText->text, "00");
    EXPECT_EQ(ui->finalScore, 0);
    EXPECT_GE(ui->finalMoney, 0);
    EXPECT_LE(ui->finalMoney, 999);
}

TEST_F(DriftScoringTest, PauseFreezesTheCountdownAndTheScore) {
    Load();
    run->timerStarted = true;
    car->drifting = true;
    Seconds(1);
    ui->Pause();
    EXPECT_EQ(Time::timeScale(), 0);
    const std::string shown = run->timerText->text;
    const float points = car->currentDriftPoint;
    Seconds(3);
    EXPECT_EQ(run->timerText->text, shown);
    EXPECT_EQ(car->currentDriftPoint, points);
    ui->Resume();
    Seconds(1.5f);
    EXPECT_GT(car->currentDriftPoint, points);
    EXPECT_EQ(run->timerText->text, "02:06");  // 2.5 s of scene time, the pause not counted
}

}  // namespace
}  // namespace lw::testing
