#pragma once
// A position shake: swings of constant strength around the start position, back to it at the end.
#include <functional>

#include "engine/core/Random.h"
#include "engine/core/Tween.h"

namespace lw {

class ShakeTween final : public Tween {
  public:
    // target: what is shaken (a transform or rect transform), so a second shake of it can find this one.
    ShakeTween(const Lifetime& owner, const void* target, std::function<Vec3()> getter,
               std::function<void(Vec3)> setter, float duration, float strength, int vibrato,
               float randomness, uint64_t seed);

    const void* target() const { return target_; }
    Vec3 origin() const { return origin_; }
    float strength() const { return strength_; }

    // Keeps shaking for `duration` more seconds from now with these settings; the swing under way goes
    // on, so asking again every frame shakes just as one long shake would.
    void Extend(float duration, float strength, int vibrato, float randomness);

  protected:
    void OnStart() override;
    void Apply(float t) override;

  private:
    void Plan(double now, double total, Vec3 from);
    Vec3 NextOffset();
    Vec3 OffsetAt(double now) const;

    const void* target_;
    std::function<Vec3()> getter_;
    std::function<void(Vec3)> setter_;
    Random random_;
    Vec3 origin_;
    Vec3 segFrom_, segTo_;
    double segStart_ = 0, segLength_ = 0, nextLength_ = 0;
    int segmentsLeft_ = 0;  // after the current one
    float strength_;
    float randomness_;
    int vibrato_;
    float angle_ = 0;
    bool firstSwing_ = true;
};

}  // namespace lw
