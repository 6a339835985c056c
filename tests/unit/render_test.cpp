// The render model: material properties by their shader names, skid-mark strips, quality presets and the
// generated images.
#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes/DrivingIcons.h"
#include "engine/render/Material.h"
#include "engine/render/QualityPreset.h"
#include "engine/render/SkidMarks.h"
#include "engine/render/TextureLibrary.h"

namespace lw {
namespace {

TEST(Material, ColorPropertiesByNameReachTheirMembers) {
    struct Case {
        const char* name;
        Color Material::*member;
    } cases[] = {{"_Color", &Material::color},
                 {"_SpecColor", &Material::specColor},
                 {"_EmissionColor", &Material::emissionColor}};
    for (const Case& c : cases) {
        // A fresh material for each case. All three cases use the same colour, so a value left
        // over from an earlier one could hide a name that reached the wrong member.
        Material m;
        Color v{0.1f, 0.2f, 0.3f, 0.4f};
        m.SetColor(c.name, v);
        EXPECT_EQ(m.*(c.member), v) << c.name;
        EXPECT_EQ(m.GetColor(c.name), v) << c.name;
    }
}

TEST(Material, GlossinessTextureAndOffsetByName) {
    Material m;
    m.SetFloat("_Glossiness", 0.8f);
    EXPECT_FLOAT_EQ(m.glossiness, 0.8f);
    m.SetTexture("_MainTex", "camo_green");
    EXPECT_EQ(m.mainTexture, "camo_green");
    m.SetTexture("_MainTex", "");  // a plain colour: no texture
    EXPECT_TRUE(m.GetTexture("_MainTex").empty());
    m.SetTextureOffset("_MainTex", {0.25f, -1.5f});
    EXPECT_EQ(m.mainTextureOffset, (Vec2{0.25f, -1.5f}));
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), (Vec2{0.25f, -1.5f}));
}

