/*
 * Composes local poses from the transform outward until no parent is left.
 */
#include "engine/physics/WorldPose.h"

#include "engine/core/Transform.h"

namespace lw {

WorldPose ComputeWorldPose(const Transform& transform) {
    WorldPose pose{transform.localPosition, transform.localRotation, transform.localScale};
    for (const Transform* p = transform.parent(); p; p = p->parent()) {
        // Scale first, then rotate, then shift: an unrotated parent at x = 10 with scale 2 puts 3
        // at 16.
        pose.position = p->localPosition + p->localRotation.Rotate(Scale(p->localScale, pose.position));
        pose.rotation = p->localRotation * pose.rotation;
        pose.scale = Scale(p->localScale, pose.scale);
    }
    pose.rotation = pose.rotation.Normalized();
    return pose;
}

}  // namespace lw
