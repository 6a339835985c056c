/*
 * Turns the sums gathered in the header into per-frame averages on one line, for the current
 * period or the whole run. Both methods only read, so a period goes on until ResetPeriod is
 * called.
 */
#include "platform/sdl/window/FrameStats.h"

#include <fmt/format.h>

namespace lw {

std::string FrameStats::Describe() const {
    if (frames == 0) return "no frames yet";
    double n = static_cast<double>(frames);
    // Rate and time come from the same sums: 60 frames in 1200 ms give 50.0 fps and 20.00 ms.
    std::string line = fmt::format(
        "fps {:.1f} | frame {:.2f} ms | game {:.2f} | gather {:.2f} | draw calls {:.2f} | present {:.2f}",
        1000.0 * n / frameMs, frameMs / n, tickMs / n, collectMs / n, submitMs / n, swapMs / n);
    // Scene frames have their own count, as AddScene is called apart from Add, and it can still be
    // zero here.
    if (sceneFrames > 0) {
        double s = static_cast<double>(sceneFrames);
        line += fmt::format(" | scene {:.0f} draws, {:.1f}k triangles", sceneDraws / s,
                            sceneTriangles / s / 1000);
    }
    return line;
}

std::string FrameStats::DescribeTotal() const {
    // Both are divisors below.
    if (totalFrames == 0 || totalSeconds <= 0) return "no frames";
    double n = static_cast<double>(totalFrames);
    return fmt::format(
               "{} frames in {:.2f} s: fps {:.1f} | per frame: game {:.3f} ms, gather {:.3f} ms, draw calls "
               "{:.3f} "
               "ms, "
               "present {:.3f} ms",
               totalFrames, totalSeconds, n / totalSeconds, totalTickMs / n, totalCollectMs / n,
               totalSubmitMs / n, totalSwapMs / n) +
           (totalSceneFrames > 0
                ? fmt::format(", scene {:.0f} draws, {:.1f}k triangles", totalSceneDraws / totalSceneFrames,
                              totalSceneTriangles / totalSceneFrames / 1000)
                : std::string());
}

}  // namespace lw
