// The level file format, the 60 shipped levels, and a planner check that each level can really be parked
// by the smallest and the largest car of the catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "content/CarCatalogue.h"
#include "content/LevelFormat.h"
#include "tools/autopilot/LevelPlanning.h"

namespace lw {
namespace {

using planner::CarModel;

// Lets a designer point the checks at a work-in-progress folder (LOTWRIGHT_CONTENT=/path/to/content).
std::string ContentDir() {
    const char* env = std::getenv("LOTWRIGHT_CONTENT");
    // An unset variable and one set to an empty string both fall back to the built-in folder. The
    // null test has to come first, since neither `*env` nor std::string accepts a null pointer.
    return env && *env ? std::string(env) : std::string(LW_CONTENT_DIR);
}

// Matches any part of a message, so a test can leave out what it doesn't care about: "level99.lvl:
// cannot be read" is found even with the folder in front of it.
bool HasError(const std::vector<std::string>& errors, const std::string& text) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(text) != std::string::npos; });
}

std::string Joined(const std::vector<std::string>& errors) {
    std::string s;
    for (const std::string& e : errors) s += e + "\n";
    return s;
}

constexpr const char* kSmallLevel =
    "# a tiny level\n"
    "ground 30 20\n"
    "spawn -10 0 90\n"
    "area 8 0 90 6.5 3.2   # the only area\n"
    "wall 0 9.75 90 30 0.5 1.5\n"
    "wall 0 -9.75 90 30 0.5\n"
    "car 2 4 0 red\n"
    "car 2 -4 180\n"
    "cone 0 0\n"
    "kerb 4 -6 90 10 0.6\n"
    "line 8 1.7 90 6.5\n"
    "line 8 -1.7 90 6.5 0.2\n"
    "prop bench 0 8 90\n"
    "gate -4 0 90 5\n";

TEST(LevelFormat, ParsesEveryKindWithItsTag) {
    std::vector<std::string> errors;
    LevelData level = ParseLevel(kSmallLevel, "small.lvl", errors);
    ASSERT_TRUE(errors.empty()) << Joined(errors);
    EXPECT_EQ(level.groundSizeX, 30.0f);
    EXPECT_EQ(level.groundSizeZ, 20.0f);
    EXPECT_TRUE(level.hasSpawn);
    EXPECT_FALSE(level.hasTime);
    EXPECT_EQ(level.spawn.x, -10.0f);
    EXPECT_EQ(level.spawn.yaw, 90.0f);
    ASSERT_EQ(level.areas.size(), 1u);
    EXPECT_EQ(level.areas[0].line, 4);
    EXPECT_EQ(level.areas[0].length, 6.5f);
    EXPECT_EQ(level.areas[0].width, 3.2f);

    struct Expected {
        LevelObjectKind kind;
        std::string tag;
        float length, width, height;
    };
    // One entry per object line of kSmallLevel, in file order; ground, spawn and area are stored
    // elsewhere. Lines that leave out an optional last number must come back with the default: the
    // second wall has no height and gets kDefaultWallHeight, the first line has no width and gets
    // kDefaultLineWidth.
    const std::vector<Expected> expected = {
        {LevelObjectKind::Wall, "", 30, 0.5f, 1.5f},
        {LevelObjectKind::Wall, "", 30, 0.5f, kDefaultWallHeight},
        {LevelObjectKind::ParkedCar, "", kParkedCarLength, kParkedCarWidth, kParkedCarHeight},
        {LevelObjectKind::ParkedCar, "", kParkedCarLength, kParkedCarWidth, kParkedCarHeight},
        {LevelObjectKind::Cone, "", kConeSize, kConeSize, kConeHeight},
        {LevelObjectKind::Kerb, "CityObjectKerb", 10, 0.6f, kDefaultKerbHeight},
        {LevelObjectKind::Line, "CityObjectLine", 6.5f, kDefaultLineWidth, 0.01f},
        {LevelObjectKind::Line, "CityObjectLine", 6.5f, 0.2f, 0.01f},
        {LevelObjectKind::Prop, "CityObjectProp", 0.5f, 1.6f, 0.8f},
        {LevelObjectKind::Gate, "CityObjectGate", 0.15f, 5, kGateHeight},
    };
    // Stops the test on a mismatch, because the loop and the fixed indices after it would
    // otherwise read past the end.
    ASSERT_EQ(level.objects.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const LevelObject& o = level.objects[i];
        SCOPED_TRACE("object " + std::to_string(i));
        EXPECT_EQ(o.kind, expected[i].kind);
        EXPECT_EQ(o.tag, expected[i].tag);
        EXPECT_FLOAT_EQ(o.length, expected[i].length);
        EXPECT_FLOAT_EQ(o.width, expected[i].width);
        EXPECT_FLOAT_EQ(o.height, expected[i].height);
        EXPECT_EQ(IsCityObjectTag(o.tag), !expected[i].tag.empty());
    }
    EXPECT_EQ(level.objects[2].style, "red");
    // Only compares red with blue, so the exact shade can be tuned without touching the test.
    EXPECT_GT(level.objects[2].color[0], level.objects[2].color[2]);
    // A car line without a colour is silver.
    EXPECT_EQ(level.objects[3].style, "silver");
    EXPECT_EQ(level.objects[8].style, "bench");
}

