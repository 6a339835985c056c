// The top-down map's frame: the whole layout inside the unit square with its margin and its shape kept, the
// spawn heading turned to point up, and the car's arrow picked from the heading on the map.
#include <gtest/gtest.h>

#include "game/guidance/LevelMap.h"

namespace lw {
namespace {

LevelMap::Layout Lot(float spawnYaw) {
    LevelMap::Layout l;
    // A 40 x 20 m lot: walls along its four sides, a parked car and an area inside.
    l.walls = {{0, 10, 90, 0.4f, 40}, {0, -10, 90, 0.4f, 40}, {20, 0, 0, 0.4f, 20}, {-20, 0, 0, 0.4f, 20}};
    l.cars = {{5, 5, 0, 1.8f, 4.3f}};
    l.areas = {{-10, 5, 0, 2.6f, 5}};
    l.spawnYaw = spawnYaw;
    return l;
}

TEST(LevelMapFrame, TheLotFitsTheSquareWithItsMarginAndItsShape) {
    const LevelMap::Frame f = LevelMap::FrameFor(Lot(0), 0.1f);
    EXPECT_EQ(f.quarterTurns, 0);
    // The longer side (40 m across, plus the walls' thickness) spans the square less the margins.
    const Vec2 left = f.ToMap(-20.2f, 0), right = f.ToMap(20.2f, 0);
    EXPECT_NEAR(left.x, 0.1f, 1e-3f);
    EXPECT_NEAR(right.x, 0.9f, 1e-3f);
    // The shorter side is centred and keeps the aspect: 20.4 m of 40.4 m.
    const Vec2 bottom = f.ToMap(0, -10.2f), top = f.ToMap(0, 10.2f);
    EXPECT_NEAR(top.y - bottom.y, 0.8f * 20.4f / 40.4f, 1e-3f);
    EXPECT_NEAR((top.y + bottom.y) * 0.5f, 0.5f, 1e-3f);
    // North up, east right.
    EXPECT_GT(f.ToMap(0, 5).y, f.ToMap(0, -5).y);
    EXPECT_GT(f.ToMap(5, 0).x, f.ToMap(-5, 0).x);
}

TEST(LevelMapFrame, TheSpawnHeadingPointsUp) {
    struct Case {
        float spawnYaw;
        int quarterTurns;
    };
    const Case cases[] = {{0, 0}, {44, 0}, {90, 1}, {180, 2}, {-90, 3}, {270, 3}, {-179, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spawnYaw);
        const LevelMap::Frame f = LevelMap::FrameFor(Lot(c.spawnYaw), 0.1f);
        EXPECT_EQ(f.quarterTurns, c.quarterTurns);
        // A point ahead of the spawn heading (turned to the quarter) is above one behind it.
        const float a = static_cast<float>(c.quarterTurns) * 90.0f * kDegToRad;
        const Vec2 ahead = f.ToMap(std::sin(a) * 5, std::cos(a) * 5),
                   behind = f.ToMap(-std::sin(a) * 5, -std::cos(a) * 5);
        EXPECT_NEAR(ahead.x, behind.x, 1e-4f);
        EXPECT_GT(ahead.y, behind.y);
        // The car facing the spawn heading points straight up on the map.
        EXPECT_EQ(LevelMap::ArrowFor(f.Heading(static_cast<float>(c.quarterTurns) * 90.0f)), 0);
    }
}

TEST(LevelMapFrame, ArrowsBySixteenthsOfATurn) {
    struct Case {
        float heading;
        int arrow;
    };
    const Case cases[] = {{0, 0},    {11, 0},  {12, 1},   {90, 4},  {180, 8},
                          {270, 12}, {349, 0}, {337, 15}, {-90, 12}};
    for (const Case& c : cases) EXPECT_EQ(LevelMap::ArrowFor(c.heading), c.arrow) << c.heading;
}

TEST(LevelMapFrame, AnEmptyLayoutGivesTheUnitSquare) {
    const LevelMap::Frame f = LevelMap::FrameFor(LevelMap::Layout{}, 0.1f);
    EXPECT_FLOAT_EQ(f.size, 1.0f);
    EXPECT_EQ(f.ToMap(0.5f, 0.25f).x, 0.5f);
}

}  // namespace
}  // namespace lw
