/*
 * Grows an indexed triangle list and repairs it afterwards. Add and Quad append vertices and the
 * indices that refer to them, and Append joins whole meshes. The passes that follow work on the
 * finished list: OrientToNormals takes the winding from the normals, while SmoothNormals takes the
 * normals from the winding, so the winding must be right before smoothing. Bounds change only in
 * ComputeBounds, so it belongs last.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace lw {

uint32_t MeshData::Add(Vec3 p, Vec3 n, Vec2 uv, Color paint) {
    vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, paint.r, paint.g, paint.b, paint.a});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void MeshData::Quad(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 n, Vec2 uv0, Vec2 uv1, Vec2 uv2, Vec2 uv3,
                    Color paint) {
    uint32_t a = Add(p0, n, uv0, paint), b = Add(p1, n, uv1, paint), c = Add(p2, n, uv2, paint),
             d = Add(p3, n, uv3, paint);
    Tri(a, b, c);
    Tri(a, c, d);
}

void MeshData::Append(const MeshData& other) {
    // Taken before the insert, so it is the shift for the added indices: with 4 vertices present,
    // index 2 becomes 6.
    uint32_t base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t i : other.indices) indices.push_back(base + i);
}

namespace {
Vec3 Pos(const MeshVertex& v) {
    return {v.px, v.py, v.pz};
}
Vec3 Nrm(const MeshVertex& v) {
    return {v.nx, v.ny, v.nz};
}
}  // namespace

void MeshData::OrientToNormals() {
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const MeshVertex &a = vertices[indices[t]], &b = vertices[indices[t + 1]],
                         &c = vertices[indices[t + 2]];
        Vec3 face = Cross(Pos(b) - Pos(a), Pos(c) - Pos(a));
        Vec3 mean = Nrm(a) + Nrm(b) + Nrm(c);
        // Swapping two corners reverses the winding. A triangle without area gives 0 and stays as
        // it is.
        if (Dot(face, mean) < 0) std::swap(indices[t + 1], indices[t + 2]);
    }
}

void MeshData::SmoothNormals() {
    auto key = [](const MeshVertex& v) {
        // Positions are rounded to thousandths so that tiny differences still meet: 0.5001 and
        // 0.5004 both become 500.
        auto q = [](float f) { return static_cast<long>(std::lround(f * 1000.0f)); };
        return std::make_tuple(q(v.px), q(v.py), q(v.pz));
    };
    std::map<std::tuple<long, long, long>, Vec3> sums;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const MeshVertex &a = vertices[indices[t]], &b = vertices[indices[t + 1]],
                         &c = vertices[indices[t + 2]];
        // Left unnormalized on purpose: its length is twice the triangle's area, which provides
        // the weighting.
        Vec3 face = Cross(Pos(b) - Pos(a), Pos(c) - Pos(a));
        for (const MeshVertex* v : {&a, &b, &c}) sums[key(*v)] += face;
    }
    for (MeshVertex& v : vertices) {
        Vec3 n = sums[key(v)].Normalized();
        if (n.Length() > 0) v.nx = n.x, v.ny = n.y, v.nz = n.z;
    }
}

void MeshData::ComputeBounds() {
    if (vertices.empty()) return;
    // Starting from a real vertex keeps the origin out of the box when the mesh does not reach it.
    boundsMin = boundsMax = Pos(vertices[0]);
    for (const MeshVertex& v : vertices) {
        boundsMin = {std::min(boundsMin.x, v.px), std::min(boundsMin.y, v.py), std::min(boundsMin.z, v.pz)};
        boundsMax = {std::max(boundsMax.x, v.px), std::max(boundsMax.y, v.py), std::max(boundsMax.z, v.pz)};
    }
}

void MeshData::Transform(Vec3 scale, Vec3 offset) {
    for (MeshVertex& v : vertices) {
        v.px = v.px * scale.x + offset.x;
        v.py = v.py * scale.y + offset.y;
        v.pz = v.pz * scale.z + offset.z;
        // Dividing by the scale keeps normals perpendicular to a stretched surface, so no factor
        // may be 0.
        Vec3 n = Vec3{v.nx / scale.x, v.ny / scale.y, v.nz / scale.z}.Normalized();
        v.nx = n.x, v.ny = n.y, v.nz = n.z;
    }
}

}  // namespace lw
