// Car body, cabin, wheel and traffic cone, built from simple pieces with fixed paint where the part
// never takes the material colour (tyres, glass, lamps, stripes).
#include <algorithm>
#include <cmath>

#include "platform/sdl/render/MeshData.h"

namespace lw {

namespace {

constexpr Color kTyre{0.09f, 0.09f, 0.10f, 1};
constexpr Color kRim{0.80f, 0.82f, 0.85f, 1};
constexpr Color kHub{0.35f, 0.36f, 0.38f, 1};
constexpr Color kGlass{0.16f, 0.22f, 0.30f, 0.95f};
constexpr Color kTrim{0.16f, 0.16f, 0.18f, 1};
constexpr Color kHeadlamp{1.0f, 0.97f, 0.86f, 1};
constexpr Color kTaillamp{0.85f, 0.08f, 0.08f, 1};
constexpr Color kWhite{0.97f, 0.97f, 0.97f, 1};

void Paint(MeshData& m, Color c) {
    for (MeshVertex& v : m.vertices) v.r = c.r, v.g = c.g, v.b = c.b, v.a = c.a;
}

MeshData PaintedBox(Vec3 size, Vec3 at, Color c) {
    MeshData b = BuildBox(size, 0);
    b.Transform({1, 1, 1}, at);
    Paint(b, c);
    return b;
}

// A ring band of a shape turning about y, from (r0 at y0) to (r1 at y1).
// `facing` (+1 / -1) gives flat rings their side; 0 takes the outward normal of the slope.
void Band(MeshData& m, float r0, float y0, float r1, float y1, int segments, Color paint, float facing = 0) {
    Vec3 slope = facing != 0 ? Vec3{0, facing, 0} : Vec3{y1 - y0, r0 - r1, 0}.Normalized();
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        Vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
        auto n = [&](Vec3 d) { return Vec3{d.x * slope.x, slope.y, d.z * slope.x}; };
        uint32_t a = m.Add(d0 * r0 + Vec3{0, y0, 0}, n(d0), {0, 0}, paint);
        uint32_t b = m.Add(d1 * r0 + Vec3{0, y0, 0}, n(d1), {1, 0}, paint);
        uint32_t c = m.Add(d1 * r1 + Vec3{0, y1, 0}, n(d1), {1, 1}, paint);
        uint32_t d = m.Add(d0 * r1 + Vec3{0, y1, 0}, n(d0), {0, 1}, paint);
        m.Tri(a, b, c);
        m.Tri(a, c, d);
    }
}

// Turns a shape built about y so that it turns about x.
void AxisYToX(MeshData& m) {
    for (MeshVertex& v : m.vertices) {
        std::swap(v.px, v.py);
        std::swap(v.nx, v.ny);
    }
    m.OrientToNormals();
}

}  // namespace

MeshData BuildCarBody(Vec3 s) {
    float w = s.x, h = s.y, l = s.z;
    MeshData m = BuildRoundedBox(s, std::min(h, w) * 0.28f, 3, 4);
    for (MeshVertex& v : m.vertices) {
        float t = Clamp01((v.py + h / 2) / h);  // 0 at the sill, 1 at the top
        v.px *= 1.0f - 0.06f * t;
        // Bonnet and boot slope down towards the ends.
        float front = Clamp01((v.pz - 0.2f * l) / (0.3f * l));
        float rear = Clamp01((-v.pz - 0.3f * l) / (0.2f * l));
        v.py -= (front * 0.28f + rear * 0.12f) * h * t * t;
        v.py += h / 2;
        if (t < 0.18f) v.r = kTrim.r, v.g = kTrim.g, v.b = kTrim.b, v.a = 1;
    }
    m.SmoothNormals();
    // Lamps, grille and number plate stand a little proud of the nose and the tail.
    float lampY = h * 0.52f, lampZ = l / 2 + 0.005f;
    for (float side : {-1.0f, 1.0f}) {
        m.Append(PaintedBox({w * 0.2f, h * 0.14f, 0.06f}, {side * w * 0.3f, lampY, lampZ}, kHeadlamp));
        m.Append(PaintedBox({w * 0.2f, h * 0.13f, 0.06f}, {side * w * 0.31f, lampY + h * 0.06f, -lampZ},
                            kTaillamp));
    }
    m.Append(PaintedBox({w * 0.36f, h * 0.16f, 0.05f}, {0, h * 0.33f, lampZ}, kTrim));
    m.Append(PaintedBox({w * 0.3f, h * 0.13f, 0.04f}, {0, h * 0.33f, -lampZ}, {0.92f, 0.92f, 0.88f, 1}));
    m.OrientToNormals();
    return m;
}

