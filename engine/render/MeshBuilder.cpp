// Primitive shapes for the built-in MeshRenderer kinds.
#include <algorithm>
#include <cmath>

#include "engine/render/MeshData.h"
#include "engine/render/MeshLibrary.h"

namespace lw {

// With a positive uvPerUnit the texture repeats by size: a face 4 long at 0.5 per unit gets u from
// 0 to 2. Otherwise each face shows the image once, stretched to fit.
MeshData BuildBox(Vec3 s, float uvPerUnit) {
    MeshData m;
    Vec3 h = s * 0.5f;
    struct Face {
        Vec3 n, u, v;  // normal and the two in-plane axes
        float su, sv;
    };
    const Face faces[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, s.z, s.y}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, s.z, s.y},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, s.x, s.z}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, s.x, s.z},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, s.x, s.y}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, s.x, s.y},
    };
    // Each face gets four vertices of its own, since a corner shared by three faces could not hold
    // three flat normals. For size (2, 4, 6) the +x face has its centre at (1, 0, 0) and corners
    // at (1, ±2, ±3).
    for (const Face& f : faces) {
        Vec3 c = Scale(f.n, h);
        Vec3 du = Scale(f.u, h), dv = Scale(f.v, h);
        float tu = uvPerUnit > 0 ? f.su * uvPerUnit : 1, tv = uvPerUnit > 0 ? f.sv * uvPerUnit : 1;
        m.Quad(c - du - dv, c + du - dv, c + du + dv, c - du + dv, f.n, {0, 0}, {tu, 0}, {tu, tv}, {0, tv});
    }
    // The axis pairs do not all give an outward winding (z x y points to -x, which is wrong for
    // the +x face), so the normals decide it here.
    m.OrientToNormals();
    return m;
}

// Lays a grid on each face of the sharp box, then pulls every grid point onto a surface that lies
// `radius` away from a smaller inner box. bevelSegments must be at least 1 because it is a
// divisor; faceCells below 2 just adds no middle points.
MeshData BuildRoundedBox(Vec3 s, float radius, int bevelSegments, int faceCells) {
    Vec3 h = s * 0.5f;
    // A radius above the smallest half size would make the inner box negative and turn the clamp
    // range below inside out.
    radius = std::min({radius, h.x, h.y, h.z});
    // Grid coordinates along one axis: dense near the ends (the bevel), sparse in the middle.
    auto coords = [&](float half) {
        std::vector<float> c;
        // For half 1, radius 0.2, 3 bevel segments and 2 face cells, inner is 0.8 and the list is
        // -1, -0.973, -0.9, -0.8, 0 and then the mirror image up to 1.
        float inner = half - radius;
        for (int k = 0; k <= bevelSegments; ++k) {
            float a = (kPi / 2) * static_cast<float>(k) / bevelSegments;
            c.push_back(-inner - radius * std::cos(a));
        }
        for (int k = 1; k < faceCells; ++k) c.push_back(-inner + 2 * inner * k / faceCells);
        for (int k = bevelSegments; k >= 0; --k) {
            float a = (kPi / 2) * static_cast<float>(k) / bevelSegments;
            c.push_back(inner + radius * std::cos(a));
        }
        // When the radius takes up the whole half size, inner is 0 and the middle values coincide.
        // Dropping equal neighbours avoids cells without area; the list is ascending, so
        // duplicates are adjacent.
        c.erase(std::unique(c.begin(), c.end(), [](float a, float b) { return std::fabs(a - b) < 1e-6f; }),
                c.end());
        return c;
    };
    std::vector<float> cx = coords(h.x), cy = coords(h.y), cz = coords(h.z);
    Vec3 inner{h.x - radius, h.y - radius, h.z - radius};
    MeshData m;
    auto emitFace = [&](int axis, float sign) {
        // Face axes: the two others.
        int ua = (axis + 1) % 3, va = (axis + 2) % 3;
        const std::vector<float>* all[3] = {&cx, &cy, &cz};
        const std::vector<float>& us = *all[ua];
        const std::vector<float>& vs = *all[va];
        float hh[3] = {h.x, h.y, h.z};
        float in[3] = {inner.x, inner.y, inner.z};
        // Faces do not share vertices, so indices start after those of earlier faces. Along a
        // common edge both faces start from the same p, so their positions and normals meet
        // without a gap.
        uint32_t base = static_cast<uint32_t>(m.vertices.size());
        for (size_t j = 0; j < vs.size(); ++j)
            for (size_t i = 0; i < us.size(); ++i) {
                float p[3];
                p[axis] = sign * hh[axis];
                p[ua] = us[i];
                p[va] = vs[j];
                float q[3];
                // q is the nearest point of the inner box. With half 1 and radius 0.2, p = (1,
                // 0.9, 0) gives q = (0.8, 0.8, 0), a normal of about (0.894, 0.447, 0) and a final
                // position of about (0.979, 0.889, 0). In the flat middle only the face axis
                // differs, so p stays where it was.
                for (int k = 0; k < 3; ++k) q[k] = std::clamp(p[k], -in[k], in[k]);
                Vec3 d{p[0] - q[0], p[1] - q[1], p[2] - q[2]};
                Vec3 n = d.Normalized();
                Vec3 pos = Vec3{q[0], q[1], q[2]} + n * radius;
                float fu = (us[i] + hh[ua]) / (2 * hh[ua]), fv = (vs[j] + hh[va]) / (2 * hh[va]);
                m.Add(pos, n, {fu, fv});
            }
        uint32_t w = static_cast<uint32_t>(us.size());
        for (uint32_t j = 0; j + 1 < vs.size(); ++j)
            for (uint32_t i = 0; i + 1 < w; ++i) {
                uint32_t a = base + j * w + i;
                m.Tri(a, a + 1, a + w + 1);
                m.Tri(a, a + w + 1, a + w);
            }
    };
    for (int axis = 0; axis < 3; ++axis) {
        emitFace(axis, 1);
        emitFace(axis, -1);
    }
    m.OrientToNormals();
    return m;
}

