// Paints the game's icon (the same shapes as lotwright.svg, in its 128-unit square) into a PNG of the given
// size: lotwright_icon_png SIZE OUT.png. Each pixel averages 4x4 samples, so the edges are smooth.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

struct Color {
    float r, g, b;
};
constexpr Color kTile{0x2b / 255.f, 0x30 / 255.f, 0x38 / 255.f};
constexpr Color kLine{0xf2 / 255.f, 0xf2 / 255.f, 0xf2 / 255.f};
constexpr Color kCar{0xe8 / 255.f, 0xb9 / 255.f, 0x23 / 255.f};
constexpr Color kGlass{0x3d / 255.f, 0x46 / 255.f, 0x52 / 255.f};
constexpr Color kSign{0x1f / 255.f, 0x6f / 255.f, 0xd1 / 255.f};
constexpr Color kWhite{1, 1, 1};

bool InRoundRect(float x, float y, float x0, float y0, float w, float h, float r) {
    const float cx = std::fmax(x0 + r, std::fmin(x, x0 + w - r));
    const float cy = std::fmax(y0 + r, std::fmin(y, y0 + h - r));
    return x >= x0 && x <= x0 + w && y >= y0 && y <= y0 + h &&
           (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// The colour at a point of the 128-unit square, or false outside the tile.
bool Sample(float x, float y, Color& c) {
    if (!InRoundRect(x, y, 4, 4, 120, 120, 22)) return false;
    c = kTile;
    if ((std::fabs(x - 30) <= 2.5f || std::fabs(x - 98) <= 2.5f) && y >= 70 && y <= 118) c = kLine;
    if (InRoundRect(x, y, 42, 82, 44, 30, 8)) c = kCar;
    if (InRoundRect(x, y, 48, 87, 32, 9, 3)) c = kGlass;
    if (InRoundRect(x, y, 24, 10, 80, 58, 14)) c = kWhite;  // the sign's border
    if (InRoundRect(x, y, 28, 14, 72, 50, 10)) c = kSign;
    // The P: a stem from y 22 to 58 and a bowl round (66, 33) of radius 11, all 8 units wide.
    const bool stem = std::fabs(x - 52) <= 4 && y >= 18 && y <= 62;
    const float d = std::hypot(x - 66, y - 33);
    const bool bowl = x >= 66 && std::fabs(d - 11) <= 4;
    const bool bars = x >= 48 && x <= 66 && (std::fabs(y - 22) <= 4 || std::fabs(y - 44) <= 4);
    if (stem || bowl || bars) c = kWhite;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE OUT.png\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 8 || size > 1024) {
        std::fprintf(stderr, "%s: size %s is not between 8 and 1024\n", argv[0], argv[1]);
        return 2;
    }
    constexpr int kSub = 4;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int s = 0; s < kSub * kSub; ++s) {
                const float x = (px + (s % kSub + 0.5f) / kSub) * 128.f / size;
                const float y = (py + (s / kSub + 0.5f) / kSub) * 128.f / size;
                Color c;
                if (!Sample(x, y, c)) continue;
                r += c.r, g += c.g, b += c.b, a += 1;
            }
            unsigned char* p = &pixels[(static_cast<std::size_t>(py) * size + px) * 4];
            const float n = a > 0 ? a : 1;
            p[0] = static_cast<unsigned char>(std::lround(255 * r / n));
            p[1] = static_cast<unsigned char>(std::lround(255 * g / n));
            p[2] = static_cast<unsigned char>(std::lround(255 * b / n));
            p[3] = static_cast<unsigned char>(std::lround(255 * a / (kSub * kSub)));
        }
    }
    if (!stbi_write_png(argv[2], size, size, 4, pixels.data(), size * 4)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
