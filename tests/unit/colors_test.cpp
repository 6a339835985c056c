// The paint menu's colours as designer data: the shipped set, and the messages for a file a designer got
// wrong.
#include <gtest/gtest.h>

#include <set>

#include "content/CarCatalogue.h"
#include "content/ColorCatalogue.h"
#include "engine/render/TextureLibrary.h"

namespace lw {
namespace {

// The three tallies don't overlap: the parser turns down a video colour without a price above 0,
// so a watchAD colour can't count as free, and the gold test leaves it out. A failed load prints
// the loader's own message through ASSERT_FALSE.
TEST(ColorCatalogue, TheShippedSetHasFreeGoldPatternAndVideoColours) {
    std::string error;
    std::vector<ColorSpec> colours = LoadColorCatalogue(ColorCataloguePath(LW_CONTENT_DIR), &error);
    ASSERT_FALSE(colours.empty()) << error;
    int free = 0, gold = 0, patterns = 0, video = 0;
    std::set<uint32_t> seeds;
    for (const ColorSpec& c : colours) {
        free += c.price == 0;
        gold += c.price > 0 && !c.watchAD;
        video += c.watchAD;
        if (c.camouflage) {
            ++patterns;
            EXPECT_TRUE(seeds.insert(c.seed).second) << c.name << ": two patterns would look alike";
        }
    }
    // Lower bounds let the shipped file grow without failing here. The video count is exact, so a
    // second watchAD colour fails the test.
    EXPECT_GE(free, 3);
    EXPECT_GE(gold, 3);
    EXPECT_GE(patterns, 3);
    EXPECT_EQ(video, 1);
    // Colour names are saved keys beside the cars' ownership keys: never the same text.
    for (const CarSpec& car : LoadCarCatalogue(CarCataloguePath(LW_CONTENT_DIR), nullptr))
        for (const ColorSpec& c : colours) EXPECT_NE(car.name, c.name);
}

TEST(ColorCatalogue, PatternsAreGeneratedUnderTheirColoursNames) {
    std::vector<ColorSpec> colours = LoadColorCatalogue(ColorCataloguePath(LW_CONTENT_DIR), nullptr);
    // This has to come before the lookups below, which find each generated image in the shared
    // library by the colour's PatternName().
    RegisterCamouflagePatterns(colours);
    for (const ColorSpec& c : colours) {
        if (!c.camouflage) continue;
        const Bitmap* image = TextureLibrary::Shared().Find(c.PatternName());
        ASSERT_NE(image, nullptr) << c.name;
        // The pattern uses its four shades, each for a fair part of the picture.
        int counts[4] = {};
        // A shade given as 0.5 becomes 128 (0.5 * 255 + 0.5, cut to an int), and a pixel of 127 to
        // 129 matches it. Red and green alone are compared, so two shades that share both would
        // each count the same pixel.
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                const uint8_t* p = image->At(x, y);
                for (int k = 0; k < 4; ++k)
                    if (std::abs(p[0] - static_cast<int>(c.pattern[k].r * 255 + 0.5f)) <= 1 &&
                        std::abs(p[1] - static_cast<int>(c.pattern[k].g * 255 + 0.5f)) <= 1)
                        ++counts[k];
            }
        // A fiftieth is 2 percent of the pixels. For a 256 by 256 image the integer division gives
        // 1310, so a shade needs at least 1311 pixels.
        for (int k = 0; k < 4; ++k)
            EXPECT_GT(counts[k], image->width * image->height / 50) << c.name << " shade " << k;
    }
}

TEST(ColorCatalogue, ADesignersMistakeIsNamedWithItsEntryAndField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Entries are counted from 0 in the messages. In the duplicate case the second RedColor is
    // blamed, as colour 1, because the first was valid when it was read.
    const Case cases[] = {
        {"not json", "colors.json: not valid JSON"},
        {"{\"colors\": []}", "colors.json: expected an object with a non-empty \"colors\" array"},
        {"{\"colors\": [{\"name\": \"Red\", \"color\": [1, 0, 0]}]}",
         "colors.json: colour 0 'Red': name must contain either \"Color\" or \"Camouflage\""},
        {"{\"colors\": [{\"name\": \"RedColor\"}]}",
         "colors.json: colour 0 'RedColor': missing field 'color'"},
        {"{\"colors\": [{\"name\": \"RedColor\", \"color\": [2, 0, 0]}]}",
         "colors.json: colour 0 'RedColor': 'color' values must be numbers in 0..1"},
        {"{\"colors\": [{\"name\": \"RedColor\", \"color\": [1, 0, 0], \"price\": 1.5}]}",
         "colors.json: colour 0 'RedColor': 'price' must be a whole number"},
        {"{\"colors\": [{\"name\": \"SandCamouflage\", \"price\": 10}]}",
         "colors.json: colour 0 'SandCamouflage': a camouflage needs 'pattern': a list of 4 colours"},
        {"{\"colors\": [{\"name\": \"SandCamouflage\", \"watchAD\": true, \"pattern\": "
         "[[0,0,0],[0,0,0],[0,0,0],[0,0,0]]}]}",
         "colors.json: colour 0 'SandCamouflage': a colour unlocked by video needs a price above 0"},
        {"{\"colors\": [{\"name\": \"RedColor\", \"color\": [1, 0, 0]}, {\"name\": \"RedColor\", \"color\": "
         "[1, 0, 0]}]}",
         "colors.json: colour 1 'RedColor': name used twice"},
        {"{\"colors\": [{\"name\": \"Red Color\", \"color\": [1, 0, 0]}]}",
         "colors.json: colour 0 'Red Color': name must be ASCII letters and digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        // One mistake must empty the whole result, even when an earlier entry was good, as in the
        // duplicate case. The message is compared in full, so any rewording has to be made here
        // too.
        EXPECT_TRUE(ParseColorCatalogue(c.json, "colors.json", &error).empty());
        EXPECT_EQ(error, c.message);
    }
    std::string error;
    // An unreadable file gives the same empty result, and its message starts with the bare file
    // name and ends with the full path.
    EXPECT_TRUE(LoadColorCatalogue("/nowhere/colors.json", &error).empty());
    EXPECT_EQ(error, "colors.json: cannot be read (/nowhere/colors.json)");
}

}  // namespace
}  // namespace lw