// Builds each segment as a side quad plus one wedge for each cap. Neighbouring side quads repeat
// the same radial normal at their common edge, so the side shades as round, and the last quad ends
// at u = 1 instead of jumping back to 0.
MeshData BuildCylinder(float r, float height, int segments, Color paint) {
    MeshData m;
    float y0 = -height / 2, y1 = height / 2;
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        Vec3 n0{std::cos(a0), 0, std::sin(a0)}, n1{std::cos(a1), 0, std::sin(a1)};
        float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
        uint32_t a = m.Add(n0 * r + Vec3{0, y0, 0}, n0, {u0, 0}, paint);
        uint32_t b = m.Add(n1 * r + Vec3{0, y0, 0}, n1, {u1, 0}, paint);
        uint32_t c = m.Add(n1 * r + Vec3{0, y1, 0}, n1, {u1, 1}, paint);
        uint32_t d = m.Add(n0 * r + Vec3{0, y1, 0}, n0, {u0, 1}, paint);
        m.Tri(a, b, c);
        m.Tri(a, c, d);
        // The caps need vertices of their own because their normals point along y. The sign test
        // relies on the mesh being centred on y = 0 with a positive height. The uvs cut a disc
        // from the image, with the rim point at angle 0 at (1, 0.5).
        for (float y : {y0, y1}) {
            Vec3 n{0, y > 0 ? 1.0f : -1.0f, 0};
            uint32_t c0 = m.Add({0, y, 0}, n, {0.5f, 0.5f}, paint);
            uint32_t e0 = m.Add(Vec3{n0.x * r, y, n0.z * r}, n, {0.5f + n0.x / 2, 0.5f + n0.z / 2}, paint);
            uint32_t e1 = m.Add(Vec3{n1.x * r, y, n1.z * r}, n, {0.5f + n1.x / 2, 0.5f + n1.z / 2}, paint);
            m.Tri(c0, e0, e1);
        }
    }
    m.OrientToNormals();
    return m;
}

