/*
 * Paints RGBA byte images in memory. An image starts in one flat colour, Fill blends colours onto
 * it through shapes, Shade computes pixels from their position, and Take hands the result over as
 * the last call. Shapes are signed distances in pixels, negative inside, so callers can join them
 * with min, cut them with max and grow them by subtracting.
 */
#include "engine/render/ImagePainter.h"

#include <algorithm>
#include <cmath>

namespace lw {

namespace {
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// Unsigned arithmetic wraps by definition, so the same cell and seed give the same value on every
// platform.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
}  // namespace

ImagePainter::ImagePainter(int width, int height, Color fill) {
    image_.width = width;
    image_.height = height;
    image_.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < image_.rgba.size(); i += 4) {
        image_.rgba[i] = ToByte(fill.r);
        image_.rgba[i + 1] = ToByte(fill.g);
        image_.rgba[i + 2] = ToByte(fill.b);
        image_.rgba[i + 3] = ToByte(fill.a);
    }
}

void ImagePainter::Fill(const Distance& shape, Color c) {
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x) {
            float d = shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Coverage falls from full to none over one pixel around the edge: d = -0.5 gives 1, d
            // = 0 gives half and d = 0.5 gives 0.
            float cover = Clamp01(0.5f - d) * c.a;
            if (cover <= 0) continue;
            uint8_t* p = image_.At(x, y);
            float da = p[3] / 255.0f;
            // Colours are stored without alpha multiplied in, so the blend is divided by the
            // resulting alpha. White at half coverage over a transparent pixel stays white with
            // alpha 0.5 and gets no dark fringe.
            float outA = cover + da * (1 - cover);
            auto mix = [&](uint8_t dst, float src) {
                float d0 = dst / 255.0f;
                return outA > 0 ? ToByte((src * cover + d0 * da * (1 - cover)) / outA) : uint8_t{0};
            };
            p[0] = mix(p[0], c.r);
            p[1] = mix(p[1], c.g);
            p[2] = mix(p[2], c.b);
            p[3] = ToByte(outA);
        }
}

// Overwrites all four channels, alpha included, so anything painted before is lost.
void ImagePainter::Shade(const std::function<Color(float u, float v)>& shader) {
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x) {
            Color c = shader((x + 0.5f) / image_.width, (y + 0.5f) / image_.height);
            uint8_t* p = image_.At(x, y);
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
        }
}

Bitmap ImagePainter::Take() {
    return std::move(image_);
}

float ImagePainter::RoundedRect(float x, float y, float cx, float cy, float halfW, float halfH,
                                float radius) {
    // Measures from an inner box shrunk by the radius, which is added back as rounding at the end.
    // The radius should not exceed either half size.
    float qx = std::fabs(x - cx) - halfW + radius;
    float qy = std::fabs(y - cy) - halfH + radius;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float ImagePainter::Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

float ImagePainter::Segment(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    // Clamping to the end points gives the stroke round ends. A segment of zero length becomes a
    // circle instead of dividing by zero.
    float t = len2 > 0 ? Clamp01((px * dx + py * dy) / len2) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t) - halfWidth;
}

float ImagePainter::Triangle(float x, float y, Vec2 a, Vec2 b, Vec2 c) {
    // Distance to the edges, negative inside (either winding).
    auto edge = [&](Vec2 p0, Vec2 p1) { return Segment(x, y, p0.x, p0.y, p1.x, p1.y, 0.0f); };
    float d = std::min({edge(a, b), edge(b, c), edge(c, a)});
    auto side = [&](Vec2 p0, Vec2 p1) { return (p1.x - p0.x) * (y - p0.y) - (p1.y - p0.y) * (x - p0.x); };
    float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
    // The point is inside when it lies on the same side of all three edges; accepting both signs
    // makes the corner order irrelevant.
    bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    return inside ? -d : d;
}

float TileNoise(float u, float v, int period, uint32_t seed) {
    float x = u * period, y = v * period;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    // Cell corners wrap at the period, which must be positive, so opposite edges match. With
    // period 8, u = 0.99 lies between corners 7 and 8, and 8 becomes 0. The second modulo brings
    // negative indexes into range.
    auto corner = [&](int cx, int cy) {
        uint32_t wx = static_cast<uint32_t>(((cx % period) + period) % period);
        uint32_t wy = static_cast<uint32_t>(((cy % period) + period) % period);
        return (Hash(wx, wy, seed) & 0xffff) / 65535.0f;
    };
    // The smoothing curve is flat at both ends, which hides creases between cells.
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float a = LerpF(corner(x0, y0), corner(x0 + 1, y0), sx);
    float b = LerpF(corner(x0, y0 + 1), corner(x0 + 1, y0 + 1), sx);
    return LerpF(a, b, sy);
}

}  // namespace lw
