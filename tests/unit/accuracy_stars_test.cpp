// The accuracy rating: how a car's pose in its area is measured, the designer's table at its edges and the
// best stars kept per level.
#include <gtest/gtest.h>

#include "content/AccuracyStarsTable.h"
#include "engine/core/Math.h"
#include "game/guidance/ParkingAccuracy.h"

namespace lw {
namespace {

TEST(ParkingAccuracy, MeasuresSidewaysOffsetAndAngleInTheAreasOwnFrame) {
    struct Case {
        const char* what;
        Vec3 car;
        float carYaw;
        Vec3 area;
        float areaYaw;
        float offset, angle;
    };
    const Case cases[] = {
        {"dead centre", {4, 0.3f, 7}, 0, {4, 0, 7}, 0, 0, 0},
        {"along the axis only: still centred", {4, 0, 8.5f}, 0, {4, 0, 7}, 0, 0, 0},
        {"sideways", {4.4f, 0, 7}, 0, {4, 0, 7}, 0, 0.4f, 0},
        {"sideways in a bay turned 90", {4, 0, 6.5f}, 90, {4, 0, 7}, 90, 0.5f, 0},
        {"reversed in is as straight", {4, 0, 7}, 180, {4, 0, 7}, 0, 0, 0},
        {"crooked by 10", {4, 0, 7}, 10, {4, 0, 7}, 0, 0, 10},
        {"tail first, crooked by 10", {4, 0, 7}, 190, {4, 0, 7}, 0, 0, 10},
        {"crooked the other way in a turned bay", {0, 0, 0}, 265, {0, 0, 0}, 90, 0, 5},
        {"across the bay", {0, 0, 0}, 90, {0, 0, 0}, 0, 0, 90},
    };
    for (const Case& c : cases) {
        ParkingPose p = ParkingAccuracy::Measure(c.car, Quat::Yaw(c.carYaw).Forward(), c.area,
                                                 Quat::Yaw(c.areaYaw).Forward());
        EXPECT_NEAR(p.offset, c.offset, 1e-3f) << c.what;
        EXPECT_NEAR(p.angle, c.angle, 0.05f) << c.what;
    }
}

TEST(ParkingAccuracy, TheDesignersTableAtItsEdges) {
    const AccuracyThresholds& t = AccuracyStarsTable();
    struct Case {
        float offset, angle;
        int score, stars;  // stars of a level with this one parking
    };
    const Case cases[] = {
        {0, 0, 100, 3},        {0.15f, 2, 100, 3},  // both at their perfect figure
        {0.375f, 2, 75, 2},                         // half way to the border: just short of three stars
        {0.33f, 2, 80, 3},                          // the least centring that still gets three stars
        {0.60f, 0, 50, 2},                          // at the border, straight: two stars
        {0.60f, 2.05f, 50, 2},                      // a touch crooked too: rounds to 50 still
        {0.60f, 3, 45, 1},                          // at the border and crooked by 3: one star
        {0.90f, 0, 50, 2},                          // past the border counts as at it
        {0, 12, 50, 2},                             // centred but crooked by the worst angle
        {0.60f, 12, 0, 1},                          // nothing right: still one star for a counted parking
        {0.15f, 7, 75, 2},
    };
    for (const Case& c : cases) {
        int score = ParkingAccuracy::Score({c.offset, c.angle}, t);
        EXPECT_EQ(score, c.score) << c.offset << " m, " << c.angle << " deg";
        EXPECT_EQ(ParkingAccuracy::Stars(static_cast<float>(score), t), c.stars)
            << c.offset << " m, " << c.angle << " deg";
    }
    // The level's stars come from the average of its areas, the thresholds included.
    EXPECT_EQ(ParkingAccuracy::Stars(80.0f, t), 3);
    EXPECT_EQ(ParkingAccuracy::Stars(79.99f, t), 2);
    EXPECT_EQ(ParkingAccuracy::Stars(50.0f, t), 2);
    EXPECT_EQ(ParkingAccuracy::Stars(49.99f, t), 1);
    EXPECT_EQ(ParkingAccuracy::Stars((100.0f + 100.0f + 40.0f) / 3.0f, t), 3);
    EXPECT_EQ(ParkingAccuracy::Stars((100.0f + 50.0f + 40.0f) / 3.0f, t), 2);
}

}  // namespace
}  // namespace lw
