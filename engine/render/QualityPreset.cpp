#include "engine/render/QualityPreset.h"

namespace lw {

QualityPreset QualityPresetFor(int level) {
    // Levels 0..5 from cheapest to richest; medium and low settings both use level 0.
    static constexpr QualityPreset kPresets[] = {
        {0, 1, 0, 120, false},     // 0: no shadows, no MSAA, short view
        {1024, 1, 0, 150, false},  // 1: hard shadows
        {1024, 2, 2, 180, false},  // 2
        {2048, 2, 2, 220, false},  // 3
        {2048, 3, 4, 260, true},   // 4: soft shadows, 4x MSAA
        {4096, 3, 4, 400, true},   // 5: sharp soft shadows, long view
    };
    if (level < 0) level = 0;
    if (level > 5) level = 5;
    return kPresets[level];
}

}  // namespace lw
