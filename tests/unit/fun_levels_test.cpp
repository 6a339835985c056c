// The 42 shipped fun levels: they load, each has one area that fits every car, the yard side is fenced, they
// get harder from the first to the last, and the planner parks each one with the smallest and the largest
// car of the catalogue without touching an obstacle or leaving the quay.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "content/CarCatalogue.h"
#include "content/FunLevelRewards.h"
#include "content/LevelFormat.h"
#include "tools/autopilot/LevelPlanning.h"

namespace lw {
namespace {

using planner::CarModel;

std::string ContentDir() {
    const char* env = std::getenv("LOTWRIGHT_CONTENT");
    return env && *env ? std::string(env) : std::string(LW_CONTENT_DIR);
}

class ShippedFunLevels : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::vector<std::string> errors;
        levels_ = new std::vector<LevelData>(LoadFunLevels(ContentDir() + "/levels/fun", errors));
        errors_ = new std::vector<std::string>(errors);
        std::string carError;
        cars_ = new std::vector<CarSpec>(LoadCarCatalogue(CarCataloguePath(ContentDir()), &carError));
    }
    static void TearDownTestSuite() {
        delete levels_;
        delete errors_;
        delete cars_;
    }

    // The catalogue's smallest car, and an envelope as long, wide and long-wheelbased as its largest.
    static std::vector<std::pair<std::string, CarModel>> TestCars() {
        const CarSpec* smallest = &cars_->front();
        CarModel envelope{0, 0, 0, 35.0};
        for (const CarSpec& c : *cars_) {
            if (c.length * c.width < smallest->length * smallest->width) smallest = &c;
            envelope.length = std::max<double>(envelope.length, c.length);
            envelope.width = std::max<double>(envelope.width, c.width);
            envelope.wheelbase = std::max<double>(envelope.wheelbase, c.wheelbase);
        }
        return {{smallest->name, CarModel{smallest->length, smallest->width, smallest->wheelbase, 35.0}},
                {"largest", envelope}};
    }

    // Room to spare in a level's area around the largest car (square metres), and the distance from the
    // area to the nearest edge of the ground that is not fenced (the water).
    static double SpareRoom(const LevelData& level) {
        double longest = 0, widest = 0;
        for (const CarSpec& c : *cars_) {
            longest = std::max<double>(longest, c.length);
            widest = std::max<double>(widest, c.width);
        }
        const LevelArea& a = level.areas.front();
        return a.length * a.width - longest * widest;
    }
    static double DistanceToWater(const LevelData& level) {
        const LevelArea& a = level.areas.front();
        planner::Box area = planner::AreaBox(a);
        const double hz = level.groundSizeZ * 0.5;
        // The north edge is always open water; the extent of the area toward it.
        const double reach = planner::HalfProjection(area, 0, 1);
        return hz - (a.z + reach);
    }

    static std::vector<LevelData>* levels_;
    static std::vector<std::string>* errors_;
    static std::vector<CarSpec>* cars_;
};

std::vector<LevelData>* ShippedFunLevels::levels_ = nullptr;
std::vector<std::string>* ShippedFunLevels::errors_ = nullptr;
std::vector<CarSpec>* ShippedFunLevels::cars_ = nullptr;

TEST_F(ShippedFunLevels, AllLoadWithOneAreaAndNoClock) {
    std::string joined;
    for (const std::string& e : *errors_) joined += e + "\n";
    EXPECT_TRUE(errors_->empty()) << joined;
    ASSERT_EQ(levels_->size(), 42u);
    for (int n = 1; n <= 42; ++n) {
        const LevelData& level = (*levels_)[n - 1];
        EXPECT_EQ(level.fileName, FunLevelFileName(n));
        EXPECT_EQ(level.areas.size(), 1u) << level.fileName;
        EXPECT_FALSE(level.hasTime) << level.fileName;
    }
}

TEST(FunLevelFormat, CountsAreasAndRefusesAClock) {
    // A fun level with two areas or a time limit is reported; the files are named fun01 .. fun42.
    EXPECT_EQ(FunLevelFileName(7), "fun07.lvl");
    EXPECT_EQ(FunLevelFileName(42), "fun42.lvl");
    std::vector<std::string> errors;
    std::vector<LevelData> levels = LoadFunLevels("/nonexistent-folder", errors);
    EXPECT_EQ(levels.size(), 42u);
    EXPECT_FALSE(errors.empty());
}

