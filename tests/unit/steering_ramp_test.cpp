// The steering ramp's timing: how long the steering takes to reach a target and to come back.
#include <gtest/gtest.h>

#include <cmath>

#include "vehicle/SteeringRamp.h"

namespace lw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Steps at 60 frames a second towards `target` until the value is within 1e-4 of `until`; the seconds it
// took, or -1 when 3 s were not enough.
float SecondsTo(SteeringRamp& ramp, float target, float until) {
    for (int frame = 1; frame <= 180; ++frame)
        if (std::fabs(ramp.Step(target, kFrame) - until) < 1e-4f) return static_cast<float>(frame) * kFrame;
    return -1;
}

TEST(SteeringRamp, ReachesAndLeavesFullLockAtItsRates) {
    struct Case {
        float outRate, returnRate, outSeconds, backSeconds;
    } cases[] = {
        {2.1f, 2.1f, 0.48f, 0.48f},  // the keys: half a second each way
        {2.1f, 6.0f, 0.48f, 0.17f},  // the stick: out as the keys, back quickly
        {4.2f, 4.2f, 0.24f, 0.24f},  // twice the sensitivity
        {1.05f, 6.0f, 0.95f, 0.17f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outRate);
        SteeringRamp ramp;
        ramp.outRate = c.outRate;
        ramp.returnRate = c.returnRate;
        EXPECT_NEAR(SecondsTo(ramp, 1, 1), c.outSeconds, 0.02f);
        EXPECT_EQ(ramp.Step(1, kFrame), 1.0f);  // held at full lock
        EXPECT_NEAR(SecondsTo(ramp, 0, 0), c.backSeconds, 0.02f);
        EXPECT_NEAR(SecondsTo(ramp, -1, -1), c.outSeconds, 0.02f);  // the other way, from the centre
    }
}

TEST(SteeringRamp, FollowsAPartialTargetAndCrossesTheCentreInTwoPaces) {
    SteeringRamp ramp;
    ramp.outRate = 2;
    ramp.returnRate = 8;
    // A stick pushed half way: the steering goes there and stays.
    EXPECT_NEAR(SecondsTo(ramp, 0.5f, 0.5f), 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(ramp.Step(0.5f, kFrame), 0.5f);
    // Eased back to 0.25: towards the centre, at the return rate.
    EXPECT_NEAR(SecondsTo(ramp, 0.25f, 0.25f), 0.25f / 8, 0.02f);
    // Flicked across: back to the centre quickly, stopping there, then out the other side at outRate.
    float crossing = SecondsTo(ramp, -0.5f, -0.5f);
    EXPECT_NEAR(crossing, 0.25f / 8 + 0.5f / 2, 0.03f);
    // After 0.1 s on its way out from the centre the value is 0.2 (2 a second).
    ramp.Reset();
    for (int i = 0; i < 6; ++i) ramp.Step(1, kFrame);
    EXPECT_NEAR(ramp.value(), 0.2f, 1e-4f);
    // Targets beyond full lock are full lock; no time passing changes nothing.
    EXPECT_FLOAT_EQ(ramp.Step(3, 0), 0.2f);
    EXPECT_NEAR(SecondsTo(ramp, 3, 1), 0.4f, 0.02f);
}

}  // namespace
}  // namespace lw