MeshData BuildCarCabin(Vec3 s) {
    float w = s.x, h = s.y, l = s.z;
    float tw = w * 0.80f, tl = l * 0.58f, back = -l * 0.06f;
    MeshData m;
    Vec3 b0{-w / 2, 0, -l / 2}, b1{w / 2, 0, -l / 2}, b2{w / 2, 0, l / 2}, b3{-w / 2, 0, l / 2};
    Vec3 t0{-tw / 2, h, back - tl / 2}, t1{tw / 2, h, back - tl / 2}, t2{tw / 2, h, back + tl / 2},
        t3{-tw / 2, h, back + tl / 2};
    auto face = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Color paint) {
        Vec3 n = Cross(b - a, d - a).Normalized();
        if (Dot(n, outward) < 0) n = -n;
        m.Quad(a, b, c, d, n, {0, 0}, {1, 0}, {1, 1}, {0, 1}, paint);
    };
    face(b0, b1, t1, t0, {0, 0, -1}, kGlass);
    face(b1, b2, t2, t1, {1, 0, 0}, kGlass);
    face(b2, b3, t3, t2, {0, 0, 1}, kGlass);
    face(b3, b0, t0, t3, {-1, 0, 0}, kGlass);
    // Pillars between the panes, in body colour.
    for (float side : {-1.0f, 1.0f}) {
        Vec3 mid = (b1 + b2) * 0.5f, topMid = (t1 + t2) * 0.5f;
        mid.x *= side, topMid.x *= side;
        Vec3 dir = topMid - mid;
        for (int k = 0; k < 6; ++k) {
            float f0 = k / 6.0f, f1 = (k + 1) / 6.0f;
            Vec3 p0 = mid + dir * f0, p1 = mid + dir * f1;
            Vec3 n{side, 0.2f, 0};
            float hw = 0.05f;
            face(p0 + Vec3{side * 0.01f, 0, -hw}, p0 + Vec3{side * 0.01f, 0, hw},
                 p1 + Vec3{side * 0.01f, 0, hw}, p1 + Vec3{side * 0.01f, 0, -hw}, n, {0, 0, 0, 0});
        }
    }
    MeshData roof = BuildRoundedBox({tw * 1.04f, h * 0.12f, tl * 1.06f}, h * 0.05f, 2, 2);
    roof.Transform({1, 1, 1}, {0, h * 0.97f, back});
    m.Append(roof);
    m.OrientToNormals();
    return m;
}

MeshData BuildWheel(Vec3 s) {
    float width = s.x, r = std::min(s.y, s.z) / 2;
    MeshData m;
    int seg = 24;
    float hw = width / 2;
    // Tyre: tread with rounded shoulders.
    Band(m, r * 0.92f, -hw, r, -hw * 0.7f, seg, kTyre);
    Band(m, r, -hw * 0.7f, r, hw * 0.7f, seg, kTyre);
    Band(m, r, hw * 0.7f, r * 0.92f, hw, seg, kTyre);
    // Side walls and rims (y = axle here, turned to x below).
    for (float side : {-1.0f, 1.0f}) {
        float y = side * hw;
        Band(m, r * 0.92f, y, r * 0.64f, y, seg, kTyre, side);
        Band(m, r * 0.64f, y, r * 0.62f, y + side * 0.01f, seg, kRim, side);
        Band(m, r * 0.62f, y + side * 0.01f, r * 0.18f, y - side * 0.02f, seg, kRim, side);
        Band(m, r * 0.18f, y - side * 0.02f, 0.0f, y - side * 0.02f, 12, kHub, side);
        // Five spokes' gaps as dark slots, so the turning shows.
        for (int k = 0; k < 5; ++k) {
            float a = 2 * kPi * k / 5 + 0.3f;
            Vec3 dir{std::cos(a), 0, std::sin(a)}, across{-dir.z, 0, dir.x};
            Vec3 c = dir * (r * 0.42f) + Vec3{0, y + side * 0.012f, 0};
            Vec3 n{0, side, 0};
            m.Quad(c - dir * (r * 0.14f) - across * (r * 0.07f), c + dir * (r * 0.14f) - across * (r * 0.1f),
                   c + dir * (r * 0.14f) + across * (r * 0.1f), c - dir * (r * 0.14f) + across * (r * 0.07f),
                   n, {0, 0}, {1, 0}, {1, 1}, {0, 1}, kTrim);
        }
    }
    AxisYToX(m);
    return m;
}

MeshData BuildTrafficCone(Vec3 s) {
    float h = s.y, rb = std::min(s.x, s.z) * 0.36f, rt = std::min(s.x, s.z) * 0.06f;
    MeshData m = PaintedBox({s.x, h * 0.06f, s.z}, {0, h * 0.03f, 0}, kTrim);
    struct Step {
        float t;
        Color paint;
    };
    const Step steps[] = {{0.06f, {0, 0, 0, 0}}, {0.42f, kWhite},       {0.56f, {0, 0, 0, 0}},
                          {0.68f, kWhite},       {0.80f, {0, 0, 0, 0}}, {1.0f, {0, 0, 0, 0}}};
    auto radius = [&](float t) { return LerpF(rb, rt, (t - 0.06f) / 0.94f); };
    for (size_t i = 0; i + 1 < std::size(steps); ++i)
        Band(m, radius(steps[i].t), steps[i].t * h, radius(steps[i + 1].t), steps[i + 1].t * h, 20,
             steps[i].paint);
    Band(m, rt, h, 0, h, 20, {0, 0, 0, 0});
    m.OrientToNormals();
    return m;
}

}  // namespace lw