TEST(LevelFormat, GatePostsStandBesideTheOpening) {
    std::vector<std::string> errors;
    LevelData level = ParseLevel(kSmallLevel, "small.lvl", errors);
    // Works only while the gate is the last object line of kSmallLevel.
    const LevelObject& gate = level.objects.back();
    ASSERT_EQ(gate.kind, LevelObjectKind::Gate);
    // Yaw 90: the car drives through along x, the opening spans z from -2.5 to 2.5.
    std::array<LevelObject, 2> posts = GatePosts(gate);
    EXPECT_NEAR(posts[0].x, -4.0f, 1e-4f);
    EXPECT_NEAR(posts[1].x, -4.0f, 1e-4f);
    // A post's centre is half the opening plus half its own thickness from the gate's middle: 5 /
    // 2 + kGatePostSize / 2. The absolute value leaves open which post comes first; the next check
    // puts the other one on the opposite side.
    EXPECT_NEAR(std::fabs(posts[0].z), 2.5f + kGatePostSize / 2, 1e-4f);
    EXPECT_NEAR(posts[0].z, -posts[1].z, 1e-4f);
    // The posts carry no tag, unlike the gate they belong to, whose tag is CityObjectGate.
    EXPECT_TRUE(posts[0].tag.empty());
}

// Each case adds one bad line to a level that is otherwise complete, so the message is known
// exactly. The limits follow from the 60 x 60 ground, which reaches 30 m from the middle: a cone
// at z -31 is just outside. 1e40 is a well-formed number but too large for a float, and is refused
// like a word.
TEST(LevelFormat, ReportsFileLineAndProblem) {
    struct Case {
        std::string line;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"are 1 2 3 4 5", "level07.lvl:4: unknown word 'are'"},
        {"area 1 2 3 4", "level07.lvl:4: 'area' expected 5 numbers, got 4"},
        {"area 1 2 3 4 5 6", "level07.lvl:4: 'area' expected 5 numbers, got 6"},
        {"area 1 2 x 4 5", "level07.lvl:4: 'x' is not a number"},
        {"area 1 2 3 0 5", "level07.lvl:4: length must be above 0"},
        {"wall 1 2 3 4", "level07.lvl:4: 'wall' expected 5 to 6 numbers, got 4"},
        {"wall 1 2 3 4 5 -1", "level07.lvl:4: height must be above 0"},
        {"car 1 2 3 purple", "level07.lvl:4: unknown colour 'purple'"},
        {"prop sofa 1 2 3", "level07.lvl:4: unknown prop 'sofa'"},
        {"cone 1", "level07.lvl:4: 'cone' expected 2 numbers, got 1"},
        {"time 12.5", "level07.lvl:4: time must be a whole number of seconds"},
        {"time 0", "level07.lvl:4: time must be a whole number of seconds"},
        {"spawn 1 2 3", "level07.lvl:4: second 'spawn' (first on line 2)"},
        {"ground 10 0", "level07.lvl:4: ground size must be above 0"},
        {"cone 1e40 0", "level07.lvl:4: '1e40' is not a number"},
        {"cone nan 0", "level07.lvl:4: 'nan' is not a number"},
        {"area 100 0 0 6 3", "level07.lvl:4: area lies outside the ground"},
        {"cone 0 -31", "level07.lvl:4: object lies outside the ground"},
    };
    for (const Case& c : cases) {
        std::string text = "ground 60 60\nspawn 0 0 0\narea 5 5 0 6.5 3.2\n" + c.line + "\n";
        std::vector<std::string> errors;
        ParseLevel(text, "level07.lvl", errors);
        EXPECT_TRUE(HasError(errors, c.message)) << c.line << " gave:\n" << Joined(errors);
        // One mistake must give one message. HasError alone would still pass if the bad line also
        // set off follow-on errors.
        EXPECT_EQ(errors.size(), 1u) << c.line << " gave:\n" << Joined(errors);
    }
}

