// The autopilot's parts away from the game: cutting a planned path into runs, following it with a car that
// steers with a lag, and the driver taking such a car from the spawn into every area of a small level.
// (The real car under the real physics is the content test: tests/autopilot_levels.cmake.)

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/LevelFormat.h"
#include "tools/autopilot/AutopilotCourse.h"
#include "tools/autopilot/AutopilotDriver.h"
#include "tools/autopilot/LevelPlanning.h"
#include "tools/autopilot/PathFollower.h"

namespace lw {
namespace {

using planner::kPi;
using planner::Pose;

// A kinematic car: rear-axle pose, a steering wheel that turns at a limited rate, an automatic that creeps
// in gear, gas that pulls and brakes that stop it.
struct LaggyCar {
    Pose rear;
    double speed = 0;  // signed, m/s
    double steer = 0;  // -1 (left) .. 1 (right), after the rate limit
    double wheelbase = 2.6, lock = 36 * kPi / 180, rate = 4;

    void Step(const AutopilotControls& c, double dt) {
        steer += std::clamp(c.steer - steer, -rate * dt, rate * dt);
        int dir = c.gear >= 0.55f ? 1 : c.gear <= 0.45f ? -1 : 0;
        double drive = dir == 0 ? 0.0 : dir * (std::max(0.0, 1.8 - dir * speed) * 1.5 + c.gas * 3.0);
        double v = speed + drive * dt, stop = (c.brake * 8.0 + 0.3) * dt;
        speed = std::fabs(v) <= stop ? 0.0 : v - (v > 0 ? stop : -stop);
        double delta = -steer * lock;  // positive: to the left
        rear.a = planner::WrapAngle(rear.a + speed * std::tan(delta) / wheelbase * dt);
        rear.x += speed * std::cos(rear.a) * dt;
        rear.y += speed * std::sin(rear.a) * dt;
    }
};

std::vector<Pose> Line(Pose from, double length, int dir) {
    std::vector<Pose> poses;
    for (int i = 0; i <= 20; ++i) {
        double s = dir * length * i / 20;
        poses.push_back({from.x + s * std::cos(from.a), from.y + s * std::sin(from.a), from.a});
    }
    return poses;
}

TEST(AutopilotPath, CutsIntoRunsOfOneDirectionWithAStopAtEachEnd) {
    std::vector<Pose> poses = Line({0, 0, 0}, 3.0, 1);
    std::vector<Pose> back = Line(poses.back(), 2.0, -1);
    poses.insert(poses.end(), back.begin() + 1, back.end());
    poses.push_back(poses.back());  // a repeated pose is no run of its own
    std::vector<autopilot::PathRun> runs = autopilot::SplitPath(poses, 1 / 4.0);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].dir, 1);
    EXPECT_EQ(runs[1].dir, -1);
    EXPECT_NEAR(runs[0].length(), 3.0, 1e-9);
    EXPECT_NEAR(runs[1].length(), 2.0, 1e-9);
    for (const autopilot::PathRun& r : runs) {
        EXPECT_EQ(r.points.back().speed, 0.0);
        EXPECT_GT(r.points[r.points.size() / 2].speed, 0.5);
        for (size_t i = 1; i < r.points.size(); ++i) EXPECT_LE(r.points[i].s - r.points[i - 1].s, 0.1 + 1e-9);
    }
    // A run shorter than the smallest worth driving is left out.
    EXPECT_TRUE(autopilot::SplitPath(Line({0, 0, 0}, 0.01, -1), 0.25).empty());
}

// Plans a turn into a bay that needs reversing, then follows it with the laggy car.
TEST(AutopilotPath, TheFollowerEndsEachRunWhereThePlanEndsIt) {
    planner::ObstacleWorld world(-15, -15, 15, 15);
    world.Add(planner::MakeBox(0, 6.0, 0, 30, 0.4));  // a wall across the far end
    planner::CarModel model{4.2, 1.7, 2.6, 30.0};
    planner::HybridAStar search(world, model, -15, -15, 15, 15);
    planner::ParkGoal goal{planner::MakeBox(5, 2, kPi / 2, 5.8, 2.6)};
    planner::PlanResult plan = search.Plan({-8, -4, 0}, goal);
    ASSERT_TRUE(plan.found);

    LaggyCar car;
    car.rear = {-8, -4, 0};
    autopilot::PathFollower follower(autopilot::SplitPath(plan.poses, 1 / model.MinRadius()), car.wheelbase,
                                     car.lock);
    const double dt = 1.0 / 60;
    double worst = 0;
    for (int step = 0; step < 60 * 120 && !follower.done(); ++step) {
        autopilot::FollowCommand cmd = follower.Step(car.rear, car.speed);
        AutopilotControls c;
        c.gear = cmd.dir > 0 ? 1.0f : 0.0f;
        c.steer = static_cast<float>(-cmd.steerAngle / car.lock);
        if (cmd.stop) {
            c.brake = 1;
            if (std::fabs(car.speed) < 0.02) {
                car.speed = 0;
                follower.NextRun();
            }
        } else {
            double error = cmd.targetSpeed - cmd.dir * car.speed;
            c.brake = error < -0.2 ? 0.3f : 0.0f;
            c.gas = error > 0 ? static_cast<float>(std::min(0.6, 0.3 * error)) : 0.0f;
        }
        car.Step(c, dt);
        if (!follower.done() && !follower.atRunEnd()) worst = std::max(worst, follower.crossTrack());
    }
    ASSERT_TRUE(follower.done()) << "stuck on run " << follower.run() << " of " << follower.runCount();
    EXPECT_LT(worst, 0.25);
    EXPECT_NEAR(car.rear.x, plan.end.x, 0.15);
    EXPECT_NEAR(car.rear.y, plan.end.y, 0.15);
    EXPECT_NEAR(planner::WrapAngle(car.rear.a - plan.end.a), 0.0, 5 * kPi / 180);
}