// Scales a unit sphere to an ellipsoid. No axis of the size may be 0, because the normals divide
// by the half sizes.
MeshData BuildSphere(Vec3 s, int rings, int segments) {
    MeshData m;
    Vec3 h = s * 0.5f;
    for (int j = 0; j <= rings; ++j) {
        float t = kPi * j / rings;
        // The last column repeats the positions of the first so that u can reach 1 at the seam; 14
        // rings and 24 segments give 15 x 25 = 375 vertices.
        for (int i = 0; i <= segments; ++i) {
            float a = 2 * kPi * i / segments;
            // Normals scale inversely to positions: with half sizes (2, 1, 1), n = (0.6, 0.8, 0)
            // lands at (1.2, 0.8, 0) but its normal points along (0.3, 0.8, 0).
            Vec3 n{std::sin(t) * std::cos(a), std::cos(t), std::sin(t) * std::sin(a)};
            m.Add(Scale(n, h), Vec3{n.x / h.x, n.y / h.y, n.z / h.z}.Normalized(),
                  {static_cast<float>(i) / segments, static_cast<float>(j) / rings});
        }
    }
    uint32_t w = static_cast<uint32_t>(segments + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(rings); ++j)
        for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
            uint32_t a = j * w + i;
            m.Tri(a, a + 1, a + w + 1);
            m.Tri(a, a + w + 1, a + w);
        }
    m.OrientToNormals();
    return m;
}

MeshData BuildCone(float r, float height, int segments) {
    MeshData m;
    float y0 = -height / 2, y1 = height / 2;
    // The side runs r inwards over `height` upwards, so its normal rises by r / height for each
    // unit outwards. Radius 0.5 and height 1 give (1, 0.5) before normalizing.
    float slope = r / height;
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments, am = (a0 + a1) / 2;
        Vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)},
            dm{std::cos(am), 0, std::sin(am)};
        auto n = [&](Vec3 d) { return Vec3{d.x, slope, d.z}.Normalized(); };
        uint32_t a = m.Add(d0 * r + Vec3{0, y0, 0}, n(d0), {0, 0});
        uint32_t b = m.Add(d1 * r + Vec3{0, y0, 0}, n(d1), {1, 0});
        // The tip has no single normal, so each segment adds its own tip vertex, with the normal
        // of the segment's middle angle.
        uint32_t c = m.Add({0, y1, 0}, n(dm), {0.5f, 1});
        m.Tri(a, b, c);
        Vec3 down{0, -1, 0};
        uint32_t c0 = m.Add({0, y0, 0}, down, {0.5f, 0.5f});
        uint32_t e0 = m.Add(d0 * r + Vec3{0, y0, 0}, down, {0, 0});
        uint32_t e1 = m.Add(d1 * r + Vec3{0, y0, 0}, down, {1, 0});
        m.Tri(c0, e0, e1);
    }
    m.OrientToNormals();
    return m;
}

// Makes a flat grid at y = 0 with (cells + 1) squared vertices; s.y is not used and cells must be
// at least 1.
MeshData BuildPlane(Vec3 s, int cells) {
    MeshData m;
    Vec3 up{0, 1, 0};
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            float u = static_cast<float>(i) / cells, v = static_cast<float>(j) / cells;
            // The image's top row lies at +z: read the right way round when driving towards +z.
            m.Add({(u - 0.5f) * s.x, 0, (v - 0.5f) * s.z}, up, {u, 1 - v});
        }
    uint32_t w = static_cast<uint32_t>(cells + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j)
        for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
            uint32_t a = j * w + i;
            m.Tri(a, a + 1, a + w + 1);
            m.Tri(a, a + w + 1, a + w);
        }
    m.OrientToNormals();
    return m;
}

