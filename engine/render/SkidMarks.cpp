/*
 * Turns slip points into quads joined end to end, kept in a ring that drops its oldest segment
 * once it is full.
 */
#include "engine/render/SkidMarks.h"

namespace lw {

void SkidMarks::AddPoint(int strip, Vec3 point, Vec3 normal, float width, float strength) {
    if (strip < 0 || maxSegments <= 0) return;
    if (static_cast<size_t>(strip) >= strips_.size()) strips_.resize(static_cast<size_t>(strip) + 1);
    StripEnd& end = strips_[static_cast<size_t>(strip)];
    strength = Clamp01(strength);
    if (end.open) {
        SkidSegment s{end.point, point, normal, width, end.strength, strength};
        if (segments_.size() < static_cast<size_t>(maxSegments)) {
            segments_.push_back(s);
        } else {
            // head_ is the oldest segment, so it is the one overwritten, and the next oldest
            // becomes head_; in a full ring of 4, head_ 3 wraps to 0.
            segments_[head_] = s;
            head_ = (head_ + 1) % segments_.size();
        }
        // A strip's first point adds no segment, so it leaves the version alone.
        ++version_;
    }
    end.open = true;
    end.point = point;
    end.strength = strength;
}

void SkidMarks::EndStrip(int strip) {
    if (strip >= 0 && static_cast<size_t>(strip) < strips_.size())
        strips_[static_cast<size_t>(strip)].open = false;
}

void SkidMarks::Clear() {
    segments_.clear();
    strips_.clear();
    head_ = 0;
    ++version_;
}

}  // namespace lw