// Names without a member of their own are kept too. HasProperty turns true only through the write,
// and the value then reads back by the same name.
TEST(Material, UnknownPropertiesReadBackWhatWasWritten) {
    Material m;
    EXPECT_FALSE(m.HasProperty("_Metallic"));
    m.SetFloat("_Metallic", 0.3f);
    m.SetColor("_RimColor", {1, 0, 0, 1});
    EXPECT_TRUE(m.HasProperty("_Metallic"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Metallic"), 0.3f);
    EXPECT_EQ(m.GetColor("_RimColor"), (Color{1, 0, 0, 1}));
    // 0.5 is what a new material holds, so this shows that writing an unknown float does not spill
    // into a named member.
    EXPECT_FLOAT_EQ(m.glossiness, 0.5f);  // untouched
}

TEST(Material, EmissionKeywordSwitchesAndBumpsTheVersion) {
    Material m;
    EXPECT_FALSE(m.emission());
    // Read before the keyword changes. Only growth is checked, so the counter may rise by any
    // step.
    unsigned v0 = m.version();
    m.EnableKeyword("_EMISSION");
    EXPECT_TRUE(m.emission());
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_GT(m.version(), v0);
    m.DisableKeyword("_EMISSION");
    EXPECT_FALSE(m.emission());
    m.DisableKeyword("_EMISSION");  // twice is harmless
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
}

TEST(SkidMarks, StripsJoinConsecutivePointsAndBreakWhenEnded) {
    SkidMarks marks;
    marks.AddPoint(0, {0, 0, 0}, {0, 1, 0}, 0.3f, 1);
    EXPECT_TRUE(marks.segments().empty());  // the first point only starts the strip
    marks.AddPoint(0, {0, 0, 1}, {0, 1, 0}, 0.3f, 0.5f);
    // If the last point were shared between wheels, this would add a segment from (0, 0, 1) to (2,
    // 0, 0) and the count below would be 2.
    marks.AddPoint(1, {2, 0, 0}, {0, 1, 0}, 0.3f, 1);  // another wheel's strip starts on its own
    ASSERT_EQ(marks.segments().size(), 1u);
    EXPECT_EQ(marks.segments()[0].a, (Vec3{0, 0, 0}));
    EXPECT_EQ(marks.segments()[0].b, (Vec3{0, 0, 1}));
    EXPECT_FLOAT_EQ(marks.segments()[0].alphaA, 1);
    EXPECT_FLOAT_EQ(marks.segments()[0].alphaB, 0.5f);
    marks.EndStrip(0);
    // After EndStrip this counts as a first point again, so the count stays at 1. The next point,
    // at z = 6, then makes the second segment, from 5 to 6.
    marks.AddPoint(0, {0, 0, 5}, {0, 1, 0}, 0.3f, 1);
    EXPECT_EQ(marks.segments().size(), 1u);  // no segment across the gap
    marks.AddPoint(0, {0, 0, 6}, {0, 1, 0}, 0.3f, 3.0f);
    ASSERT_EQ(marks.segments().size(), 2u);
    EXPECT_FLOAT_EQ(marks.segments()[1].alphaB, 1.0f);  // strength is clamped
}

TEST(SkidMarks, AFullRingOverwritesTheOldestSegment) {
    SkidMarks marks;
    marks.maxSegments = 3;
    // Six points make five segments for three slots. 0-1, 1-2 and 2-3 fill slots 0 to 2, then 3-4
    // goes into slot 0 and 4-5 into slot 1. Slot 2 is next in turn, and head() points there.
    for (int i = 0; i <= 5; ++i) marks.AddPoint(0, {0, 0, static_cast<float>(i)}, {0, 1, 0}, 0.3f, 1);
    ASSERT_EQ(marks.segments().size(), 3u);
    // Segments 0-1, 1-2, 2-3 were overwritten by 3-4 and 4-5 in ring order; the oldest left is 2-3.
    EXPECT_EQ(marks.head(), 2u);
    EXPECT_FLOAT_EQ(marks.segments()[marks.head()].a.z, 2);
    // segments() is in slot order, not in order of age: slot 0 holds a newer segment than slot 2.
    // Reading from the oldest on means starting at head() and wrapping round.
    EXPECT_FLOAT_EQ(marks.segments()[0].a.z, 3);
    EXPECT_FLOAT_EQ(marks.segments()[1].a.z, 4);
    unsigned v = marks.version();
    marks.Clear();
    EXPECT_TRUE(marks.segments().empty());
    // Clearing counts as a change, so whoever compares versions notices that the marks are gone.
    EXPECT_GT(marks.version(), v);
}

TEST(QualityPreset, LevelsRiseFromPlainToRichAndClamp) {
    EXPECT_EQ(QualityPresetFor(0).shadowMapSize, 0);
    EXPECT_EQ(QualityPresetFor(0).msaa, 0);
    EXPECT_GT(QualityPresetFor(4).shadowMapSize, 0);
    EXPECT_GT(QualityPresetFor(4).msaa, 0);
    // Each level is compared with the one below it. Equal values pass, so neighbouring levels may
    // share a setting, but none may fall as the level rises.
    for (int level = 1; level <= 5; ++level) {
        QualityPreset lo = QualityPresetFor(level - 1), hi = QualityPresetFor(level);
        EXPECT_GE(hi.shadowMapSize, lo.shadowMapSize) << level;
        EXPECT_GE(hi.msaa, lo.msaa) << level;
        EXPECT_GE(hi.drawDistance, lo.drawDistance) << level;
    }
    // Levels outside 0 to 5 take the nearest end: -3 gives the preset of 0, and 9 gives that of 5.
    EXPECT_EQ(QualityPresetFor(-3).shadowMapSize, QualityPresetFor(0).shadowMapSize);
    EXPECT_EQ(QualityPresetFor(9).drawDistance, QualityPresetFor(5).drawDistance);
}

// Mean colour of the middle of an image, where the area textures show their fill.
Color MiddleColour(const Bitmap& img) {
    double sum[3] = {0, 0, 0};
    int n = 0;
    // Samples every fourth pixel of the middle half of the rows, between an eighth and a third of
    // the width, which is left of the centre. In a 256 by 256 image that is y from 64 to 188 and x
    // from 32 to 84, 32 * 14 = 448 samples. The image must be at least 3 pixels wide and 2 high to
    // give a sample.
    for (int y = img.height / 4; y < img.height * 3 / 4; y += 4)
        for (int x = img.width / 8; x < img.width / 3; x += 4) {
            const uint8_t* p = img.At(x, y);
            for (int k = 0; k < 3; ++k) sum[k] += p[k];
            ++n;
        }
    // The byte means are scaled from 0..255 to 0..1. Alpha is not measured and is simply set to 1.
    return {static_cast<float>(sum[0] / n / 255), static_cast<float>(sum[1] / n / 255),
            static_cast<float>(sum[2] / n / 255), 1};
}

TEST(TextureLibrary, TheThreeAreaTexturesAreMadeInTheirColours) {
    TextureLibrary& lib = TextureLibrary::Shared();
    const Bitmap* normal = lib.Find("parking_normal");
    const Bitmap* progress = lib.Find("parking_inprogress");
    const Bitmap* done = lib.Find("parking_completed");
    // Stops the test here on a missing image, since the pointers are dereferenced next.
    ASSERT_TRUE(normal && progress && done);
    Color n = MiddleColour(*normal), p = MiddleColour(*progress), d = MiddleColour(*done);
    // The margins are on the 0..1 scale, so 0.3 is about 77 of 255 steps. The checks compare
    // channels with each other, which leaves room to adjust a shade without breaking the test.
    EXPECT_GT(n.b, n.r + 0.3f);  // blue
    EXPECT_GT(p.r, p.b + 0.4f);  // amber
    EXPECT_GT(p.g, p.b);
    EXPECT_GT(d.g, d.r + 0.3f);  // green
    EXPECT_GT(d.g, d.b + 0.3f);
    EXPECT_FALSE(normal->repeat);  // a bay is drawn once across its area
}

TEST(TextureLibrary, EveryListedNameMakesAnImage) {
    TextureLibrary& lib = TextureLibrary::Shared();
    for (const char* name : {"camo_green", "camo_desert", "camo_urban", "camo_blue", "camo_pink", "asphalt",
                             "grass", "concrete", "water", "checker", "white", "ui_round", "ui_circle",
                             "ui_ring", "ui_arrow", "ui_star", "ui_coin", "ui_gem", "ui_pause"}) {
        const Bitmap* img = lib.Find(name);
        ASSERT_NE(img, nullptr) << name;
        EXPECT_GT(img->width, 0) << name;
        // Four bytes per pixel with no padding between rows. The cast comes first so that the
        // whole product is computed as size_t and not as int.
        EXPECT_EQ(img->rgba.size(), static_cast<size_t>(img->width) * img->height * 4) << name;
    }
    EXPECT_EQ(lib.Find("no_such_image"), nullptr);
}

TEST(DrivingIcons, EachControlHasASpriteOnceRegistered) {
    // Has to run before the lookups, which search the shared library for these names.
    RegisterDrivingIcons();
    TextureLibrary& lib = TextureLibrary::Shared();
    for (const char* name :
         {"ui_wheel", "ui_pedal_gas", "ui_pedal_brake", "ui_handbrake", "ui_mirror", "ui_gear"}) {
        const Bitmap* img = lib.Find(name);
        ASSERT_NE(img, nullptr) << name;
        EXPECT_GT(img->width, 0) << name;
        EXPECT_FALSE(img->repeat) << name;  // sprites clamp
        // Drawn shapes, not an empty square: some pixels are covered and some are not.
        size_t covered = 0, pixels = img->rgba.size() / 4;
        // Byte 3 of each pixel is its alpha. The comparison adds 1 for a pixel more than about
        // half opaque and 0 otherwise, so faint edge pixels do not count as covered.
        for (size_t i = 0; i < pixels; ++i) covered += img->rgba[i * 4 + 3] > 128;
        EXPECT_GT(covered, pixels / 10) << name;
        EXPECT_LT(covered, pixels) << name;
    }
}

TEST(TextureLibrary, RegisteringAgainReplacesTheImageAndRaisesItsVersion) {
    TextureLibrary& lib = TextureLibrary::Shared();
    Bitmap a;
    a.width = a.height = 1;
    a.rgba = {255, 0, 0, 255};
    lib.Register("test_swatch", a);
    unsigned v1 = lib.Version("test_swatch");
    a.rgba = {0, 255, 0, 255};
    lib.Register("test_swatch", a);
    EXPECT_GT(lib.Version("test_swatch"), v1);
    // The green byte was 0 in the first image and is 255 in the second, so this tells the
    // replacement from the original.
    EXPECT_EQ(lib.Find("test_swatch")->rgba[1], 255);
    // A name that was never registered has version 0.
    EXPECT_EQ(lib.Version("never_registered"), 0u);
}

}  // namespace
}  // namespace lw
