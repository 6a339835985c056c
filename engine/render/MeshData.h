#pragma once
// Triangle meshes built in code: the built-in MeshKinds and the pieces registered shapes are made from.
// Pure CPU data, so the shapes can be tested without GL.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace lw {

struct MeshVertex {
    float px, py, pz;
    float nx, ny, nz;
    float u, v;
    // Fixed paint of this vertex (tyres, glass, lamps): rgb, and a = how much it replaces the material.
    float r = 0, g = 0, b = 0, a = 0;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    Vec3 boundsMin{}, boundsMax{};

    uint32_t Add(Vec3 p, Vec3 n, Vec2 uv, Color paint = {0, 0, 0, 0});
    void Tri(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Quad p0 p1 p2 p3 in order around its edge, with one normal and uvs at the corners.
    void Quad(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 n, Vec2 uv0, Vec2 uv1, Vec2 uv2, Vec2 uv3,
              Color paint = {0, 0, 0, 0});
    void Append(const MeshData& other);
    // Turns every triangle so that (b - a) x (c - a) points along its vertices' mean normal.
    void OrientToNormals();
    // Replaces normals by area-weighted face normals shared between vertices at the same position.
    void SmoothNormals();
    void ComputeBounds();
    void Transform(Vec3 scale, Vec3 offset);
};

// The mesh of a kind at a size (see MeshKind for what size means per kind), with its bounds. Registered
// kinds are built by their MeshLibrary shape from `shape` and `variant`.
MeshData BuildMesh(MeshKind kind, Vec3 size, int variant = 0, MeshId shape = {});

// Pieces used by several shapes.
MeshData BuildBox(Vec3 size, float uvPerUnit);
MeshData BuildRoundedBox(Vec3 size, float radius, int bevelSegments, int faceCells);
MeshData BuildCylinder(float radius, float height, int segments, Color paint = {0, 0, 0, 0});
MeshData BuildSphere(Vec3 size, int rings, int segments);
MeshData BuildCone(float radius, float height, int segments);
MeshData BuildPlane(Vec3 size, int cells);

}  // namespace lw
