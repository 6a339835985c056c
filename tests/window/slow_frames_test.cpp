// Hitches told in the log: which frames count, what each line carries, and the cap on lines.
#include "platform/sdl/window/SlowFrames.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

TEST(SlowFrames, OnlyFramesOverTheHitchBudgetAreToldWithWhereTheTimeWent) {
    struct Case {
        FrameCost cost;
        const char* expect;  // empty: not a hitch
    };
    // Just under the 50 ms limit, so Add returns an empty string and the frame stays out of
    // count().
    FrameCost quick{49.9, 1, 1, 40, 7};
    // The named parts sum to 2.5 + 0.5 + 60 + 7 = 70 ms, so the expected line books the remaining
    // 10 ms as other.
    FrameCost slow{80.0, 2.5, 0.5, 60.0, 7.0};
    FrameCost made = slow;
    made.meshes = 3, made.textures = 1, made.states = 2;
    const Case cases[] = {
        {quick, ""},
        {slow,
         "Frame stats: slow frame 7 (80.0 ms: game 2.5, gather 0.5, draw calls 60.0, present 7.0, other "
         "10.0)"},
        {made,
         "Frame stats: slow frame 7 (80.0 ms: game 2.5, gather 0.5, draw calls 60.0, present 7.0, other "
         "10.0), made 3 meshes, 1 textures, 0 programs, 2 draw states"},
    };
    SlowFrames frames;
    // One collector takes every case, so the count and summary below cover the whole loop: two
    // slow frames, one of them with something made.
    for (const Case& c : cases) EXPECT_EQ(frames.Add(7, c.cost), c.expect);
    EXPECT_EQ(frames.count(), 2);
    EXPECT_EQ(frames.Summary(), "Frame stats: 2 frames over 50 ms while driving (1 with something made)");
}

TEST(SlowFrames, ARunOfHitchesIsCountedInFullButToldOnlyUpToTheCap) {
    SlowFrames frames;
    EXPECT_EQ(frames.Summary(), "");
    int told = 0;
    // The last 15 frames get an empty string, yet count() still rises.
    for (long i = 0; i < SlowFrames::kToldMax + 15; ++i)
        told += frames.Add(i, {120, 1, 1, 100, 10}).empty() ? 0 : 1;
    EXPECT_EQ(told, SlowFrames::kToldMax);
    EXPECT_EQ(frames.count(), SlowFrames::kToldMax + 15);
}

}  // namespace
}  // namespace lw
