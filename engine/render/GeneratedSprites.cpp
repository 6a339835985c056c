// UI sprites made in code. White shapes are tinted by the image colour; coins and gems carry colour.
#include <algorithm>
#include <cmath>

#include "engine/render/GeneratedImages.h"
#include "engine/render/ImagePainter.h"
#include "engine/render/TextureLibrary.h"

namespace lw {

namespace {

constexpr Color kWhite{1, 1, 1, 1};

// Finishes a sprite: takes the bitmap out of the painter, which must not be painted on afterwards,
// and sets every border entry to the same width in pixels.
Bitmap Sprite(ImagePainter& p, int border = 0) {
    Bitmap img = p.Take();
    img.repeat = false;
    for (int& b : img.border) b = border;
    return img;
}

// The panel spans 1 to 95 and its corners curve over 28 pixels, so the curve ends at 29, within
// the 32-pixel border. Keep the border at 29 or more if the radius changes, or the curve runs into
// the middle part.
Bitmap RoundedPanel() {
    ImagePainter p(96, 96);
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 48, 48, 47, 47, 28); }, kWhite);
    return Sprite(p, 32);
}

Bitmap Disc(float ringWidth) {
    ImagePainter p(128, 128);
    p.Fill(
        [&](float x, float y) {
            // A positive width cuts a hole by taking the larger of two distances. With 12, the
            // ring lies between radius 50 (d = -12) and 62 (d = 0); at the centre d = -62 gives
            // 50, which is outside. Zero keeps the full disc.
            float d = ImagePainter::Circle(x, y, 64, 64, 62);
            return ringWidth > 0 ? std::max(d, -(d + ringWidth)) : d;
        },
        kWhite);
    return Sprite(p);
}

Bitmap ArrowRight() {
    ImagePainter p(128, 128);
    p.Fill(
        [](float x, float y) {
            // Subtracting 2 grows the triangle by two pixels on all sides and rounds its corners,
            // so the tip reaches x = 114.
            return ImagePainter::Triangle(x, y, {30, 14}, {112, 64}, {30, 114}) - 2;
        },
        kWhite);
    return Sprite(p);
}

Bitmap Star() {
    ImagePainter p(128, 128);
    p.Fill(
        [](float x, float y) {
            // Five-pointed star as the union of five triangles around the centre.
            float best = 1e9f;
            // Each point has its tip at radius 60 and its two base corners at radius 24, 36
            // degrees to either side. For i = 0 the tip is at -90 degrees, (64, 6), and the
            // corners are at -54 and -126 degrees.
            for (int i = 0; i < 5; ++i) {
                float a0 = (-90.0f + i * 72.0f) * kDegToRad;
                float a1 = a0 + 144.0f * kDegToRad;
                float a2 = a0 - 144.0f * kDegToRad;
                Vec2 tip{64 + 60 * std::cos(a0), 66 + 60 * std::sin(a0)};
                Vec2 l{64 + 24 * std::cos(a1 - 108.0f * kDegToRad),
                       66 + 24 * std::sin(a1 - 108.0f * kDegToRad)};
                Vec2 r{64 + 24 * std::cos(a2 + 108.0f * kDegToRad),
                       66 + 24 * std::sin(a2 + 108.0f * kDegToRad)};
                best = std::min(best, ImagePainter::Triangle(x, y, tip, l, r));
            }
            // The disc fills the middle that the triangles leave open; at radius 26 it also covers
            // the inner corners at 24.
            return std::min(best, ImagePainter::Circle(x, y, 64, 66, 26));
        },
        kWhite);
    return Sprite(p);
}

// Later fills lie on top: the rim disc, then a smaller face that leaves 12 pixels of rim, then a
// bar in the rim's colour.
Bitmap Coin() {
    ImagePainter p(128, 128);
    p.Fill([](float x, float y) { return ImagePainter::Circle(x, y, 64, 64, 60); }, {0.93f, 0.62f, 0.08f, 1});
    p.Fill([](float x, float y) { return ImagePainter::Circle(x, y, 64, 64, 48); }, {1.0f, 0.82f, 0.20f, 1});
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 64, 64, 10, 28, 6); },
           {0.93f, 0.62f, 0.08f, 1});
    return Sprite(p);
}

Bitmap Gem() {
    ImagePainter p(128, 128);
    p.Fill(
        [](float x, float y) {
            return ImagePainter::Triangle(x, y, {10, 46}, {118, 46}, {64, 118});
        },
        {0.10f, 0.65f, 0.95f, 1});
    p.Fill(
        [](float x, float y) {
            // The upper part is a four-sided shape split into two triangles along the line from
            // (34, 14) to (118, 46); the smaller distance joins them.
            return std::min(ImagePainter::Triangle(x, y, {10, 46}, {34, 14}, {118, 46}),
                            ImagePainter::Triangle(x, y, {34, 14}, {94, 14}, {118, 46}));
        },
        {0.45f, 0.85f, 1.0f, 1});
    return Sprite(p);
}

Bitmap Pause() {
    ImagePainter p(128, 128);
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 44, 64, 12, 40, 5); }, kWhite);
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 84, 64, 12, 40, 5); }, kWhite);
    return Sprite(p);
}

}  // namespace

void RegisterGeneratedSprites(TextureLibrary& lib) {
    lib.RegisterGenerator("ui_round", RoundedPanel);
    lib.RegisterGenerator("ui_circle", [] { return Disc(0); });
    lib.RegisterGenerator("ui_ring", [] { return Disc(12); });
    lib.RegisterGenerator("ui_arrow", ArrowRight);
    lib.RegisterGenerator("ui_star", Star);
    lib.RegisterGenerator("ui_coin", Coin);
    lib.RegisterGenerator("ui_gem", Gem);
    lib.RegisterGenerator("ui_pause", Pause);
}

}  // namespace lw
