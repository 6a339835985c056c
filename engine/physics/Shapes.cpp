// Shape builders of the collider kinds.
#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/SphereCollider.h"

namespace lw {

namespace {
// Mirrored objects have negative scales, which must not produce negative extents.
Vec3 Abs(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
float MaxAxis(Vec3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}
// Floor for box half extents and radii, so a zero size or scale still gives a shape with volume.
constexpr float kMinExtent = 1e-3f;
}  // namespace

btCollisionShape* BoxCollider::CreateShape(Vec3 scale) const {
    Vec3 half = Scale(Abs(size), Abs(scale)) * 0.5f;
    half = {std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), std::max(half.z, kMinExtent)};
    auto* shape = new btBoxShape(ToBt(half));
    // The margin sits inside the box; keep it small against thin boxes.
    shape->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
    return shape;
}

btCollisionShape* SphereCollider::CreateShape(Vec3 scale) const {
    // Radius 0.5 at scale (1, -3, 2) gives 1.5.
    return new btSphereShape(std::max(kMinExtent, std::fabs(radius) * MaxAxis(scale)));
}

btCollisionShape* CapsuleCollider::CreateShape(Vec3 scale) const {
    Vec3 s = Abs(scale);
    float along = direction == Axis::X ? s.x : (direction == Axis::Y ? s.y : s.z);
    float across = direction == Axis::X ? std::max(s.y, s.z)
                                        : (direction == Axis::Y ? std::max(s.x, s.z) : std::max(s.x, s.y));
    float r = std::max(kMinExtent, std::fabs(radius) * across);
    // height includes both caps, Bullet's value only the part between their centres: height 2 and
    // radius 0.5 leave 1. Below twice the radius it stays 0 and the capsule is a sphere.
    float cylinder = std::max(0.0f, std::fabs(height) * along - 2 * r);
    switch (direction) {
        case Axis::X:
            return new btCapsuleShapeX(r, cylinder);
        case Axis::Z:
            return new btCapsuleShapeZ(r, cylinder);
        case Axis::Y:
            break;
    }
    return new btCapsuleShape(r, cylinder);
}

btCollisionShape* ConvexHullCollider::CreateShape(Vec3 scale) const {
    auto* shape = new btConvexHullShape();
    // Points keep the sign of the scale, so a mirrored object gets a mirrored hull. Passing false
    // puts off the bounds update to the single recalcLocalAabb below, which must follow setMargin
    // because the bounds include the margin.
    for (Vec3 p : points) shape->addPoint(ToBt(Scale(p, scale)), false);
    // An empty hull gets one point so that its bounds are valid.
    if (points.empty()) shape->addPoint(btVector3(0, 0, 0), false);
    // Bullet grows hulls by their margin; a thin one keeps the hull close to its points.
    shape->setMargin(0.01f);
    shape->recalcLocalAabb();
    return shape;
}

}  // namespace lw
