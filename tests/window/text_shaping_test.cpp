// Text as the window draws it, on the CPU: Arabic joined and laid out right to left, numbers kept in
// order inside right-to-left lines, wrapping and best fit.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sdl/ui/TextRenderer.h"

namespace lw {
namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class TextShaping : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(kRegular)) GTEST_SKIP() << "no DejaVu font";
        ASSERT_TRUE(text.Init(kRegular, kBold));
    }
    // Alpha of every pixel of the text drawn at 40 px, one row after another.
    struct Picture {
        int w = 0, h = 0;
        std::vector<uint8_t> alpha;
        uint8_t at(int x, int y) const { return alpha[static_cast<size_t>(y) * w + x]; }
    };
    Picture Draw(const std::string& s, bool bold = false) {
        Picture p;
        SDL_Surface* surface = text.RenderSurface(s, 40, bold, 0);
        if (!surface) return p;
        p.w = surface->w;
        p.h = surface->h;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                p.alpha.push_back(
                    static_cast<const uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3]);
        SDL_FreeSurface(surface);
        return p;
    }
    // Whether `part` is drawn in the picture's columns from `x0` on: compared pixel by pixel, each pixel
    // against its nearest match up to one pixel aside (glyphs drawn within a longer line may sit a
    // fraction of a pixel apart), the ink differs by less than a sixth. Rows beyond a picture are empty.
    static bool Contains(const Picture& whole, const Picture& part, int x0) {
        if (x0 < 0 || x0 + part.w > whole.w || part.w == 0) return false;
        long diff = 0, ink = 0;
        for (int y = 0; y < part.h; ++y)
            for (int x = 0; x < part.w; ++x) {
                int best = 255;
                for (int d = -1; d <= 1; ++d) {
                    int wx = x0 + x + d;
                    int a = wx >= 0 && wx < whole.w && y < whole.h ? whole.at(wx, y) : 0;
                    best = std::min(best, std::abs(a - part.at(x, y)));
                }
                diff += best;
                ink += part.at(x, y);
            }
        return ink > 0 && diff * 6 < ink;
    }
    TextRenderer text;
};

TEST_F(TextShaping, ArabicLettersJoinIntoWords) {
    // "car": four letters that connect. Drawn apart (a zero-width non-joiner between each pair) every letter
    // takes its stand-alone form, which is wider and looks different.
    const std::string word = "سيارة";
    const std::string apart = "س\u200Cي\u200Cا\u200Cر\u200Cة";
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        Picture joined = Draw(word, bold), separate = Draw(apart, bold);
        ASSERT_GT(joined.w, 20);
        ASSERT_GT(separate.w, 20);
        EXPECT_LT(joined.w, separate.w) << "joined letters are narrower than the same letters apart";
        EXPECT_NE(joined.alpha, separate.alpha);
        // The first letter (seen) ends the word on the right: its joining form is drawn at the right edge,
        // so the rightmost columns carry ink and the picture is not the letters in left-to-right order.
        const std::string ltrOrder = "ة\u200Cر\u200Cا\u200Cي\u200Cس";
        EXPECT_NE(Draw(ltrOrder, bold).alpha, separate.alpha) << "letters apart still read right to left";
    }
}

TEST_F(TextShaping, NumbersKeepTheirOrderInRightToLeftLines) {
    // "LEVELS: 1/60": the counter is read last, so it stands on the left, still reading 1/60.
    const Picture line = Draw("المراحل: 1/60");
    const Picture counter = Draw("1/60"), reversed = Draw("60/1");
    ASSERT_GT(line.w, counter.w);
    EXPECT_TRUE(Contains(line, counter, 0)) << "1/60 at the left end of the line";
    EXPECT_FALSE(Contains(line, reversed, 0));
    // The words stand on the right, drawn as they are alone.
    const Picture words = Draw("المراحل:");
    EXPECT_TRUE(Contains(line, words, line.w - words.w));

    // The reward line the completed screen builds: "Reward : " + 1500 in Arabic.
    const Picture reward = Draw("الجائزة : 1500"), amount = Draw("1500");
    EXPECT_TRUE(Contains(reward, amount, 0));
    // The loading text "LOADING.. %45": inside Arabic the digits are an Arabic number, at the left end,
    // reading 45.
    const Picture loading = Draw("جارٍ التحميل.. %45");
    EXPECT_TRUE(Contains(loading, Draw("45"), 0));
    EXPECT_FALSE(Contains(loading, Draw("54"), 0));
    // A left-to-right line is unchanged: the number stays on the right.
    const Picture english = Draw("LEVELS: 1/60");
    EXPECT_TRUE(Contains(english, counter, english.w - counter.w));
}

TEST_F(TextShaping, LinesWrapAtSpacesAndBestFitShrinksToTheBox) {
    int w = 0, h = 0, lineH = 0, lineW = 0;
    ASSERT_TRUE(text.Measure("ONE", 40, false, lineW, lineH));
    const std::string three = "ONE TWO SIX";
    ASSERT_TRUE(text.Extent(three, 40, false, 0, w, h));
    EXPECT_EQ(h, lineH) << "no wrap width: one line";
    int wide = w;
    ASSERT_TRUE(text.Extent(three, 40, false, wide / 2, w, h));
    EXPECT_GT(h, lineH * 2 - 1) << "half the width: at least two lines";
    EXPECT_LE(w, wide / 2);
    SDL_Surface* wrapped = text.RenderSurface(three, 40, false, wide / 2);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->h, h) << "drawn as measured";
    SDL_FreeSurface(wrapped);

    // Fits already: the size asked for. Too wide for one line and too low for two: smaller.
    EXPECT_EQ(text.FitSize(three, 40, 12, false, wide + 4, lineH + 4), 40);
    const int fitted = text.FitSize(three, 40, 12, false, wide / 2, lineH + 4);
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, 12);
    ASSERT_TRUE(text.Extent(three, fitted, false, wide / 2, w, h));
    EXPECT_LE(w, wide / 2);
    EXPECT_LE(h, lineH + 4);
    ASSERT_TRUE(text.Extent(three, fitted + 1, false, wide / 2, w, h));
    EXPECT_TRUE(w > wide / 2 || h > lineH + 4) << "the largest size that fits";
    // Nothing fits: the minimum.
    EXPECT_EQ(text.FitSize(three, 40, 12, false, 4, 4), 12);
    // Arabic wraps and fits the same way.
    const std::string arabic = "الجوائز اليومية المجانية";
    ASSERT_TRUE(text.Extent(arabic, 40, false, 0, w, h));
    const int arabicFit = text.FitSize(arabic, 40, 12, false, w / 2, lineH + 4);
    EXPECT_LT(arabicFit, 40);
    ASSERT_TRUE(text.Extent(arabic, arabicFit, false, w / 2, w, h));
    EXPECT_LE(h, lineH + 4);
}

}  // namespace
}  // namespace lw
