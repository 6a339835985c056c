#pragma once
// Walks the active objects of a scene once per frame and gathers what the renderer draws: mesh
// renderers with their world matrices and bounds, cameras, the sun, the scene's look and skid marks.
// No GL here, so this part of the frame can be measured and tested on its own.
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkidMarks.h"
#include "platform/sdl/render/RenderMath.h"

namespace lw {

class Scene;
class GameObject;

struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    Mat4 model;
    Vec3 center;  // world centre of the bounding sphere
    float radius = 0;
};

struct CameraItem {
    Camera* camera = nullptr;
    Vec3 position;
    Quat rotation;
};

struct FrameScene {
    std::vector<DrawItem> items;
    std::vector<CameraItem> cameras;  // sorted by depth, lowest first
    const Light* sun = nullptr;
    Vec3 sunForward{0.3f, -0.8f, 0.5f};  // direction the sunlight travels
    const RenderSettings* settings = nullptr;
    std::vector<const SkidMarks*> skidMarks;
    // On the first walk of a newly loaded scene: the mesh renderers under inactive objects or switched
    // off, which may show later (the next bay, a sign), so the renderer can make them ahead. Not drawn.
    std::vector<DrawItem> dormant;

    void Clear();
};

// Local bounding sphere of a renderer's mesh: centre and radius.
void MeshBounds(const MeshRenderer& renderer, Vec3& center, float& radius);

class SceneCollector {
  public:
    // Gathers from the given scenes (the current one and the persistent one) into `out`.
    void Collect(const std::vector<const Scene*>& scenes, FrameScene& out);

  private:
    void Visit(const GameObject& object, const Mat4& parent, FrameScene& out, bool fresh, bool hidden);
    static DrawItem ItemOf(const MeshRenderer& renderer, const Mat4& world);
    std::vector<std::weak_ptr<char>> seen_;  // the scenes walked last time
};

}  // namespace lw