namespace {

MeshData BuildQuad(Vec3 s) {
    MeshData m;
    float hx = s.x / 2, hy = s.y / 2;
    m.Quad({-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}, {0, 0, -1}, {0, 1}, {1, 1}, {1, 0},
           {0, 0});
    m.OrientToNormals();
    return m;
}

// Lies flat at y = 0 with its tip at +z, the shaft taking 40% of the width. The uvs follow the
// position: the head starts at 0.1 of the half length, so v = (0.1 + 1) / 2 = 0.55.
MeshData BuildArrow(Vec3 s) {
    MeshData m;
    float hx = s.x / 2, hz = s.z / 2, y = 0;
    Vec3 up{0, 1, 0};
    // Shaft and head, flat.
    m.Quad({-hx * 0.4f, y, -hz}, {hx * 0.4f, y, -hz}, {hx * 0.4f, y, hz * 0.1f}, {-hx * 0.4f, y, hz * 0.1f},
           up, {0.3f, 0}, {0.7f, 0}, {0.7f, 0.55f}, {0.3f, 0.55f});
    uint32_t a = m.Add({-hx, y, hz * 0.1f}, up, {0, 0.55f});
    uint32_t b = m.Add({hx, y, hz * 0.1f}, up, {1, 0.55f});
    uint32_t c = m.Add({0, y, hz}, up, {0.5f, 1});
    m.Tri(a, b, c);
    m.OrientToNormals();
    return m;
}

// A wedge standing on y = 0, not centred in height, that climbs from -z to its full height at +z.
MeshData BuildRamp(Vec3 s) {
    MeshData m;
    float hx = s.x / 2, hz = s.z / 2, top = s.y;
    // Perpendicular to the slope direction (0, s.y, s.z): height 3 over length 4 gives (0, 0.8,
    // -0.6).
    Vec3 slopeN = Vec3{0, s.z, -s.y}.Normalized();
    m.Quad({-hx, 0, -hz}, {hx, 0, -hz}, {hx, top, hz}, {-hx, top, hz}, slopeN, {0, 0}, {1, 0}, {1, 1},
           {0, 1});
    m.Quad({-hx, 0, hz}, {hx, 0, hz}, {hx, top, hz}, {-hx, top, hz}, {0, 0, 1}, {0, 0}, {1, 0}, {1, 1},
           {0, 1});
    m.Quad({-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}, {0, -1, 0}, {0, 0}, {1, 0}, {1, 1},
           {0, 1});
    for (float x : {-hx, hx}) {
        Vec3 n{x > 0 ? 1.0f : -1.0f, 0, 0};
        uint32_t a = m.Add({x, 0, -hz}, n, {0, 0}), b = m.Add({x, 0, hz}, n, {1, 0}),
                 c = m.Add({x, top, hz}, n, {1, 1});
        m.Tri(a, b, c);
    }
    m.OrientToNormals();
    return m;
}

}  // namespace

MeshData BuildMesh(MeshKind kind, Vec3 s, int variant, MeshId shape) {
    // The library computes the bounds itself, so this path can return at once; `shape` and
    // `variant` matter only here.
    if (kind == MeshKind::Registered) return MeshLibrary::Shared().Build(shape, s, variant);
    MeshData m;
    switch (kind) {
        case MeshKind::Box:
            m = BuildBox(s, 0.5f);
            break;
        case MeshKind::RoundedBox:
            // A fifth of the shortest side: size (2, 1, 4) gets radius 0.2.
            m = BuildRoundedBox(s, std::min({s.x, s.y, s.z}) * 0.2f, 3, 2);
            break;
        case MeshKind::Cylinder: {
            m = BuildCylinder(0.5f, s.y, 28);
            // The cylinder is built with diameter 1 and its final height, so only x and z are
            // scaled. Unequal x and z give an ellipse, and Transform corrects the normals for it.
            m.Transform({s.x, 1, s.z}, {});
            break;
        }
        case MeshKind::Sphere:
            m = BuildSphere(s, 14, 24);
            break;
        case MeshKind::Cone: {
            m = BuildCone(0.5f, s.y, 24);
            m.Transform({s.x, 1, s.z}, {});
            break;
        }
        case MeshKind::Plane:
            m = BuildPlane(s, 1);
            break;
        case MeshKind::Water:
            m = BuildPlane(s, 16);
            break;
        case MeshKind::Quad:
            m = BuildQuad(s);
            break;
        case MeshKind::Arrow:
            m = BuildArrow(s);
            break;
        case MeshKind::Ramp:
            m = BuildRamp(s);
            break;
        case MeshKind::Registered:
        case MeshKind::Count:
            break;
    }
    // Has to come after the Transform calls above, which move vertices without updating the
    // bounds.
    m.ComputeBounds();
    return m;
}

}  // namespace lw
