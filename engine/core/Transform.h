#pragma once
#include "engine/core/Math.h"

namespace lw {

class GameObject;

// Position, rotation and scale of an object relative to its parent; world values are composed on demand.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition{};
    Quat localRotation{};
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    void SetPositionAndRotation(Vec3 world, Quat rot) {
        SetPosition(world);
        SetRotation(rot);
    }
    Vec3 forward() const { return rotation().Forward(); }
    Vec3 right() const { return rotation().Right(); }
    Vec3 up() const { return rotation().Up(); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

  private:
    GameObject& owner_;
};

}  // namespace lw
