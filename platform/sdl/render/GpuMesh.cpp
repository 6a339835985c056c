/*
 * Uploads mesh data into GL buffers and hands out shared meshes by key. MeshCache::Get builds and
 * uploads a mesh the first time its key is asked for and returns the stored one afterwards.
 * Uploading, drawing and releasing all need the GL context current, so the cache has to be
 * destroyed before its context.
 */
#include "platform/sdl/render/GpuMesh.h"

#include <cmath>
#include <cstddef>

namespace lw {

// Makes new GL names on each call, so a mesh that is already uploaded needs Release first.
void GpuMesh::Upload(const MeshData& data) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must happen while vao is bound; Draw then binds
    // vao alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, px)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, u)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, r)));
    glBindVertexArray(0);
    indexCount = static_cast<GLsizei>(data.indices.size());
    boundsMin = data.boundsMin;
    boundsMax = data.boundsMax;
    center = (boundsMin + boundsMax) * 0.5f;
    // Half the diagonal of the bounds: a 2 x 2 x 1 box has a diagonal of 3 and a radius of 1.5.
    radius = (boundsMax - boundsMin).Length() * 0.5f;
}

void GpuMesh::Draw() const {
    glBindVertexArray(vao);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::Release() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ibo) glDeleteBuffers(1, &ibo);
    // Zeroed names make a second Release do nothing.
    vao = vbo = ibo = 0;
}

MeshCache::~MeshCache() {
    for (auto& [key, mesh] : meshes_) mesh->Release();
}

const GpuMesh& MeshCache::Get(MeshKind kind, Vec3 size, int variant, MeshId shape) {
    // Sizes are keyed in thousandths, so 1.0 and 1.0004 both give 1000 and share the mesh built
    // first.
    auto q = [](float f) { return static_cast<long>(std::lround(f * 1000.0f)); };
    // Other kinds drop the shape, so a stray id cannot split one mesh into several entries.
    if (kind != MeshKind::Registered) shape = {};
    Key key{static_cast<int>(kind), shape.value, variant, q(size.x), q(size.y), q(size.z)};
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return *it->second;
    auto mesh = std::make_unique<GpuMesh>();
    mesh->Upload(BuildMesh(kind, size, variant, shape));
    return *meshes_.emplace(key, std::move(mesh)).first->second;
}

}  // namespace lw
