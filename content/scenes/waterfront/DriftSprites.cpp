/*
 * Draws the two rating stars in code and registers them by name with the shared texture library.
 * Each picture is the same star shape filled twice, a rim first and a smaller face over it, and
 * the filled and empty versions differ only in their colours.
 */
#include "content/scenes/waterfront/DriftSprites.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/ImagePainter.h"
#include "engine/render/TextureLibrary.h"

namespace lw {

namespace {

// A five-pointed star, point up, as the union of its five points and its inner pentagon.
float StarDistance(float x, float y, float cx, float cy, float outer, float inner) {
    std::array<Vec2, 5> tips{}, notches{};
    for (int i = 0; i < 5; ++i) {
        // Tips are 72 degrees apart, starting at -90, which is up because y grows downwards; each
        // notch lies 36 degrees after its tip.
        float a = -kPi / 2 + 2 * kPi * static_cast<float>(i) / 5;
        float b = a + kPi / 5;
        tips[static_cast<size_t>(i)] = {cx + outer * std::cos(a), cy + outer * std::sin(a)};
        notches[static_cast<size_t>(i)] = {cx + inner * std::cos(b), cy + inner * std::sin(b)};
    }
    float d = 1e9f;
    const Vec2 centre{cx, cy};
    for (size_t i = 0; i < 5; ++i) {
        // Adding 4 modulo 5 steps back one notch without going negative: tip 0 lies between
        // notches 4 and 0.
        const Vec2 before = notches[(i + 4) % 5], after = notches[i];
        d = std::min(d, ImagePainter::Triangle(x, y, tips[i], before, after));
        d = std::min(d, ImagePainter::Triangle(x, y, centre, before, after));
    }
    return d;
}

Bitmap Star(Color face, Color rim) {
    ImagePainter p(128, 128);
    // Subtracting 3 grows the shape by 3 pixels and rounds its tips. The rim must be filled before
    // the face, which would otherwise be covered.
    p.Fill([](float x, float y) { return StarDistance(x, y, 64, 68, 60, 26) - 3; }, rim);
    p.Fill([](float x, float y) { return StarDistance(x, y, 64, 68, 50, 21); }, face);
    Bitmap img = p.Take();
    img.repeat = false;
    return img;
}

}  // namespace

void RegisterDriftSprites() {
    TextureLibrary& lib = TextureLibrary::Shared();
    // Testing one name is enough, as both are registered together.
    if (lib.Has(kFilledStarSprite)) return;
    lib.RegisterGenerator(kFilledStarSprite, [] {
        return Star({1.0f, 0.80f, 0.16f, 1}, {0.85f, 0.52f, 0.05f, 1});
    });
    lib.RegisterGenerator(kEmptyStarSprite, [] {
        return Star({0.30f, 0.34f, 0.44f, 1}, {0.55f, 0.60f, 0.70f, 1});
    });
}

}  // namespace lw