TEST(LevelFormat, ReportsMissingPieces) {
    std::vector<std::string> errors;
    // Comments and blank lines are no error in themselves, and all three missing pieces are
    // reported in one go instead of stopping at the first.
    ParseLevel("# nothing but a comment\n\n   \n", "level03.lvl", errors);
    EXPECT_TRUE(HasError(errors, "level03.lvl: missing ground")) << Joined(errors);
    EXPECT_TRUE(HasError(errors, "level03.lvl: missing spawn")) << Joined(errors);
    EXPECT_TRUE(HasError(errors, "level03.lvl: no areas")) << Joined(errors);

    // Emptied so that the next check can't be met by messages from the parse above.
    errors.clear();
    // A file that can't be opened is reported through the same error list, and the caller still
    // gets a level, just one without areas.
    LevelData missing = LoadLevelFile("/nonexistent/level99.lvl", errors);
    EXPECT_TRUE(HasError(errors, "level99.lvl: cannot be read")) << Joined(errors);
    EXPECT_TRUE(missing.areas.empty());
}

// The carriage return must not stick to the last number of a line, and a tab separates words as
// well as a space does.
TEST(LevelFormat, AcceptsWindowsLineEndsAndTabs) {
    std::vector<std::string> errors;
    LevelData level =
        ParseLevel("ground\t40 40\r\nspawn 0 0 0\r\narea\t5 5 0 6.5 3.2\r\n", "crlf.lvl", errors);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    EXPECT_EQ(level.areas.size(), 1u);
}

// Checks both edges of the timed group, which runs from 21 to 40 inclusive. The tag test looks for
// "CityObject" anywhere in the tag, which is why "OldCityObjectKerb" passes, and it minds the case
// of letters.
TEST(LevelFormat, FileNamesAndGroups) {
    EXPECT_EQ(LevelFileName(7), "level07.lvl");
    EXPECT_EQ(LevelFileName(60), "level60.lvl");
    EXPECT_FALSE(IsTimedLevel(20));
    EXPECT_TRUE(IsTimedLevel(21));
    EXPECT_TRUE(IsTimedLevel(40));
    EXPECT_FALSE(IsTimedLevel(41));
    EXPECT_TRUE(IsCityObjectTag("CityObject"));
    EXPECT_TRUE(IsCityObjectTag("OldCityObjectKerb"));
    EXPECT_FALSE(IsCityObjectTag("cityobject"));
    EXPECT_FALSE(IsCityObjectTag(""));
}

// ---- The shipped levels ----------------------------------------------------------------------------------

