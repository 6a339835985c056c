/*
 * Gathers the scene's box colliders afresh in each late step and tests the camera's position
 * against the solid static ones.
 */
#include "vehicle/CameraWallWatch.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

namespace lw {

namespace {

bool Inside(const BoxCollider& box, Vec3 point) {
    // In the box's own space the test is three ranges around its centre: a size of 2 allows -1 to
    // 1, and a point exactly on a face is outside.
    Vec3 local = box.transform().InverseTransformPoint(point) - box.center;
    return std::fabs(local.x) < box.size.x * 0.5f && std::fabs(local.y) < box.size.y * 0.5f &&
           std::fabs(local.z) < box.size.z * 0.5f;
}

}  // namespace

void CameraWallWatch::LateUpdate() {
    ++frames_;
    Vec3 at = transform().position();
    std::vector<BoxCollider*> boxes;
    for (const auto& root : engine().scene().roots()) root->GetComponentsInChildren<BoxCollider>(boxes);
    for (BoxCollider* box : boxes) {
        if (!box->isActiveAndEnabled() || box->isTrigger || !box->inWorld() || box->attachedRigidbody())
            continue;
        if (!Inside(*box, at)) continue;
        if (inside_++ == 0) firstBox_ = box->gameObject().name;
        // Overlapping boxes must not count one frame twice.
        return;
    }
}

}  // namespace lw
