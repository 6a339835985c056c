/*
 * Counts frames over the hitch limit and words a log line for the first of them. What late frames
 * made is summed apart, and each total has its own summary.
 */
#include "platform/sdl/window/SlowFrames.h"

#include <fmt/format.h>

#include <algorithm>

namespace lw {

std::string SlowFrames::Add(long frame, const FrameCost& c) {
    // A frame of exactly 50 ms is not a hitch.
    if (c.frameMs <= kHitchMs) return {};
    ++count_;
    bool made = c.meshes + c.textures + c.programs + c.states > 0;
    if (made) ++withMade_;
    // The counts are raised before this return, so Summary includes the hitches past the
    // twentieth.
    if (count_ > kToldMax) return {};
    // "Other" is what the measured parts leave: 80 ms with parts of 20, 5, 10 and 30 gives 15.0.
    std::string line = fmt::format(
        "Frame stats: slow frame {} ({:.1f} ms: game {:.1f}, gather {:.1f}, draw calls {:.1f}, present "
        "{:.1f}, "
        "other {:.1f})",
        frame, c.frameMs, c.tickMs, c.collectMs, c.submitMs, c.swapMs,
        std::max(0.0, c.frameMs - c.tickMs - c.collectMs - c.submitMs - c.swapMs));
    if (made)
        line += fmt::format(", made {} meshes, {} textures, {} programs, {} draw states", c.meshes,
                            c.textures, c.programs, c.states);
    return line;
}

std::string SlowFrames::Summary() const {
    if (count_ == 0) return {};
    return fmt::format("Frame stats: {} frames over {:.0f} ms while driving ({} with something made)", count_,
                       kHitchMs, withMade_);
}

// Only the made counts are summed; the times in late_ stay zero.
void SlowFrames::AddLate(const FrameCost& c) {
    late_.meshes += c.meshes;
    late_.textures += c.textures;
    late_.programs += c.programs;
    late_.states += c.states;
}

std::string SlowFrames::LateSummary() const {
    return fmt::format(
        "Frame stats: made after a driving scene's first frame: {} meshes, {} textures, {} programs, {} draw "
        "states",
        late_.meshes, late_.textures, late_.programs, late_.states);
}

}  // namespace lw