class ShippedLevels : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, so the files are read a single time. All tests
    // share the result and must leave it unchanged. Load errors are kept, not checked here, so
    // that a test can report them.
    static void SetUpTestSuite() {
        std::vector<std::string> errors;
        levels_ = new std::vector<LevelData>(LoadAllLevels(ContentDir() + "/levels", errors));
        errors_ = new std::vector<std::string>(errors);
        std::string carError;
        cars_ = new std::vector<CarSpec>(LoadCarCatalogue(CarCataloguePath(ContentDir()), &carError));
    }
    static void TearDownTestSuite() {
        delete levels_;
        delete errors_;
        delete cars_;
    }

    static CarModel Model(const CarSpec& car) { return CarModel{car.length, car.width, car.wheelbase, 35.0}; }

    // The catalogue's smallest car, and an envelope as long, wide and long-wheelbased as its largest.
    static std::vector<std::pair<std::string, CarModel>> TestCars() {
        // Needs a catalogue with at least one car. Smallest means the least length times width,
        // and the first car wins a tie. The envelope takes each maximum on its own, so it may
        // match no real car: 5.0 x 1.8 and 4.5 x 2.0 would give 5.0 x 2.0.
        const CarSpec* smallest = &cars_->front();
        CarModel envelope{0, 0, 0, 35.0};
        for (const CarSpec& c : *cars_) {
            if (c.length * c.width < smallest->length * smallest->width) smallest = &c;
            envelope.length = std::max<double>(envelope.length, c.length);
            envelope.width = std::max<double>(envelope.width, c.width);
            envelope.wheelbase = std::max<double>(envelope.wheelbase, c.wheelbase);
        }
        return {{smallest->name, Model(*smallest)}, {"largest", envelope}};
    }

    static std::vector<LevelData>* levels_;
    static std::vector<std::string>* errors_;
    static std::vector<CarSpec>* cars_;
};

// Static members need a definition outside the class; they stay null until SetUpTestSuite fills
// them.
std::vector<LevelData>* ShippedLevels::levels_ = nullptr;
std::vector<std::string>* ShippedLevels::errors_ = nullptr;
std::vector<CarSpec>* ShippedLevels::cars_ = nullptr;

TEST_F(ShippedLevels, AllSixtyLoadWithoutErrors) {
    EXPECT_TRUE(errors_->empty()) << Joined(*errors_);
    ASSERT_EQ(levels_->size(), 60u);
    // Level n sits at index n - 1, which the tests that go by level number rely on.
    for (int n = 1; n <= 60; ++n) EXPECT_EQ((*levels_)[n - 1].fileName, LevelFileName(n));
    // A lower bound, so adding cars to the catalogue doesn't break the test.
    ASSERT_GE(cars_->size(), 14u);
}

TEST_F(ShippedLevels, GroupsHaveTheirAreasAndTimes) {
    for (int n = 1; n <= 60; ++n) {
        const LevelData& level = (*levels_)[n - 1];
        SCOPED_TRACE(level.fileName);
        size_t areas = level.areas.size();
        if (n <= 20) {
            EXPECT_TRUE(areas == 1 || areas == 2) << areas;
        } else if (n <= 40) {
            EXPECT_TRUE(areas == 2 || areas == 3) << areas;
        } else {
            EXPECT_TRUE(areas == 3 || areas == 4) << areas;
        }
        // Holds in both directions: a timed level must have a time, and a level outside the timed
        // group must not.
        EXPECT_EQ(level.hasTime, IsTimedLevel(n));
        if (IsTimedLevel(n)) {
            EXPECT_GE(level.time, 60);
            EXPECT_LE(level.time, 180);
        }
    }
}

TEST_F(ShippedLevels, AreasFitTheLargestCarWithRoomToSpare) {
    // Length and width are gathered separately, so an area must suit the longest and the widest
    // car at once even if they are different cars.
    float longest = 0, widest = 0;
    for (const CarSpec& c : *cars_) {
        longest = std::max(longest, c.length);
        widest = std::max(widest, c.width);
    }
    for (const LevelData& level : *levels_) {
        for (const LevelArea& a : level.areas) {
            // 0.4 m in all, or 0.2 m at each end for a centred car: a longest car of 4.9 m asks
            // for areas of at least 5.3 m.
            EXPECT_GE(a.length, longest + 0.4f) << level.fileName << ":" << a.line;
            EXPECT_GE(a.width, widest + 0.4f) << level.fileName << ":" << a.line;
        }
    }
}

