/*
 * Finds the active level's ground surface each frame and writes its world rectangle, shrunk by the
 * margin, into the CarCamera on the same object. With no active level it only clears hasBounds.
 */
#include "content/scenes/parking/CameraLotBounds.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/CarCamera.h"

namespace lw {

namespace {

// The ground surface of the shown level ("levels/LevelN/environment/surface").
MeshRenderer* ShownLot(Scene& scene) {
    GameObject* levels = scene.Find("levels");
    if (!levels) return nullptr;
    for (const auto& level : levels->children()) {
        // Levels stay in the tree while hidden, so the first active one counts as the level being
        // played.
        if (!level->activeInHierarchy()) continue;
        if (GameObject* env = level->FindChild("environment"))
            if (GameObject* surface = env->FindChild("surface")) return surface->GetComponent<MeshRenderer>();
    }
    return nullptr;
}

}  // namespace

void CameraLotBounds::Start() {
    Update();
}

void CameraLotBounds::Update() {
    auto* camera = gameObject().GetComponent<CarCamera>();
    if (!camera) return;
    MeshRenderer* lot = ShownLot(engine().scene());
    camera->hasBounds = lot != nullptr;
    if (!lot) return;
    Vec3 c = lot->transform().position();
    Vec3 scale = lot->transform().lossyScale();
    // Half extents: a surface 40 wide at scale 1 with margin 0.8 gives hx 19.2. Rotation is
    // ignored, so the surface must stay aligned with the world axes.
    float hx = lot->size.x * scale.x * 0.5f - margin, hz = lot->size.z * scale.z * 0.5f - margin;
    camera->boundsMin = {c.x - hx, c.z - hz};
    camera->boundsMax = {c.x + hx, c.z + hz};
}

}  // namespace lw
