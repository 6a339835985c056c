#pragma once
// Tyre marks on the ground: a ring of flat quads that a vehicle fills while its wheels slip.
// Each wheel keeps its own strip: a segment joins the previous point of that strip to the new one.
// Positions are world positions on the ground; the renderer lifts them slightly to avoid z-fighting.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

struct SkidSegment {
    Vec3 a, b;  // ends on the ground
    Vec3 normal{0, 1, 0};
    float width = 0.25f;
    float alphaA = 1, alphaB = 1;  // strength at each end, 0..1
};

class SkidMarks : public Component {
  public:
    Color color{0.08f, 0.08f, 0.08f, 0.7f};
    int maxSegments = 2048;

    // Extends strip `strip` to `point` with strength 0..1. The first call of a strip only records the point.
    void AddPoint(int strip, Vec3 point, Vec3 normal, float width, float strength);
    // Ends a strip: the next point starts a new one (a wheel that stopped slipping).
    void EndStrip(int strip);
    void Clear();

    const std::vector<SkidSegment>& segments() const { return segments_; }
    // Ring order: segments_[head] is the oldest once the ring is full.
    size_t head() const { return head_; }
    // Bumped on every change, so a renderer can re-upload only when needed.
    unsigned version() const { return version_; }

  private:
    struct StripEnd {
        bool open = false;
        Vec3 point;
        float strength = 0;
    };
    std::vector<StripEnd> strips_;
    std::vector<SkidSegment> segments_;
    size_t head_ = 0;
    unsigned version_ = 0;
};

}  // namespace lw