TEST_F(ShippedLevels, ObjectsCarryTheTagOfTheirKind) {
    for (const LevelData& level : *levels_) {
        for (const LevelObject& o : level.objects) {
            // These four kinds must carry a CityObject tag; walls, parked cars and cones must not.
            bool mayTouch = o.kind == LevelObjectKind::Kerb || o.kind == LevelObjectKind::Line ||
                            o.kind == LevelObjectKind::Prop || o.kind == LevelObjectKind::Gate;
            EXPECT_EQ(IsCityObjectTag(o.tag), mayTouch) << level.fileName << ":" << o.line;
            if (!mayTouch) {
                // Stricter than the check above: any tag at all is wrong here, not just a
                // CityObject one.
                EXPECT_TRUE(o.tag.empty()) << level.fileName << ":" << o.line;
            }
        }
    }
}

// Nothing solid may reach into a parking area, even where a car would still squeeze past it.
TEST_F(ShippedLevels, AreasAreClearOfObstacles) {
    for (const LevelData& level : *levels_) {
        for (const LevelArea& a : level.areas) {
            planner::Box area = planner::AreaBox(a);
            for (const LevelObject& o : level.objects) {
                // Objects that don't block a car may lie across an area, so only the blocking ones
                // are tested.
                if (!planner::BlocksCar(o)) continue;
                EXPECT_FALSE(planner::Overlap(area, planner::ObjectBox(o)))
                    << level.fileName << ":" << o.line << " reaches into the area of line " << a.line;
            }
        }
    }
}

// Points along the inside of every edge of the ground must lie in a wall.
TEST_F(ShippedLevels, GroundIsFencedByWalls) {
    for (const LevelData& level : *levels_) {
        std::vector<planner::Box> walls;
        for (const LevelObject& o : level.objects) {
            if (o.kind == LevelObjectKind::Wall) walls.push_back(planner::ObjectBox(o));
        }
        // The test points run 0.1 m inside the edge: a 30 m wide ground is probed at x = 14.9 and
        // -14.9.
        double hx = level.groundSizeX / 2 - 0.1, hz = level.groundSizeZ / 2 - 0.1;
        std::vector<std::pair<double, double>> points;
        // Walks all four edges together in 201 steps, about 0.3 m apart on a 60 m side. The limit
        // is slightly above 1 because adding 0.01 repeatedly builds up rounding error, which could
        // otherwise drop the last step and leave a corner untested.
        for (double t = -1; t <= 1.0001; t += 0.01) {
            points.push_back({t * hx, hz});
            points.push_back({t * hx, -hz});
            points.push_back({hx, t * hz});
            points.push_back({-hx, t * hz});
        }
        // Counted rather than checked point by point, so a gap gives one failure per level instead
        // of hundreds.
        int open = 0;
        for (auto [x, z] : points) {
            bool fenced = std::any_of(walls.begin(), walls.end(), [&](const planner::Box& w) {
                return PointBoxDistance(w, x, z) == 0.0;
            });
            if (!fenced) ++open;
        }
        EXPECT_EQ(open, 0) << level.fileName << " has gaps in its fence";
    }
}