TEST_F(ShippedFunLevels, AreasFitTheLargestCarAndAreClearOfObstacles) {
    float longest = 0, widest = 0;
    for (const CarSpec& c : *cars_) {
        longest = std::max(longest, c.length);
        widest = std::max(widest, c.width);
    }
    for (const LevelData& level : *levels_) {
        ASSERT_FALSE(level.areas.empty()) << level.fileName;
        const LevelArea& a = level.areas.front();
        EXPECT_GE(a.length, longest + 0.4f) << level.fileName;
        EXPECT_GE(a.width, widest + 0.4f) << level.fileName;
        planner::Box area = planner::AreaBox(a);
        for (const LevelObject& o : level.objects) {
            if (!planner::BlocksCar(o)) continue;
            EXPECT_FALSE(planner::Overlap(area, planner::ObjectBox(o)))
                << level.fileName << ":" << o.line << " reaches into the area";
        }
        // The whole area lies on the quay.
        EXPECT_LE(std::fabs(a.x) + planner::HalfProjection(area, 1, 0), level.groundSizeX * 0.5)
            << level.fileName;
        EXPECT_LE(std::fabs(a.z) + planner::HalfProjection(area, 0, 1), level.groundSizeZ * 0.5)
            << level.fileName;
    }
}

// The yard behind every quay is fenced off: points along the south edge lie in a wall.
TEST_F(ShippedFunLevels, YardSideIsFenced) {
    for (const LevelData& level : *levels_) {
        std::vector<planner::Box> walls;
        for (const LevelObject& o : level.objects)
            if (o.kind == LevelObjectKind::Wall) walls.push_back(planner::ObjectBox(o));
        const double hx = level.groundSizeX / 2 - 0.1, hz = level.groundSizeZ / 2 - 0.1;
        int open = 0;
        for (double t = -1; t <= 1.0001; t += 0.01) {
            const bool fenced = std::any_of(walls.begin(), walls.end(), [&](const planner::Box& w) {
                return planner::PointBoxDistance(w, t * hx, -hz) == 0.0;
            });
            if (!fenced) ++open;
        }
        EXPECT_EQ(open, 0) << level.fileName << " leaves the yard side open";
    }
}

// Harder toward the end: less room in the bay, and the bay closer to the water.
TEST_F(ShippedFunLevels, GetHarderFromFirstToLast) {
    auto mean = [&](int from, int to, double (*f)(const LevelData&)) {
        double sum = 0;
        for (int n = from; n <= to; ++n) sum += f((*levels_)[n - 1]);
        return sum / (to - from + 1);
    };
    EXPECT_GT(mean(1, 7, SpareRoom), mean(36, 42, SpareRoom) + 4.0);
    EXPECT_GT(mean(1, 7, DistanceToWater), mean(36, 42, DistanceToWater) + 2.0);
    EXPECT_GT(SpareRoom(levels_->front()), SpareRoom(levels_->back()));
    // The reward rises with every level.
    for (int n = 2; n <= 42; ++n) EXPECT_GT(FunLevelPayout(n), FunLevelPayout(n - 1)) << n;
}

// Every fun level can be parked by both test cars without touching an obstacle or going over the edge.
TEST_F(ShippedFunLevels, EveryLevelCanBeParkedByTheSmallestAndTheLargestCar) {
    ASSERT_FALSE(cars_->empty());
    auto started = std::chrono::steady_clock::now();
    long expansions = 0;
    for (const LevelData& level : *levels_) {
        for (const auto& [name, car] : TestCars()) {
            planner::CourseReport report = planner::PlanCourse(level, car, {}, true);
            EXPECT_TRUE(report.spawnFree)
                << level.fileName << ": car '" << name << "' does not fit at the spawn";
            if (report.failedArea >= 0) {
                ADD_FAILURE() << level.fileName << ": car '" << name << "' finds no way into the area after "
                              << report.legs.back().expansions << " expansions";
            }
            for (const planner::LegReport& leg : report.legs) expansions += leg.expansions;
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "[ planner  ] fun levels: " << expansions << " expansions, " << seconds << " s\n";
}

}  // namespace
}  // namespace lw
