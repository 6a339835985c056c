#include "vehicle/SteeringRamp.h"

#include <algorithm>
#include <cmath>

namespace lw {

float SteeringRamp::Step(float target, float dt) {
    target = std::clamp(target, -1.0f, 1.0f);
    float gap = target - value_;
    if (gap == 0 || dt <= 0) return value_;
    bool towardCentre = value_ != 0 && gap * value_ < 0;
    float step = std::max(0.0f, towardCentre ? returnRate : outRate) * dt;
    if (std::fabs(gap) <= step) {
        // A return that would swing past the centre stops at it; the way out the other side is at outRate.
        value_ = towardCentre && target * value_ < 0 ? 0.0f : target;
        return value_;
    }
    float next = value_ + std::copysign(step, gap);
    value_ = towardCentre && next * value_ < 0 ? 0.0f : next;
    return value_;
}

}  // namespace lw
