/*
 * Paints the menu icons in code and offers them to the shared texture library by name. Each
 * painting function makes an ImagePainter, lays shapes on it from back to front, and ends in
 * Finish, which turns the canvas into a Bitmap. A shape is a distance function, negative inside
 * and positive outside, so shapes are joined, hollowed, grown or shrunk by plain arithmetic on the
 * distance. Coordinates are pixels with y growing downwards. RegisterMenuSprites connects the
 * functions to their names and must run before a sprite is looked up.
 */
#include "content/scenes/menu/MenuSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ImagePainter.h"
#include "engine/render/TextureLibrary.h"

namespace lw {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
using P = ImagePainter;

// Called after the last fill. Repeat is switched off because these are single pictures, not tiles,
// and every border side gets the same value, 0 for all the sprites here.
Bitmap Finish(ImagePainter& p, int border = 0) {
    Bitmap img = p.Take();
    img.repeat = false;
    for (int& b : img.border) b = border;
    return img;
}

// A padlock centred at (cx, cy), `s` pixels high.
void PaintLock(ImagePainter& p, float cx, float cy, float s, Color body, Color hole) {
    // RoundedRect takes half sizes, so with s = 120 and cy = 64 the body is centred at y 83.2 and
    // spans 47.2 to 119.2.
    const float bw = s * 0.42f, bh = s * 0.30f, by = cy + s * 0.16f;
    // Taking the absolute distance to a circle and subtracting a thickness leaves a ring, 0.12 s
    // wide. Its lower part disappears under the body filled next in the same colour.
    p.Fill([&](float x,
               float y) { return std::fabs(P::Circle(x, y, cx, by - bh * 0.9f, s * 0.26f)) - s * 0.06f; },
           body);
    p.Fill([&](float x, float y) { return P::RoundedRect(x, y, cx, by, bw, bh, s * 0.07f); }, body);
    p.Fill([&](float x, float y) { return P::Circle(x, y, cx, by - s * 0.04f, s * 0.07f); }, hole);
    p.Fill([&](float x, float y) { return P::Segment(x, y, cx, by, cx, by + s * 0.14f, s * 0.035f); }, hole);
}

Bitmap Lock() {
    ImagePainter p(128, 128);
    PaintLock(p, 64, 64, 120, kWhite, {0, 0, 0, 0.35f});
    return Finish(p);
}

// Two plates of equal size, the darker one 7 pixels lower, so that it shows as a lip under the
// bright face: rows 11 to 181 against 4 to 174.
Bitmap LevelFace(bool locked) {
    constexpr int w = 256, h = 184;
    ImagePainter p(w, h);
    const Color top = locked ? Color{0.36f, 0.39f, 0.46f, 1} : Color{0.22f, 0.78f, 0.36f, 1};
    const Color low = locked ? Color{0.26f, 0.28f, 0.34f, 1} : Color{0.13f, 0.58f, 0.26f, 1};
    p.Fill(
        [&](float x, float y) {
            return P::RoundedRect(x, y, w / 2.0f, h / 2.0f + 4, w / 2.0f - 3, h / 2.0f - 7, 26);
        },
        low);
    p.Fill(
        [&](float x, float y) {
            return P::RoundedRect(x, y, w / 2.0f, h / 2.0f - 3, w / 2.0f - 3, h / 2.0f - 7, 26);
        },
        top);
    // The keyhole has the colour of the darker plate, so it looks cut through the lock.
    if (locked) PaintLock(p, w / 2.0f, h / 2.0f - 4, 70, {1, 1, 1, 0.9f}, {0.26f, 0.28f, 0.34f, 1});
    return Finish(p);
}

Bitmap Tilt() {
    ImagePainter p(128, 128);
    // The sample point is turned instead of the shape: a rotation keeps distances, so the upright
    // rectangle can be used unchanged. The angle is in radians, about 24 degrees.
    const float a = 0.42f, c = std::cos(a), s = std::sin(a);
    auto phone = [&](float x, float y) {
        float dx = x - 64, dy = y - 64;
        float u = dx * c + dy * s, v = -dx * s + dy * c;
        return P::RoundedRect(u + 64, v + 64, 64, 64, 30, 52, 10);
    };
    // Keeps only points inside the phone and within 8 pixels of its edge: a distance of -3 gives
    // -3 and is painted, -20 gives 12 and is not.
    p.Fill([&](float x, float y) { return std::max(phone(x, y), -phone(x, y) - 8); }, kWhite);
    // Adding 14 shrinks the shape by 14 pixels, which leaves a 6-pixel gap between the outline and
    // the faint screen.
    p.Fill([&](float x, float y) { return phone(x, y) + 14; }, {1, 1, 1, 0.3f});
    return Finish(p);
}

Bitmap Touch() {
    ImagePainter p(128, 128);
    for (int side = -1; side <= 1; side += 2) {
        const float cx = 64 + side * 30.0f;
        p.Fill([&](float x, float y) { return P::RoundedRect(x, y, cx, 64, 26, 40, 10); }, kWhite);
        // Multiplying by side mirrors the arrow: for -1 the tip is at x 22 and the base at 44, so
        // it points left.
        Vec2 tip{cx + side * 12.0f, 64}, b1{cx - side * 10.0f, 48}, b2{cx - side * 10.0f, 80};
        p.Fill([&](float x, float y) { return P::Triangle(x, y, tip, b1, b2); }, {0.1f, 0.12f, 0.2f, 1});
    }
    return Finish(p);
}

Bitmap CarSide() {
    ImagePainter p(192, 96);
    p.Fill([](float x, float y) { return P::RoundedRect(x, y, 96, 56, 88, 18, 10); }, kWhite);
    // The cabin reaches down to y 50 and the body starts at 38, so they overlap and no gap shows
    // between them.
    p.Fill([](float x, float y) { return P::RoundedRect(x, y, 92, 34, 46, 16, 12); }, kWhite);
    p.Fill([](float x, float y) { return P::RoundedRect(x, y, 92, 36, 38, 10, 6); },
           {0.1f, 0.12f, 0.2f, 0.7f});
    for (float cx : {46.0f, 146.0f}) {
        p.Fill([&](float x, float y) { return P::Circle(x, y, cx, 74, 17); }, {0.1f, 0.12f, 0.2f, 1});
        p.Fill([&](float x, float y) { return P::Circle(x, y, cx, 74, 7); }, kWhite);
    }
    return Finish(p);
}

Bitmap Play() {
    ImagePainter p(128, 128);
    p.Fill([](float x, float y) { return P::RoundedRect(x, y, 64, 64, 60, 44, 14); }, kWhite);
    p.Fill(
        [](float x, float y) {
            return P::Triangle(x, y, {50, 40}, {50, 88}, {90, 64});
        },
        {0.9f, 0.2f, 0.2f, 1});
    return Finish(p);
}

Bitmap ArrowLeft() {
    ImagePainter p(128, 128);
    // Subtracting 2 grows the triangle by 2 pixels on every side.
    p.Fill([](float x, float y) { return P::Triangle(x, y, {98, 14}, {16, 64}, {98, 114}) - 2; }, kWhite);
    return Finish(p);
}

// A green disc with a white tick: a claimed day of the calendar.
Bitmap Tick() {
    ImagePainter p(120, 120);
    p.Fill([](float x, float y) { return P::Circle(x, y, 60, 60, 56); }, {0.20f, 0.74f, 0.33f, 1});
    p.Fill(
        [](float x, float y) {
            // The smaller of two distances is the union of the shapes, so both strokes, which meet
            // at (52, 82), are filled as one.
            return std::min(P::Segment(x, y, 32, 62, 52, 82, 9), P::Segment(x, y, 52, 82, 90, 40, 9));
        },
        kWhite);
    return Finish(p);
}

// A chest: a wooden box with a band and a lock plate, in silver or gold.
Bitmap Chest(Color metal) {
    ImagePainter p(192, 160);
    const Color wood{0.55f, 0.33f, 0.16f, 1}, dark{0.36f, 0.2f, 0.1f, 1};
    p.Fill([](float x, float y) { return P::RoundedRect(x, y, 96, 100, 84, 52, 12); }, wood);
    p.Fill([](float x, float y) { return P::RoundedRect(x, y, 96, 46, 84, 30, 22); }, dark);
    // Drawn after the box and the lid to cover their seam: the lid ends at y 76 and the band spans
    // 68 to 84.
    p.Fill([](float x, float y) { return P::RoundedRect(x, y, 96, 76, 88, 8, 3); }, metal);
    for (float cx : {26.0f, 166.0f})
        p.Fill([cx](float x, float y) { return P::RoundedRect(x, y, cx, 96, 7, 60, 3); }, metal);
    p.Fill([](float x, float y) { return P::RoundedRect(x, y, 96, 88, 18, 22, 5); }, metal);
    p.Fill([](float x, float y) { return P::Circle(x, y, 96, 86, 5); }, dark);
    return Finish(p);
}

}  // namespace

