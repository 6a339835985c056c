/*
 * Moves a value along straight swings between points at a fixed distance from its origin, then
 * back home. Starting reads the origin and plans equal swings over the duration; each apply steps
 * past the swings whose time is over and writes the origin plus the current offset. Extending a
 * running shake keeps its origin and direction and fits new swings into the new time left.
 */
#include "engine/core/ShakeTween.h"

#include <algorithm>
#include <cmath>

namespace lw {

ShakeTween::ShakeTween(const Lifetime& owner, const void* target, std::function<Vec3()> getter,
                       std::function<void(Vec3)> setter, float duration, float strength, int vibrato,
                       float randomness, uint64_t seed)
    : Tween(owner, duration),
      target_(target),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      random_(seed, 0x5eed),
      strength_(strength),
      randomness_(Clamp(randomness, 0.0f, 180.0f)),
      vibrato_(std::max(1, vibrato)) {
    // Set before the lock, since a locked tween ignores later changes of ease.
    SetEase(Ease::Linear);
    LockShape();
}

void ShakeTween::OnStart() {
    if (getter_) origin_ = getter_();
    Plan(0, duration(), Vec3{});
}

void ShakeTween::Plan(double now, double total, Vec3 from) {
    // At least two swings: one out, one home. Vibrato 10 over 0.5 s gives 5 swings of 0.1 s.
    int swings = std::max(2, static_cast<int>(static_cast<double>(vibrato_) * total));
    segLength_ = nextLength_ = total / swings;
    segStart_ = now;
    segFrom_ = from;
    segmentsLeft_ = swings - 1;
    segTo_ = NextOffset();
}

Vec3 ShakeTween::NextOffset() {
    if (firstSwing_) {
        angle_ = random_.Range(0.0f, 360.0f);
        firstSwing_ = false;
    } else {
        // Turns about half a circle each time. With randomness 90 the turn lies between 90 and 270
        // degrees; with 0 the shake stays on one line.
        angle_ += 180.0f + random_.Range(-randomness_, randomness_);
    }
    angle_ = std::fmod(angle_, 360.0f);
    float a = angle_ * kDegToRad;
    return {std::cos(a) * strength_, std::sin(a) * strength_, 0};
}

Vec3 ShakeTween::OffsetAt(double now) const {
    if (segLength_ <= 0) return segTo_;
    float f = Clamp01(static_cast<float>((now - segStart_) / segLength_));
    return TweenLerp(segFrom_, segTo_, f);
}

void ShakeTween::Apply(float /*t*/) {
    double now = loopElapsed();
    if (now >= duration()) {
        if (setter_) setter_(origin_);
        return;
    }
    // Swings are drawn as they begin; each is a straight line between points within `strength`.
    while (segmentsLeft_ > 0 && now >= segStart_ + segLength_) {
        segFrom_ = segTo_;
        segStart_ += segLength_;
        segLength_ = nextLength_;
        --segmentsLeft_;
        segTo_ = segmentsLeft_ == 0 ? Vec3{} : NextOffset();
    }
    if (setter_) setter_(origin_ + OffsetAt(now));
}

void ShakeTween::Extend(float duration, float strength, int vibrato, float randomness) {
    strength_ = strength;
    vibrato_ = std::max(1, vibrato);
    randomness_ = Clamp(randomness, 0.0f, 180.0f);
    if (!started()) {
        SetDurationSeconds(duration);
        return;
    }
    double now = loopElapsed();
    // The tween's duration counts from its start, so extending by 0.5 s when 0.3 s have passed
    // sets it to 0.8 s.
    double end = now + std::max(0.0f, duration);
    SetDurationSeconds(end);
    int swings = std::max(2, static_cast<int>(static_cast<double>(vibrato_) * duration));
    double length = duration / swings;
    if (segmentsLeft_ == 0 && end - now >= length * 1.5) {
        // The swing home becomes a swing out, from where the shake is now (no jump).
        segFrom_ = OffsetAt(now);
        segLength_ = std::max(length * 0.5, segStart_ + segLength_ - now);
        segStart_ = now;
        segTo_ = NextOffset();
    }
    double swingEnd = segStart_ + segLength_;
    if (end - swingEnd < length * 0.5) {
        // Too little time left after this swing: head home from here.
        segFrom_ = OffsetAt(now);
        segStart_ = now;
        segLength_ = end - now;
        segTo_ = Vec3{};
        segmentsLeft_ = 0;
        return;
    }
    // Whole swings are stretched to end exactly on time: 0.34 s left at a length of 0.1 s becomes
    // 3 swings of about 0.113 s.
    int after = std::max(1, static_cast<int>(std::lround((end - swingEnd) / length)));
    nextLength_ = (end - swingEnd) / after;
    segmentsLeft_ = after;
}

}  // namespace lw
