// Surface textures made in code: parking-area markings, camouflage patterns and ground surfaces.
#include <cmath>

#include "engine/render/GeneratedImages.h"
#include "engine/render/ImagePainter.h"
#include "engine/render/TextureLibrary.h"

namespace lw {

namespace {

// The symbol offsets in ParkingArea are pixels from the centre of this size, (128, 256), so they
// do not scale when it changes.
constexpr int kAreaW = 256, kAreaH = 512;

// A parking bay: translucent fill, a bold white frame, and a symbol per state.
Bitmap ParkingArea(Color fill, int symbol, Color mark = {1, 1, 1, 0.9f}) {
    ImagePainter p(kAreaW, kAreaH);
    const float cx = kAreaW / 2.0f, cy = kAreaH / 2.0f;
    p.Fill([&](float x, float y) { return ImagePainter::RoundedRect(x, y, cx, cy, cx - 6, cy - 6, 18); },
           fill);
    // Frame: outer rounded rect minus inner one.
    p.Fill(
        [&](float x, float y) {
            // The larger of outer and negated inner keeps what is in the first shape but not in
            // the second. The insets of 6 and 24 pixels make the frame 18 pixels wide. It is
            // painted after the fill, which would otherwise tint it.
            float outer = ImagePainter::RoundedRect(x, y, cx, cy, cx - 6, cy - 6, 18);
            float inner = ImagePainter::RoundedRect(x, y, cx, cy, cx - 24, cy - 24, 8);
            return std::max(outer, -inner);
        },
        {1, 1, 1, 1});
    if (symbol == 0) {
        // "P" made of a stem and a bowl.
        p.Fill([&](float x,
                   float y) { return ImagePainter::Segment(x, y, cx - 40, cy - 90, cx - 40, cy + 90, 14); },
               mark);
        p.Fill(
            [&](float x, float y) {
                // The absolute value turns the circle's outline into a band 14 pixels to each
                // side, from radius 32 to 60.
                float ring = std::fabs(ImagePainter::Circle(x, y, cx + 2, cy - 42, 46)) - 14;
                // Left of the stem's centre line the band is cut away, since it would otherwise
                // stick out at x = 70. The cut at x = 88 is hidden under the stem, which covers 74
                // to 102.
                return x < cx - 40 ? std::max(ring, (cx - 40) - x) : ring;
            },
            mark);
    } else if (symbol == 1) {
        // Exclamation mark.
        p.Fill([&](float x, float y) { return ImagePainter::Segment(x, y, cx, cy - 90, cx, cy + 30, 16); },
               mark);
        // The bar's round end reaches cy + 46 and the dot begins at cy + 57, which leaves a gap of
        // 11 pixels.
        p.Fill([&](float x, float y) { return ImagePainter::Circle(x, y, cx, cy + 75, 18); }, mark);
    } else {
        // Tick.
        p.Fill(
            [&](float x, float y) { return ImagePainter::Segment(x, y, cx - 60, cy, cx - 15, cy + 48, 16); },
            mark);
        // Both strokes share the point (cx - 15, cy + 48) and the same half width, so their round
        // ends form a smooth elbow.
        p.Fill([&](float x,
                   float y) { return ImagePainter::Segment(x, y, cx - 15, cy + 48, cx + 65, cy - 60, 16); },
               mark);
    }
    Bitmap img = p.Take();
    img.repeat = false;
    return img;
}

Bitmap Camouflage(Color a, Color b, Color c, Color d, uint32_t seed) {
    return CamouflagePattern({a, b, c, d}, seed);
}

Color Mix(Color a, Color b, float t) {
    return {LerpF(a.r, b.r, t), LerpF(a.g, b.g, t), LerpF(a.b, b.b, t), LerpF(a.a, b.a, t)};
}

// Blends from base towards dark by two layers of noise. The weights add up to 1, so `grain` is the
// largest share of dark: with 0.6 a pixel goes at most 60 % of the way. Both periods are whole
// numbers, which keeps the image tiling.
Bitmap Grainy(Color base, Color dark, float grain, int period, uint32_t seed) {
    ImagePainter p(256, 256);
    p.Shade([&](float u, float v) {
        float n = TileNoise(u, v, period, seed) * 0.6f + TileNoise(u, v, period * 4, seed + 3) * 0.4f;
        return Mix(base, dark, n * grain);
    });
    return p.Take();
}

}  // namespace

Bitmap CamouflagePattern(const std::array<Color, 4>& shades, uint32_t seed) {
    const Color a = shades[0], b = shades[1], c = shades[2], d = shades[3];
    ImagePainter p(256, 256);
    p.Shade([&](float u, float v) {
        // Two independent noise fields: n1 places the deep and dark patches, n2 the light ones.
        float n1 = TileNoise(u, v, 6, seed) * 0.7f + TileNoise(u, v, 12, seed + 1) * 0.3f;
        float n2 = TileNoise(u, v, 5, seed + 7) * 0.7f + TileNoise(u, v, 10, seed + 9) * 0.3f;
        // The order decides which shade wins where patches overlap: deep, then light, then dark,
        // with base as the rest. For example n1 = 0.70 gives deep whatever n2 is, n1 = 0.30 with
        // n2 = 0.60 gives light, and n1 = 0.30 with n2 = 0.50 gives dark.
        if (n1 > 0.62f) return d;
        if (n2 > 0.58f) return c;
        if (n1 < 0.38f) return b;
        return a;
    });
    return p.Take();
}

void RegisterGeneratedTextures(TextureLibrary& lib) {
    lib.RegisterGenerator("parking_normal", [] { return ParkingArea({0.20f, 0.55f, 1.0f, 0.55f}, 0); });
    lib.RegisterGenerator("parking_inprogress", [] { return ParkingArea({1.0f, 0.55f, 0.10f, 0.60f}, 1); });
    lib.RegisterGenerator("parking_completed", [] { return ParkingArea({0.15f, 0.85f, 0.30f, 0.60f}, 2); });
    // The colour-blind palette's completed marking: white with a dark tick, apart from blue and orange.
    lib.RegisterGenerator("parking_completed_palette", [] {
        return ParkingArea({0.96f, 0.96f, 0.96f, 0.70f}, 2, {0.08f, 0.10f, 0.20f, 0.95f});
    });

    // CamouflagePattern also uses the seed plus 1, 7 and 9. The five camouflage seeds here are
    // spaced so that no two patterns share a noise field; check this when adding one.
    lib.RegisterGenerator("camo_green", [] {
        return Camouflage({0.33f, 0.40f, 0.22f, 1}, {0.20f, 0.26f, 0.14f, 1}, {0.52f, 0.47f, 0.30f, 1},
                          {0.10f, 0.11f, 0.08f, 1}, 11);
    });
    lib.RegisterGenerator("camo_desert", [] {
        return Camouflage({0.80f, 0.70f, 0.50f, 1}, {0.66f, 0.54f, 0.36f, 1}, {0.90f, 0.83f, 0.66f, 1},
                          {0.48f, 0.38f, 0.26f, 1}, 23);
    });
    lib.RegisterGenerator("camo_urban", [] {
        return Camouflage({0.62f, 0.64f, 0.66f, 1}, {0.40f, 0.42f, 0.45f, 1}, {0.85f, 0.86f, 0.87f, 1},
                          {0.18f, 0.19f, 0.21f, 1}, 37);
    });
    lib.RegisterGenerator("camo_blue", [] {
        return Camouflage({0.25f, 0.45f, 0.75f, 1}, {0.12f, 0.25f, 0.50f, 1}, {0.55f, 0.72f, 0.92f, 1},
                          {0.06f, 0.10f, 0.25f, 1}, 41);
    });
    lib.RegisterGenerator("camo_pink", [] {
        return Camouflage({0.95f, 0.55f, 0.72f, 1}, {0.80f, 0.30f, 0.52f, 1}, {1.0f, 0.80f, 0.88f, 1},
                          {0.45f, 0.12f, 0.30f, 1}, 53);
    });

    lib.RegisterGenerator("asphalt", [] {
        return Grainy({0.36f, 0.37f, 0.40f, 1}, {0.22f, 0.23f, 0.25f, 1}, 0.6f, 8, 5);
    });
    lib.RegisterGenerator("grass", [] {
        return Grainy({0.45f, 0.70f, 0.30f, 1}, {0.28f, 0.50f, 0.18f, 1}, 0.8f, 6, 9);
    });
    lib.RegisterGenerator("concrete", [] {
        ImagePainter p(256, 256);
        p.Shade([](float u, float v) {
            float n = TileNoise(u, v, 16, 13) * 0.5f + TileNoise(u, v, 64, 17) * 0.5f;
            // At 256 pixels this darkens the first three columns and rows. Only two edges carry
            // the joint, so repeated tiles show a single line between slabs, not a double one.
            float joint = (u < 0.01f || v < 0.01f) ? 0.25f : 0.0f;
            float g = 0.80f - n * 0.12f - joint;
            return Color{g, g * 0.99f, g * 0.96f, 1};
        });
        return p.Take();
    });
    lib.RegisterGenerator("water", [] {
        ImagePainter p(256, 256);
        p.Shade([](float u, float v) {
            float n = TileNoise(u, v, 8, 21) * 0.6f + TileNoise(u, v, 16, 25) * 0.4f;
            // Clamping comes before squaring, or low noise would turn into bright crests. With n =
            // 0.70 the crest is 0.45 squared, about 0.20, and the blend below is about 0.27.
            float crest = std::pow(Clamp01((n - 0.55f) * 3.0f), 2.0f);
            return Mix({0.10f, 0.45f, 0.70f, 1}, {0.75f, 0.92f, 1.0f, 1}, crest * 0.8f + n * 0.15f);
        });
        return p.Take();
    });
    lib.RegisterGenerator("checker", [] {
        ImagePainter p(64, 64);
        p.Shade([](float u, float v) {
            // Pixel centres keep u and v below 1, so the indexes run from 0 to 7. The even count
            // of squares lets the pattern continue across tile edges.
            bool odd = (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2;
            return odd ? Color{0.1f, 0.1f, 0.1f, 1} : Color{0.95f, 0.95f, 0.95f, 1};
        });
        return p.Take();
    });
    lib.RegisterGenerator("white", [] { return ImagePainter(4, 4, {1, 1, 1, 1}).Take(); });
}

}  // namespace lw
