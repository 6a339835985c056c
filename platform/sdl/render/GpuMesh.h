#pragma once
// Meshes on the GPU, built once per (kind, registered shape, variant, size) and kept for the life of the
// renderer.
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/MeshData.h"
#include "platform/sdl/render/GlHeaders.h"

namespace lw {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    Vec3 boundsMin, boundsMax;
    // Radius of the bounding sphere around the bounds' centre.
    float radius = 0;
    Vec3 center;

    void Upload(const MeshData& data);
    void Draw() const;
    void Release();
};

class MeshCache {
  public:
    ~MeshCache();
    const GpuMesh& Get(MeshKind kind, Vec3 size, int variant = 0, MeshId shape = {});
    const GpuMesh& Get(const MeshRenderer& r) { return Get(r.mesh, r.size, r.variant, r.shape); }
    size_t size() const { return meshes_.size(); }

  private:
    using Key = std::tuple<int, int, int, long, long, long>;
    std::map<Key, std::unique_ptr<GpuMesh>> meshes_;
};

}  // namespace lw
