// The texture levels made on the CPU: sizes down the chain, the 2 x 2 average, odd edges.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/render/MipLevels.h"

namespace lw {
namespace {

std::vector<uint8_t> Grey(const std::vector<int>& values) {
    std::vector<uint8_t> rgba;
    for (int v : values) rgba.insert(rgba.end(), {uint8_t(v), uint8_t(v), uint8_t(v), 255});
    return rgba;
}

TEST(MipLevels, EachLevelHalvesDownToOnePixel) {
    struct Case {
        int w, h, nextW, nextH;
    } cases[] = {{256, 256, 128, 128}, {1280, 720, 640, 360}, {5, 3, 2, 1},
                 {1, 8, 1, 4},         {8, 1, 4, 1},          {1, 1, 1, 1}};
    for (const Case& c : cases) {
        std::vector<uint8_t> src(static_cast<size_t>(c.w) * c.h * 4, 7);
        MipLevel next = HalveRgba(src.data(), c.w, c.h);
        EXPECT_EQ(next.width, c.nextW) << c.w << "x" << c.h;
        EXPECT_EQ(next.height, c.nextH) << c.w << "x" << c.h;
        ASSERT_EQ(next.rgba.size(), static_cast<size_t>(c.nextW) * c.nextH * 4);
        for (uint8_t v : next.rgba) ASSERT_EQ(v, 7);  // a flat image stays flat, alpha included
    }
}

TEST(MipLevels, PixelsAreTheRoundedAverageOfTheirSquare) {
    // 4 x 2 grey: the left square averages 10, 20, 30, 41 (25.25 -> 25), the right one 0, 255, 0, 255.
    std::vector<uint8_t> src = Grey({10, 20, 0, 255, 30, 41, 0, 255});
    src[3] = 0;  // one transparent pixel: alpha is averaged like the colours
    MipLevel next = HalveRgba(src.data(), 4, 2);
    ASSERT_EQ(next.width, 2);
    ASSERT_EQ(next.height, 1);
    EXPECT_EQ(next.rgba[0], 25);
    EXPECT_EQ(next.rgba[3], 191);  // (0 + 255 * 3 + 2) / 4
    EXPECT_EQ(next.rgba[4], 128);  // (0 + 255 + 0 + 255 + 2) / 4
    EXPECT_EQ(next.rgba[7], 255);
    // A single row of 3: the first two pixels make the one pixel of the next level (the odd last one falls
    // out, as in a floor-halved chain), and the column below the single row is the row itself.
    std::vector<uint8_t> row = Grey({100, 200, 50});
    MipLevel one = HalveRgba(row.data(), 3, 1);
    ASSERT_EQ(one.width, 1);
    EXPECT_EQ(one.rgba[0], 150);
}

}  // namespace
}  // namespace lw
