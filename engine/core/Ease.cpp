/*
 * Maps progress t to an eased value by a named formula, sorted keys or a caller's function.
 * Evaluate tries keys first, then the function, then the named ease. Named eases pin the ends to
 * exactly 0 and 1, keys hold their first and last values outside their range, and a function
 * receives t unchanged.
 */
#include "engine/core/Ease.h"

#include <algorithm>
#include <cmath>

namespace lw {

namespace {

constexpr float kPiF = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four arcs of one parabola, each shifted to its own low point. They meet at 1: at t = 2/2.75 the
// second arc gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Shape(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
        case Ease::Custom:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The halves meet at 0.5; t = 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 2 - 2 * t;
            return 1 - u * u * u / 2;
        }
        case Ease::InSine:
            return 1 - std::cos(t * kPiF / 2);
        case Ease::OutSine:
            return std::sin(t * kPiF / 2);
        case Ease::InOutSine:
            return -(std::cos(kPiF * t) - 1) / 2;
        case Ease::InBack:
            // Dips below 0 before rising: t = 0.5 gives about -0.088, so callers must accept
            // values outside 0..1.
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                float u = 2 * t;
                return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            }
            float u = 2 * t - 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a full bounce at double speed and half height, the first one
            // mirrored.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

float EvaluateKeys(const std::vector<CurveKey>& keys, float t) {
    if (keys.empty()) return t;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key later than t. For a numeric t the checks above guarantee that it exists
    // and has a key before it.
    auto hi =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const CurveKey& k) { return v < k.time; });
    const CurveKey& b = *hi;
    const CurveKey& a = *(hi - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (t - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    // Cubic Hermite weights. Tangents are slopes per unit of time, so they are multiplied by span
    // because s runs 0..1 between the keys.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // Written as a negation because every comparison with NaN is false.
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    return Shape(ease, t);
}

EaseCurve::EaseCurve(std::vector<CurveKey> keys) : ease_(Ease::Custom) {
    // Stable, so keys with equal times keep their given order and can form a step; at that exact
    // time the last of them wins.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    keys_ = std::make_shared<const std::vector<CurveKey>>(std::move(keys));
}

EaseCurve::EaseCurve(std::function<float(float)> curve) : ease_(Ease::Custom) {
    // An empty function leaves function_ unset, and Evaluate falls through to Ease::Custom, which
    // is linear.
    if (curve) function_ = std::make_shared<const std::function<float(float)>>(std::move(curve));
}

float EaseCurve::Evaluate(float t) const {
    if (keys_) return EvaluateKeys(*keys_, t);
    if (function_) return (*function_)(t);
    return EvaluateEase(ease_, t);
}

EaseCurve EaseCurve::LinearKeys() {
    // Slopes of 1 at both ends make the cubic a straight line: t = 0.25 gives 0.140625 + 0.15625 -
    // 0.046875 = 0.25.
    return EaseCurve(std::vector<CurveKey>{{0, 0, 1, 1}, {1, 1, 1, 1}});
}

}  // namespace lw