void RegisterMenuSprites() {
    // A static local is initialised once, even with several threads calling, so the registrations
    // run on the first call only. The returned true just gives the static a value.
    static const bool done = [] {
        TextureLibrary& lib = TextureLibrary::Shared();
        lib.RegisterGenerator("ui_lock", Lock);
        // A generator takes no arguments, so painters that need one are wrapped in a lambda that
        // fixes it.
        lib.RegisterGenerator("ui_level_open", [] { return LevelFace(false); });
        lib.RegisterGenerator("ui_level_locked", [] { return LevelFace(true); });
        lib.RegisterGenerator("ui_tilt", Tilt);
        lib.RegisterGenerator("ui_touch", Touch);
        lib.RegisterGenerator("ui_car", CarSide);
        lib.RegisterGenerator("ui_play", Play);
        lib.RegisterGenerator("ui_arrow_left", ArrowLeft);
        lib.RegisterGenerator("ui_tick", Tick);
        lib.RegisterGenerator("ui_chest_silver", [] { return Chest({0.82f, 0.85f, 0.9f, 1}); });
        lib.RegisterGenerator("ui_chest_gold", [] { return Chest({1.0f, 0.8f, 0.16f, 1}); });
        return true;
    }();
    (void)done;
}

}  // namespace lw
