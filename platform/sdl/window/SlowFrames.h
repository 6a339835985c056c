#pragma once
// Frames of a driving scene that took longer than the budget for a hitch (50 ms), told one by one with
// where the time went and what the 3D renderer made in them (meshes, textures, programs, draw states new to
// the driver), so a hitch can be traced to its cause from the log alone.
#include <string>

namespace lw {

struct FrameCost {
    double frameMs = 0, tickMs = 0, collectMs = 0, submitMs = 0, swapMs = 0;
    long meshes = 0, textures = 0, programs = 0, states = 0;  // made during the frame
};

class SlowFrames {
  public:
    static constexpr double kHitchMs = 50.0;
    static constexpr int kToldMax = 20;  // frames told one by one; the rest are only counted

    // Counts the frame when it is a hitch; returns the line to log for it, or an empty text.
    std::string Add(long frame, const FrameCost& cost);
    // "N frames over 50 ms while driving (M with something made)", or empty when there were none.
    std::string Summary() const;
    long count() const { return count_; }

    // What a driving frame after its scene's first one made: a scene whose first frame made everything
    // ahead makes nothing later but what the game creates or changes as it runs.
    void AddLate(const FrameCost& cost);
    // "made after a driving scene's first frame: 0 meshes, 0 textures, 0 programs, 0 draw states".
    std::string LateSummary() const;
    const FrameCost& late() const { return late_; }

  private:
    long count_ = 0, withMade_ = 0;
    FrameCost late_;
};

}  // namespace lw