// The heart of the content check: every level can be parked, area after area, by both test cars.
TEST_F(ShippedLevels, EveryLevelCanBeParkedByTheSmallestAndTheLargestCar) {
    // TestCars starts from the first car, so an empty catalogue has to stop the test here.
    ASSERT_FALSE(cars_->empty());
    auto started = std::chrono::steady_clock::now();
    int plans = 0;
    long expansions = 0;
    for (const LevelData& level : *levels_) {
        for (const auto& [name, car] : TestCars()) {
            planner::CourseReport report = planner::PlanCourse(level, car);
            EXPECT_TRUE(report.spawnFree)
                << level.fileName << ": car '" << name << "' does not fit at the spawn";
            // Negative when every area was reached; otherwise the index of the area that failed.
            // The last leg of the report is then the failed search, which is where the expansion
            // count comes from.
            if (report.failedArea >= 0) {
                ADD_FAILURE() << level.fileName << ":" << level.areas[report.failedArea].line << ": car '"
                              << name << "' finds no way into area " << report.failedArea << " after "
                              << report.legs.back().expansions << " expansions";
            }
            double route = 0;
            for (const planner::LegReport& leg : report.legs) {
                expansions += leg.expansions;
                route += leg.length;
            }
            plans += static_cast<int>(report.legs.size());
            // A fair clock: the planned route at a careful 1.2 m/s fits in the limit.
            if (level.hasTime && report.ok()) {
                // A limit of 60 s allows a route of up to 72 m. Only complete plans get this far,
                // since a route cut short by a failed area would look too easy.
                EXPECT_GE(level.time, route / 1.2)
                    << level.fileName << ": car '" << name << "' drives " << route << " m";
            }
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Printed for information only; no check depends on the time or the counts.
    std::cout << "[ planner  ] " << plans << " legs, " << expansions << " expansions, " << seconds << " s\n";
}

// ---- The planner itself ----------------------------------------------------------------------------------

TEST(LevelPlanner, CurvePathsReachTheirGoal) {
    // The fixed seed gives the same 300 goals on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(-12.0, 12.0), ang(-planner::kPi, planner::kPi);
    for (int i = 0; i < 300; ++i) {
        double x = pos(rng), y = pos(rng), phi = ang(rng);
        // The goal is given in turning radii, relative to a start at the origin facing along x.
        // SamplePath then scales it by the real radius.
        std::vector<planner::RsPath> paths = planner::ReedsSheppPaths(x, y, phi);
        ASSERT_FALSE(paths.empty()) << x << " " << y << " " << phi;
        // Sampled in metres with radius 4 from a rotated start, the path ends on the goal.
        planner::Pose start{3.0, -2.0, 0.7};
        std::vector<planner::Pose> poses = planner::SamplePath(start, paths.front(), 4.0, 0.2);
        double c = std::cos(start.a), s = std::sin(start.a);
        // Expected end: the goal turned by the start heading, scaled by 4 and moved to the start.
        // A goal of (1, 0) would end at x = 3 + 4 cos 0.7 = 6.06, y = -2 + 4 sin 0.7 = 0.58.
        EXPECT_NEAR(poses.back().x, start.x + 4.0 * (x * c - y * s), 1e-6);
        EXPECT_NEAR(poses.back().y, start.y + 4.0 * (x * s + y * c), 1e-6);
        // Wrapped because two equal headings may differ by a full turn as plain numbers.
        EXPECT_NEAR(planner::WrapAngle(poses.back().a - start.a - phi), 0.0, 1e-6);
        // Paths come shortest first, so front() is the best one; the next test relies on that.
        for (size_t k = 1; k < paths.size(); ++k) EXPECT_LE(paths[k - 1].Total(), paths[k].Total());
    }
}

TEST(LevelPlanner, ShortManoeuvresHaveTheirKnownLengths) {
    // Straight ahead 2 radii; straight back 3 radii; a quarter turn to the left.
    EXPECT_NEAR(planner::ReedsSheppPaths(2, 0, 0).front().Total(), 2.0, 1e-9);
    // Driving backwards still counts as positive length.
    EXPECT_NEAR(planner::ReedsSheppPaths(-3, 0, 0).front().Total(), 3.0, 1e-9);
    // From the origin to (1, 1) facing left is a quarter of a circle of radius 1, so its length is
    // pi / 2, about 1.57.
    EXPECT_NEAR(planner::ReedsSheppPaths(1, 1, planner::kPi / 2).front().Total(), planner::kPi / 2, 1e-9);
}

TEST(LevelPlanner, BoxesOverlapAndContain) {
    // Spans x from -2 to 2 and y from -1 to 1. The turned box below reaches back to about x = 1.80
    // and overlaps; the straight one starts at 2.2 and leaves a 0.2 gap.
    planner::Box a = planner::MakeBox(0, 0, 0, 4, 2);
    EXPECT_TRUE(planner::Overlap(a, planner::MakeBox(2.9, 0, 0.3, 2, 1)));
    EXPECT_FALSE(planner::Overlap(a, planner::MakeBox(3.2, 0, 0, 2, 1)));
    // Diamond near the corner: the corner regions stay apart even though the bounding boxes meet.
    EXPECT_FALSE(planner::Overlap(a, planner::MakeBox(2.5, 1.5, planner::kPi / 4, 1, 1)));
    EXPECT_TRUE(planner::Contains(planner::MakeBox(0, 0, 0, 6.5, 3.2), planner::MakeBox(0.2, 0, 0.05, 5, 2)));
    // Only the angle differs from the case above. At 0.3 rad the inner box reaches 1.69 to each
    // side, beyond the outer half width of 1.6; at 0.05 rad it reaches just 1.12.
    EXPECT_FALSE(planner::Contains(planner::MakeBox(0, 0, 0, 6.5, 3.2), planner::MakeBox(0.2, 0, 0.3, 5, 2)));
}

// A level whose only area is walled in must be reported, not passed.
TEST(LevelPlanner, WalledInAreaIsUnparkable) {
    // The four walls close a ring around the area, which spans x 4.75 to 11.25 and z -1.6 to 1.6.
    // Their inner faces are at x 4.05 and 11.95 and z -2.05 and 2.05, so the area itself stays
    // clear and only the way in is blocked.
    std::string text = std::string(kSmallLevel) +
                       "wall 8 2.2 90 8 0.3\n"
                       "wall 8 -2.2 90 8 0.3\n"
                       "wall 3.9 0 0 4.7 0.3\n"
                       "wall 12.1 0 0 4.7 0.3\n";
    std::vector<std::string> errors;
    LevelData level = ParseLevel(text, "walled.lvl", errors);
    // The level must parse cleanly, so that the refusal below comes from the planner and not from
    // a broken file.
    ASSERT_TRUE(errors.empty()) << Joined(errors);
    CarModel car{3.6, 1.6, 2.4, 35.0};
    planner::PlannerParams params;
    // Caps the search so that a hopeless level ends quickly. The open level is planned with the
    // same cap, which shows that the cap alone isn't what makes the walled one fail.
    params.maxExpansions = 5000;
    EXPECT_FALSE(planner::PlanCourse(level, car, params).ok());

    // The same level without the walls parks.
    errors.clear();
    EXPECT_TRUE(planner::PlanCourse(ParseLevel(kSmallLevel, "small.lvl", errors), car, params).ok());
}

// An area just a little too short for a car that otherwise drives straight in is refused.
TEST(LevelPlanner, AreaShorterThanTheCarIsUnparkable) {
    std::string text = "ground 40 20\nspawn -10 0 90\narea 8 0 90 4.9 3.2\n";
    std::vector<std::string> errors;
    LevelData level = ParseLevel(text, "short.lvl", errors);
    ASSERT_TRUE(errors.empty()) << Joined(errors);
    planner::PlannerParams params;
    params.maxExpansions = 3000;
    // Level and search limit are the same for both cars. The 5.0 m car is 0.1 m longer than the
    // 4.9 m area, while the 4.5 m car has 0.4 m to spare; both are well within the 3.2 m width, so
    // the length decides.
    EXPECT_FALSE(planner::PlanCourse(level, CarModel{5.0, 2.0, 3.0, 35.0}, params).ok());
    EXPECT_TRUE(planner::PlanCourse(level, CarModel{4.5, 1.8, 2.7, 35.0}, params).ok());
}

}  // namespace
}  // namespace lw
