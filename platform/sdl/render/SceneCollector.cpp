#include "platform/sdl/render/SceneCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshLibrary.h"

namespace lw {

void FrameScene::Clear() {
    items.clear();
    cameras.clear();
    skidMarks.clear();
    sun = nullptr;
    settings = nullptr;
    sunForward = Vec3{0.3f, -0.8f, 0.5f}.Normalized();
}

void MeshBounds(const MeshRenderer& renderer, Vec3& center, float& radius) {
    Vec3 size = renderer.size;
    center = {};
    bool standing = renderer.mesh == MeshKind::Ramp ||
                    (renderer.mesh == MeshKind::Registered &&
                     MeshLibrary::Shared().Origin(renderer.shape) == MeshOrigin::Standing);
    if (standing) center.y = size.y * 0.5f;
    radius = size.Length() * 0.5f + 0.05f;
}

void SceneCollector::Collect(const std::vector<const Scene*>& scenes, FrameScene& out) {
    out.Clear();
    Mat4 identity;
    for (const Scene* scene : scenes) {
        if (!scene) continue;
        for (const auto& root : scene->roots()) Visit(*root, identity, out);
    }
    std::stable_sort(out.cameras.begin(), out.cameras.end(), [](const CameraItem& a, const CameraItem& b) {
        return a.camera->depth < b.camera->depth;
    });
}

void SceneCollector::Visit(const GameObject& object, const Mat4& parent, FrameScene& out) {
    if (!object.activeSelf() || object.isDestroyed()) return;
    const Transform& t = object.transform;
    Mat4 world = parent * Mat4::TRS(t.localPosition, t.localRotation, t.localScale);
    for (const auto& c : object.components()) {
        if (!c->IsAlive() || !c->enabled()) continue;
        Component* comp = c.get();
        if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
            if (!mr->material) continue;
            DrawItem item;
            item.renderer = mr;
            item.model = mr->center == Vec3{} ? world : world * Mat4::Translation(mr->center);
            Vec3 lc;
            float r;
            MeshBounds(*mr, lc, r);
            item.center = item.model.TransformPoint(lc);
            auto axisLen = [&](int col) {
                return std::sqrt(world.at(0, col) * world.at(0, col) + world.at(1, col) * world.at(1, col) +
                                 world.at(2, col) * world.at(2, col));
            };
            item.radius = r * std::max({axisLen(0), axisLen(1), axisLen(2)});
            out.items.push_back(item);
        } else if (auto* cam = dynamic_cast<Camera*>(comp)) {
            out.cameras.push_back({cam, t.position(), t.rotation()});
        } else if (auto* light = dynamic_cast<Light*>(comp)) {
            if (!out.sun && light->type == LightType::Directional) {
                out.sun = light;
                out.sunForward = t.rotation().Forward().Normalized();
            }
        } else if (auto* rs = dynamic_cast<RenderSettings*>(comp)) {
            if (!out.settings) out.settings = rs;
        } else if (auto* skid = dynamic_cast<SkidMarks*>(comp)) {
            out.skidMarks.push_back(skid);
        }
    }
    for (const auto& child : object.children()) Visit(*child, world, out);
}

}  // namespace lw