constexpr const char* kTwoBays =
    "ground 40 30\n"
    "spawn -14 -6 90\n"
    "area 6 8 0 6.0 3.0\n"
    "area -6 8 180 6.0 3.0\n"
    "wall 0 14.75 90 40 0.5\n"
    "wall 0 -14.75 90 40 0.5\n"
    "wall 19.75 0 0 30 0.5\n"
    "wall -19.75 0 0 30 0.5\n"
    "car 2.2 8 0\n"
    "car 9.8 8 0\n"
    "wall 0 11.6 90 30 0.3\n";

// The driver from the spawn into both bays in turn, the area offered as the game would: the next one after
// the car has stood parked for a second and a half.
TEST(AutopilotDriver, ParksALaggyCarInEveryAreaInTurn) {
    std::vector<std::string> errors;
    LevelData level = ParseLevel(kTwoBays, "two-bays.lvl", errors);
    ASSERT_TRUE(errors.empty());
    AutopilotCar spec{4.3, 1.78, 2.7, 36 * kPi / 180, 4};
    AutopilotDriver driver(level, false, spec);
    LaggyCar car;
    car.wheelbase = spec.wheelbase;
    double a = planner::YawToAngle(level.spawn.yaw);
    car.rear = {level.spawn.x - 1.35 * std::cos(a), level.spawn.z - 1.35 * std::sin(a), a};
    std::unique_ptr<planner::ObstacleWorld> world = planner::BuildWorld(level);

    const double dt = 1.0 / 60;
    int area = 0;
    double parkedSince = -1;
    for (int step = 0; step < 60 * 200 && area < 2; ++step) {
        double t = step * dt;
        AutopilotControls c = driver.Step(t, area, car.rear, car.speed);
        ASSERT_FALSE(driver.failed()) << driver.failure();
        car.Step(c, dt);
        planner::Box body =
            planner::MakeBox(car.rear.x + 1.35 * std::cos(car.rear.a),
                             car.rear.y + 1.35 * std::sin(car.rear.a), car.rear.a, spec.length, spec.width);
        ASSERT_FALSE(world->Collides(body)) << "hit something at " << car.rear.x << " " << car.rear.y;
        bool inside = planner::Contains(planner::AreaBox(level.areas[static_cast<size_t>(area)]), body);
        bool standing = inside && std::fabs(car.speed) < 0.05 && std::fabs(c.gear - 0.5f) <= 0.05f;
        if (!standing) {
            parkedSince = -1;
        } else if (parkedSince < 0) {
            parkedSince = t;
        } else if (t - parkedSince > 1.5) {
            ++area;
            parkedSince = -1;
        }
    }
    EXPECT_EQ(area, 2) << "parked " << area << " of 2";
    EXPECT_GT(driver.planned(), 10.0);
}

TEST(AutopilotDriver, GivesUpWithAReasonWhenTheAreaCannotBeReached) {
    std::vector<std::string> errors;
    // The only area is walled in on every side.
    LevelData level = ParseLevel(
        "ground 24 12\nspawn -8 0 90\narea 8 0 0 6 3\n"
        "wall 8 3.4 90 4 0.3\nwall 8 -3.4 90 4 0.3\nwall 5.9 0 0 7 0.3\nwall 10.1 0 0 7 0.3\n",
        "walled.lvl", errors);
    ASSERT_TRUE(errors.empty());
    AutopilotDriver driver(level, false, AutopilotCar{}, 3000);
    AutopilotControls c = driver.Step(0, 0, {-9.35, 0, 0}, 0);
    EXPECT_TRUE(driver.failed());
    EXPECT_NE(driver.failure().find("no way into the area"), std::string::npos) << driver.failure();
    EXPECT_EQ(c.brake, 1.0f);
    EXPECT_EQ(c.gas, 0.0f);
}

TEST(AutopilotTarget, ReadsTheLevelNames) {
    struct Case {
        const char* text;
        bool ok;
        bool fun;
        int level;
    };
    const Case cases[] = {
        {"parking-1", true, false, 1},  {"parking-60", true, false, 60}, {"fun-42", true, true, 42},
        {"fun-7", true, true, 7},       {"parking-61", false, false, 0}, {"fun-43", false, false, 0},
        {"parking-0", false, false, 0}, {"parking-", false, false, 0},   {"fun-1x", false, false, 0},
        {"Parking-3", false, false, 0}, {"parking--3", false, false, 0}, {"7", false, false, 0},
    };
    for (const Case& c : cases) {
        AutopilotTarget t;
        EXPECT_EQ(AutopilotTarget::Parse(c.text, t), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(t.fun, c.fun) << c.text;
        EXPECT_EQ(t.level, c.level) << c.text;
        EXPECT_EQ(t.Name(), c.text);
    }
}

}  // namespace
}  // namespace lw
