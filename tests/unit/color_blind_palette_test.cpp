// The colour-blind palette: which marking each area state shows with the switch off and on, and that the
// palette's completed marking is light with a dark tick where the usual one is green with a white tick.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/TextureLibrary.h"
#include "game/guidance/ColorBlindPalette.h"
#include "game/shell/SavedKeys.h"

using namespace lw;

namespace {

struct ColorBlindPaletteTest : ::testing::Test {
    PrefsStore store;
    ColorBlindPaletteTest() {
        store.OpenInMemory();
        Prefs::Use(&store);
    }
    ~ColorBlindPaletteTest() override { Prefs::Use(nullptr); }
};

int Brightness(const Bitmap& b, int x, int y) {
    const uint8_t* p = b.At(x, y);
    return p[0] + p[1] + p[2];
}

}  // namespace

TEST_F(ColorBlindPaletteTest, OnlyTheCompletedMarkingChangesAndOnlyWhenSwitchedOn) {
    struct Case {
        int saved;  // -1: never written
        const char* texture;
        const char* shown;
    };
    const Case cases[] = {
        {-1, "parking_completed", "parking_completed"},
        {0, "parking_completed", "parking_completed"},
        {1, "parking_completed", "parking_completed_palette"},
        {1, "parking_normal", "parking_normal"},
        {1, "parking_inprogress", "parking_inprogress"},
        {2, "parking_completed", "parking_completed_palette"},
    };
    for (const Case& c : cases) {
        if (c.saved >= 0) SavedKeys::ColorBlindPalette.Set(c.saved);
        EXPECT_EQ(ColorBlindPalette::AreaTexture(c.texture), c.shown) << c.saved << " " << c.texture;
    }
}

TEST(ColorBlindPaletteTextures, TheCompletedMarkingIsLightWithADarkTick) {
    TextureLibrary& lib = TextureLibrary::Shared();
    const Bitmap* usual = lib.Find("parking_completed");
    const Bitmap* palette = lib.Find("parking_completed_palette");
    ASSERT_NE(usual, nullptr);
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->width, usual->width);
    const int cx = palette->width / 2, cy = palette->height / 2;
    // A point of the fill away from the tick, and the middle of the tick's long stroke.
    const int fx = cx - 60, fy = cy - 70, tx = cx + 25, ty = cy - 6;
    const uint8_t* green = usual->At(fx, fy);
    EXPECT_GT(green[1], green[0] + 60);
    EXPECT_GT(Brightness(*usual, tx, ty), Brightness(*usual, fx, fy));
    EXPECT_GT(Brightness(*palette, fx, fy), 600);
    EXPECT_LT(Brightness(*palette, tx, ty), 150);
}
