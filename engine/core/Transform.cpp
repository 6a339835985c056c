/*
 * Composes world values by walking up the parent chain on each call, with nothing cached, and
 * converts world values back to local ones for the setters. Cost therefore grows with depth.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace lw {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform : nullptr;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return localPosition;
    return p->TransformPoint(localPosition);
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? (p->rotation() * localRotation).Normalized() : localRotation;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Scale(p->lossyScale(), localScale) : localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale first, then rotation, then translation; InverseTransformPoint undoes them in the
    // opposite order.
    return position() + rotation().Rotate(Scale(lossyScale(), local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 s = lossyScale();
    Vec3 v = rotation().Conjugate().Rotate(world - position());
    // An axis scaled to zero cannot be undone, so it yields 0 instead of a division by zero.
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quat world) {
    // The conjugate undoes the parent's rotation, given that it is of unit length.
    const Transform* p = parent();
    localRotation = p ? (p->rotation().Conjugate() * world).Normalized() : world;
}

}  // namespace lw
