#pragma once
// Ease curves for tweens: the usual named eases and designer curves (keyframes or a function).
// Every curve maps progress 0..1 to eased progress; the named eases start at exactly 0 and end at exactly 1.
#include <functional>
#include <memory>
#include <vector>

namespace lw {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the tweens' default
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,  // an EaseCurve built from keyframes or a function
};

// Eased progress of a named ease; t is clamped to 0..1. Custom reads as Linear.
float EvaluateEase(Ease ease, float t);

// One key of a designer curve: at `time` the curve passes through `value` with the given slopes
// (cubic Hermite segments between keys, flat outside the first and last key).
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// The ease a designer picks: a named ease, keyframes, or any function of progress. Cheap to copy.
class EaseCurve {
  public:
    EaseCurve(Ease ease = Ease::OutQuad) : ease_(ease) {}  // NOLINT(google-explicit-constructor)
    explicit EaseCurve(std::vector<CurveKey> keys);
    explicit EaseCurve(std::function<float(float)> curve);

    // Eased progress at t (clamped to 0..1 for named eases; keyframe curves may overshoot).
    float Evaluate(float t) const;
    Ease ease() const { return ease_; }

    // A straight keyframe curve from (0, 0) to (1, 1): what a designer curve starts as.
    static EaseCurve LinearKeys();

  private:
    Ease ease_;
    std::shared_ptr<const std::vector<CurveKey>> keys_;
    std::shared_ptr<const std::function<float(float)>> function_;
};

}  // namespace lw
