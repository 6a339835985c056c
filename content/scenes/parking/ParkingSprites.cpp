/*
 * Draws the parking icons and the lot's ground in code and offers them by name through the shared
 * texture library. An icon is built from shape functions that are negative inside and positive
 * outside, so max intersects two shapes and abs(d) - w turns an outline into a ring. Later fills
 * lie over earlier ones, so the backing shape has to come first, and y grows downwards. Icons
 * leave through Sprite, which turns repeating off, while the ground skips it because it is tiled.
 */
#include "content/scenes/parking/ParkingSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ImagePainter.h"
#include "engine/render/TextureLibrary.h"

namespace lw {

namespace {

constexpr Color kWhite{1, 1, 1, 1};

// Shared last step of the icons: without repeat, filtering at a border can't pull in colour from
// the opposite edge.
Bitmap Sprite(ImagePainter& p) {
    Bitmap img = p.Take();
    img.repeat = false;
    return img;
}

Bitmap CrashIcon() {
    ImagePainter p(128, 128);
    // An eight-pointed burst with an exclamation mark cut out of it.
    p.Fill(
        [](float x, float y) {
            float dx = x - 64, dy = y - 64;
            float a = std::atan2(dy, dx);
            // The radius swings between 32 and 60 eight times round: 60 at angle 0, 32 at 22.5
            // degrees. The longest points stay 4 pixels inside the bitmap.
            float r = 46 + 14 * std::cos(8 * a);
            return std::sqrt(dx * dx + dy * dy) - r;
        },
        kWhite);
    p.Fill([](float x, float y) { return ImagePainter::Segment(x, y, 64, 36, 64, 74, 8); }, {0, 0, 0, 0.85f});
    p.Fill([](float x, float y) { return ImagePainter::Circle(x, y, 64, 92, 8); }, {0, 0, 0, 0.85f});
    return Sprite(p);
}

Bitmap LotIcon() {
    ImagePainter p(128, 128);
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 64, 64, 58, 58, 20); }, kWhite);
    Color ink{0.10f, 0.36f, 0.80f, 1};
    // The letter P: a stem and a bowl.
    p.Fill([](float x, float y) { return ImagePainter::Segment(x, y, 48, 30, 48, 100, 9); }, ink);
    p.Fill(
        [](float x, float y) {
            // The ring covers radii 11 to 29, and max keeps only the part right of x = 48: (82,
            // 50) gives max(-9, -34) = -9, inside, while (42, 50) gives max(-9, 6) = 6, outside.
            float ring = std::fabs(ImagePainter::Circle(x, y, 62, 50, 20)) - 9;
            return std::max(ring, 48 - x);
        },
        ink);
    p.Fill([](float x, float y) { return ImagePainter::Segment(x, y, 48, 30, 62, 30, 9); }, ink);
    p.Fill([](float x, float y) { return ImagePainter::Segment(x, y, 48, 70, 62, 70, 9); }, ink);
    return Sprite(p);
}

Bitmap TimerIcon() {
    ImagePainter p(128, 128);
    // The ring spans radii 38 to 54, so its top at y = 16 runs into the crown drawn next and
    // leaves no seam.
    p.Fill([](float x, float y) { return std::fabs(ImagePainter::Circle(x, y, 64, 70, 46)) - 8; }, kWhite);
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 64, 14, 14, 7, 3); }, kWhite);
    p.Fill([](float x, float y) { return ImagePainter::Segment(x, y, 64, 70, 64, 40, 6); }, kWhite);
    p.Fill([](float x, float y) { return ImagePainter::Segment(x, y, 64, 70, 84, 80, 6); }, kWhite);
    return Sprite(p);
}

Bitmap RestartIcon() {
    ImagePainter p(128, 128);
    p.Fill(
        [](float x, float y) {
            float ring = std::fabs(ImagePainter::Circle(x, y, 64, 64, 40)) - 9;
            // Leave a gap at the upper right where the arrow head sits.
            float gap = -(std::min(x - 64, 64 - y));
            // gap is negative only above and to the right of the centre, where -gap pushes the
            // point outside: (92, 36) gives 28. Elsewhere the ring passes unchanged.
            return std::max(ring, gap < 0 ? -gap : ring);
        },
        kWhite);
    p.Fill(
        [](float x, float y) {
            return ImagePainter::Triangle(x, y, {82, 6}, {82, 44}, {112, 25});
        },
        kWhite);
    return Sprite(p);
}

Bitmap CarIcon() {
    ImagePainter p(256, 128);
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 128, 78, 116, 22, 14); }, kWhite);
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 120, 46, 60, 22, 18); }, kWhite);
    // The wheels are filled after the body and cabin so that they cover the lower edge.
    p.Fill([](float x, float y) { return ImagePainter::Circle(x, y, 62, 102, 20); },
           {0.15f, 0.15f, 0.18f, 1});
    p.Fill([](float x, float y) { return ImagePainter::Circle(x, y, 194, 102, 20); },
           {0.15f, 0.15f, 0.18f, 1});
    return Sprite(p);
}

Bitmap VideoIcon() {
    ImagePainter p(128, 128);
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 64, 64, 58, 44, 14); }, kWhite);
    p.Fill(
        [](float x, float y) {
            return ImagePainter::Triangle(x, y, {50, 40}, {50, 88}, {90, 64});
        },
        {0.85f, 0.2f, 0.2f, 1});
    return Sprite(p);
}

// The lot's ground: a light, fresh asphalt with a soft grain and fine speckles, bright enough that the
// material can stay white and the painted lines and bays still stand out.
Bitmap LotAsphalt() {
    ImagePainter p(256, 256);
    const Color light{0.46f, 0.47f, 0.50f, 1}, dark{0.36f, 0.37f, 0.40f, 1};
    p.Shade([&](float u, float v) {
        // The weights add up to 1, so n keeps the range of the noise itself.
        float n = TileNoise(u, v, 8, 5) * 0.6f + TileNoise(u, v, 32, 8) * 0.4f;
        float speck = TileNoise(u, v, 128, 12);
        // A speckle moves the colour towards dark. With n = 1 the sum would reach 1.15, so the
        // clamp keeps the mix between the two greys.
        float t = std::clamp(n * 0.8f + (speck > 0.8f ? 0.35f : 0.0f), 0.0f, 1.0f);
        return Color{light.r + (dark.r - light.r) * t, light.g + (dark.g - light.g) * t,
                     light.b + (dark.b - light.b) * t, 1};
    });
    return p.Take();
}

}  // namespace

void RegisterParkingSprites() {
    TextureLibrary& lib = TextureLibrary::Shared();
    // "park_crash" stands for the whole set, so repeated calls register nothing twice.
    if (lib.Has("park_crash")) return;
    lib.RegisterGenerator("park_crash", CrashIcon);
    lib.RegisterGenerator("park_lot", LotIcon);
    lib.RegisterGenerator("park_timer", TimerIcon);
    lib.RegisterGenerator("park_restart", RestartIcon);
    lib.RegisterGenerator("park_car", CarIcon);
    lib.RegisterGenerator("park_video", VideoIcon);
    lib.RegisterGenerator("park_asphalt", LotAsphalt);
}

}  // namespace lw
