// The render scale under the saved quality: down in steps while frames run over budget, back up after a
// while with room to spare, never below its floor, and slower to try again after a step up that failed.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/render/DynamicResolution.h"

namespace lw {
namespace {

constexpr double k60 = 1000.0 / 60;
constexpr int kWindow = 30;  // frames averaged per decision (the default settings)

// Feeds `frames` frames of `frameMs` (the work the same unless given); returns how many changed the scale.
int Feed(DynamicResolution& d, int frames, double frameMs, double workMs = -1) {
    int changes = 0;
    for (int i = 0; i < frames; ++i) changes += d.AddFrame(frameMs, workMs < 0 ? frameMs : workMs);
    return changes;
}
int Seconds(double s, double frameMs) {
    return static_cast<int>(s * 1000 / frameMs / kWindow) * kWindow;  // whole windows
}

TEST(DynamicResolution, SlowFramesStepTheScaleDownToItsFloorAndSayEachStep) {
    DynamicResolution d;
    EXPECT_NEAR(d.scale(), 1.0f, 1e-4);
    EXPECT_EQ(Feed(d, kWindow - 1, 40), 0);  // one window is looked at as a whole
    EXPECT_EQ(Feed(d, 1, 40), 1);
    EXPECT_NEAR(d.scale(), 0.9f, 1e-4);
    EXPECT_EQ(d.change(), "Renderer: render scale 0.90 (frames over budget)");
    EXPECT_EQ(Feed(d, 20 * kWindow, 40), 4);
    EXPECT_NEAR(d.scale(), 0.5f, 1e-4);  // the floor, however slow
}

TEST(DynamicResolution, FramesFarOverBudgetStepDownSoonerAndFurther) {
    DynamicResolution d;
    EXPECT_EQ(Feed(d, kWindow / 3 - 1, 90), 0);
    EXPECT_EQ(Feed(d, 1, 90), 1);  // a third of the window at more than three times the budget
    EXPECT_NEAR(d.scale(), 0.8f, 1e-4);
    EXPECT_EQ(d.change(), "Renderer: render scale 0.80 (frames over budget)");
    EXPECT_EQ(Feed(d, kWindow / 3, 90), 1);
    EXPECT_EQ(Feed(d, kWindow / 3, 90), 1);
    EXPECT_NEAR(d.scale(), 0.5f, 1e-4);  // 0.6 and then the floor
    // Just under three times the budget: the whole window and a single step, as before.
    DynamicResolution near;
    EXPECT_EQ(Feed(near, kWindow - 1, 49), 0);
    EXPECT_EQ(Feed(near, 1, 49), 1);
    EXPECT_NEAR(near.scale(), 0.9f, 1e-4);
}

TEST(DynamicResolution, FramesAtTheBudgetOrABitOverKeepTheScale) {
    DynamicResolution d;
    EXPECT_EQ(Feed(d, Seconds(10, k60), k60), 0);
    EXPECT_EQ(Feed(d, Seconds(10, 19), 19.0), 0);  // within the margin
    EXPECT_NEAR(d.scale(), 1.0f, 1e-4);
}

TEST(DynamicResolution, RoomToSpareBringsItBackUpAStepAtATime) {
    DynamicResolution d;
    Feed(d, 2 * kWindow, 40);
    ASSERT_NEAR(d.scale(), 0.8f, 1e-4);
    // Held at 60 by the display while the work takes half the budget: room to go up, after 3 s.
    EXPECT_EQ(Feed(d, Seconds(2.5, k60), k60, 8), 0);
    EXPECT_EQ(Feed(d, Seconds(1, k60), k60, 8), 1);
    EXPECT_NEAR(d.scale(), 0.9f, 1e-4);
    EXPECT_EQ(d.change(), "Renderer: render scale 0.90 (frames within budget)");
    Feed(d, Seconds(10, k60), k60, 8);
    EXPECT_NEAR(d.scale(), 1.0f, 1e-4);
    EXPECT_EQ(Feed(d, Seconds(10, k60), k60, 8), 0);  // and no higher

    // Work that fills the budget is no room: it stays down.
    DynamicResolution busy;
    Feed(busy, kWindow, 40);
    EXPECT_EQ(Feed(busy, Seconds(30, k60), k60, 15), 0);
    EXPECT_NEAR(busy.scale(), 0.9f, 1e-4);
}

TEST(DynamicResolution, AStepUpThatFailsMakesTheNextTryWaitLonger) {
    DynamicResolution d;
    Feed(d, kWindow, 40);
    ASSERT_NEAR(d.scale(), 0.9f, 1e-4);
    auto framesUntilUp = [&] {
        int n = 0;
        while (n < 100000 && !d.AddFrame(k60, 8)) ++n;
        return n;
    };
    int first = framesUntilUp();
    ASSERT_NEAR(d.scale(), 1.0f, 1e-4);
    Feed(d, kWindow, 40);  // the higher scale was too much
    ASSERT_NEAR(d.scale(), 0.9f, 1e-4);
    int second = framesUntilUp();
    EXPECT_GT(second, first * 3 / 2);
}

TEST(DynamicResolution, ALongerBudgetMakesTheSameFramesFit) {
    DynamicResolution d;
    d.SetBudget(1000.0 / 30);
    EXPECT_EQ(Feed(d, Seconds(5, 30), 30), 0);
    EXPECT_NEAR(d.scale(), 1.0f, 1e-4);
}

TEST(SceneBufferSize, AReducedBufferTakesTheShareAndNoSideThatIsAPowerOfTwo) {
    struct Case {
        int w, h;
        float share;
        BufferSize want;
    } cases[] = {
        {1280, 720, 1.0f, {1280, 720}},  // the window's own size, whatever it is
        {1024, 512, 1.0f, {1024, 512}},  {1280, 720, 0.9f, {1152, 648}},
        {1280, 720, 0.8f, {1025, 576}},  // 1024 would be a power of two
        {2048, 1024, 0.5f, {1025, 513}}, {640, 360, 0.5f, {320, 180}},
        {40, 20, 0.2f, {17, 17}},  // at least 16, and 16 is a power of two too
    };
    for (const Case& c : cases)
        EXPECT_EQ(SceneBufferSize(c.w, c.h, c.share), c.want) << c.w << "x" << c.h << " at " << c.share;
}

}  // namespace
}  // namespace lw
