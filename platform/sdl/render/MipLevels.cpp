/*
 * Averages blocks of 2 x 2 RGBA pixels into the next smaller texture level.
 */
#include "platform/sdl/render/MipLevels.h"

#include <algorithm>

namespace lw {

MipLevel HalveRgba(const uint8_t* rgba, int width, int height) {
    MipLevel out;
    out.width = std::max(1, width / 2);
    out.height = std::max(1, height / 2);
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    auto at = [&](int x, int y) { return rgba + (static_cast<size_t>(y) * width + x) * 4; };
    for (int y = 0; y < out.height; ++y) {
        // The clamp acts on a side of 1 pixel, where both samples read index 0.
        int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < out.width; ++x) {
            int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            const uint8_t *a = at(x0, y0), *b = at(x1, y0), *c = at(x0, y1), *d = at(x1, y1);
            uint8_t* o = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
            // Adding 2 rounds to nearest: 1, 2, 2, 2 sum to 7, and 9 / 4 gives 2.
            for (int k = 0; k < 4; ++k) o[k] = static_cast<uint8_t>((a[k] + b[k] + c[k] + d[k] + 2) / 4);
        }
    }
    return out;
}

}  // namespace lw
