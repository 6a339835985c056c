/*
 * Paints the driving controls' pictures from discs, bars and rounded rectangles, and registers the
 * painters by name in the shared texture library. Within a picture the order of the fills matters,
 * as later shapes cover earlier ones. Most shapes capture local values by reference, which relies
 * on Fill being done with the shape when it returns.
 */
#include "content/scenes/DrivingIcons.h"

#include <cmath>

#include "engine/render/ImagePainter.h"
#include "engine/render/TextureLibrary.h"

namespace lw {

namespace {

constexpr Color kWhite{1, 1, 1, 1};

Bitmap Sprite(ImagePainter& p) {
    Bitmap img = p.Take();
    img.repeat = false;
    return img;
}

Bitmap SteeringWheel() {
    constexpr float c = 128;
    ImagePainter p(256, 256);
    Color rim{1, 1, 1, 1}, hub{0.85f, 0.85f, 0.88f, 1};
    // The rim is 16 pixels either side of radius 108, so it reaches from 92 to 124 and stays
    // inside the half size of 128. The spokes run out to 100 and so end within the rim.
    p.Fill([&](float x, float y) { return std::fabs(ImagePainter::Circle(x, y, c, c, 108)) - 16; }, rim);
    // Three spokes: left, right and down (image rows grow downwards).
    p.Fill([&](float x, float y) { return ImagePainter::Segment(x, y, c - 100, c + 6, c + 100, c + 6, 13); },
           hub);
    p.Fill([&](float x, float y) { return ImagePainter::Segment(x, y, c, c, c, c + 100, 13); }, hub);
    p.Fill([&](float x, float y) { return ImagePainter::Circle(x, y, c, c + 4, 34); }, rim);
    // Top marker so the turn reads at a glance.
    p.Fill([&](float x, float y) { return ImagePainter::RoundedRect(x, y, c, c - 108, 10, 16, 5); },
           {1.0f, 0.55f, 0.15f, 1});
    return Sprite(p);
}

// The flag changes the width alone. The five grooves at rows 40, 75, 110, 145 and 180 are centred
// on the height of 220 and keep 24 pixels from either side.
Bitmap Pedal(bool wide) {
    int w = wide ? 160 : 120, h = 220;
    ImagePainter p(w, h);
    float cx = w / 2.0f, cy = h / 2.0f;
    p.Fill([&](float x, float y) { return ImagePainter::RoundedRect(x, y, cx, cy, cx - 4, cy - 4, 22); },
           kWhite);
    Color groove{0.72f, 0.74f, 0.78f, 1};
    for (int i = 0; i < 5; ++i) {
        float gy = 40.0f + i * 35.0f;
        p.Fill([&](float x, float y) { return ImagePainter::Segment(x, y, 24, gy, w - 24.0f, gy, 6); },
               groove);
    }
    return Sprite(p);
}

Bitmap Handbrake() {
    ImagePainter p(128, 128);
    p.Fill([](float x, float y) { return std::fabs(ImagePainter::Circle(x, y, 64, 64, 40)) - 8; }, kWhite);
    // The bar ends at row 78 and the dot below starts at 84; the gap makes them read as an
    // exclamation mark inside the ring.
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 64, 54, 8, 24, 4); }, kWhite);
    p.Fill([](float x, float y) { return ImagePainter::Circle(x, y, 64, 92, 8); }, kWhite);
    return Sprite(p);
}

Bitmap Mirror() {
    ImagePainter p(128, 128);
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 64, 56, 56, 30, 26); }, kWhite);
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 64, 56, 46, 20, 18); },
           {0.55f, 0.75f, 0.95f, 1});
    // The stem starts at row 84, two pixels above the housing's lower edge, so they join.
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 64, 100, 8, 16, 4); }, kWhite);
    return Sprite(p);
}

Bitmap GearKnob() {
    ImagePainter p(128, 200);
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 64, 140, 14, 60, 7); },
           {0.75f, 0.76f, 0.8f, 1});
    // Drawn after the stick, whose upper end it covers.
    p.Fill([](float x, float y) { return ImagePainter::Circle(x, y, 64, 56, 50); }, kWhite);
    return Sprite(p);
}

}  // namespace

void RegisterDrivingIcons() {
    // The static's initialiser runs once per program, even if threads arrive together. Later calls
    // do nothing and do not ask the library whether the sprites are still there.
    static const bool done = [] {
        TextureLibrary& lib = TextureLibrary::Shared();
        lib.RegisterGenerator("ui_wheel", SteeringWheel);
        lib.RegisterGenerator("ui_pedal_gas", [] { return Pedal(false); });
        lib.RegisterGenerator("ui_pedal_brake", [] { return Pedal(true); });
        lib.RegisterGenerator("ui_handbrake", Handbrake);
        lib.RegisterGenerator("ui_mirror", Mirror);
        lib.RegisterGenerator("ui_gear", GearKnob);
        return true;
    }();
    (void)done;
}

}  // namespace lw
