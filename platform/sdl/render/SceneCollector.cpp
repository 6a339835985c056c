/*
 * Flattens the object trees of several scenes into the plain lists of one FrameScene. Collect
 * clears the output, walks each scene depth first through Visit, which multiplies the local
 * transforms down the tree, and finally sorts the cameras. ItemOf turns a mesh renderer into a
 * matrix and a bounding sphere. The results hold raw pointers to components, so they are usable
 * only while those objects live. The collector remembers between calls which scene stood in each
 * slot, to recognise a new one.
 */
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
    dormant.clear();
    sun = nullptr;
    settings = nullptr;
    // This direction stays in use when the walk finds no enabled directional light.
    sunForward = Vec3{0.3f, -0.8f, 0.5f}.Normalized();
}

// The sphere reaches the corners of the size box, plus 5 cm. A size of 2 x 1 x 4 gives half of
// 4.58 plus 0.05, about 2.34. Standing meshes have their origin at the base, so their centre moves
// up by half the height.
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
    seen_.resize(scenes.size());
    for (size_t i = 0; i < scenes.size(); ++i) {
        const Scene* scene = scenes[i];
        if (!scene) continue;
        std::weak_ptr<char> token = scene->Watch();
        // Two weak pointers share an owner when neither orders before the other. This also works
        // once the old scene is gone, where comparing locked pointers could not tell two expired
        // ones apart.
        bool fresh = seen_[i].owner_before(token) || token.owner_before(seen_[i]);
        seen_[i] = token;
        for (const auto& root : scene->roots()) Visit(*root, identity, out, fresh, false);
    }
    // The stable sort keeps cameras of equal depth in the order they were walked, so which of them
    // draws last does not vary from frame to frame.
    std::stable_sort(out.cameras.begin(), out.cameras.end(), [](const CameraItem& a, const CameraItem& b) {
        return a.camera->depth < b.camera->depth;
    });
}

DrawItem SceneCollector::ItemOf(const MeshRenderer& mr, const Mat4& world) {
    DrawItem item;
    item.renderer = &mr;
    item.model = mr.center == Vec3{} ? world : world * Mat4::Translation(mr.center);
    Vec3 lc;
    float r;
    MeshBounds(mr, lc, r);
    item.center = item.model.TransformPoint(lc);
    auto axisLen = [&](int col) {
        return std::sqrt(world.at(0, col) * world.at(0, col) + world.at(1, col) * world.at(1, col) +
                         world.at(2, col) * world.at(2, col));
    };
    // A sphere has one radius, so the longest axis decides: a scale of (1, 3, 2) triples it. It
    // may be larger than needed, but uneven scaling does not make it too small.
    item.radius = r * std::max({axisLen(0), axisLen(1), axisLen(2)});
    return item;
}

void SceneCollector::Visit(const GameObject& object, const Mat4& parent, FrameScene& out, bool fresh,
                           bool hidden) {
    if (object.isDestroyed()) return;
    hidden = hidden || !object.activeSelf();
    // A hidden branch is normally skipped with everything below it. On a fresh scene the walk goes
    // on, with hidden passed down, so that its meshes can reach the dormant list.
    if (hidden && !fresh) return;
    const Transform& t = object.transform;
    Mat4 world = parent * Mat4::TRS(t.localPosition, t.localRotation, t.localScale);
    for (const auto& c : object.components()) {
        if (!c->IsAlive()) continue;
        Component* comp = c.get();
        if (hidden || !c->enabled()) {
            // Made ahead on a scene's first walk, never drawn while hidden or switched off.
            auto* mr = fresh ? dynamic_cast<MeshRenderer*>(comp) : nullptr;
            if (mr && mr->material) out.dormant.push_back(ItemOf(*mr, world));
            continue;
        }
        if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
            if (mr->material) out.items.push_back(ItemOf(*mr, world));
        } else if (auto* cam = dynamic_cast<Camera*>(comp)) {
            out.cameras.push_back({cam, t.position(), t.rotation()});
        } else if (auto* light = dynamic_cast<Light*>(comp)) {
            // The first directional light in walk order wins, so the order of the scenes and of
            // their objects matters. The settings below follow the same rule.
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
    for (const auto& child : object.children()) Visit(*child, world, out, fresh, hidden);
}

}  // namespace lw
