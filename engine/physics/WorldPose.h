#pragma once
// The world pose of a transform computed in one walk up the parent chain.
#include "engine/core/Math.h"

namespace lw {

class Transform;

struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    bool operator==(const WorldPose&) const = default;
};

WorldPose ComputeWorldPose(const Transform& transform);

}  // namespace lw
