#pragma once
// The smaller levels of a texture, made on the CPU: each level halves the one above (2 x 2 pixels averaged,
// the last row or column repeated on an odd size) down to 1 x 1. Done here rather than by the driver so a
// software rasteriser does not build a blit program for it on the first frame that shows an image.
#include <cstdint>
#include <vector>

namespace lw {

struct MipLevel {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// The level below `width` x `height` RGBA pixels (first row at the top): max(1, w / 2) x max(1, h / 2).
MipLevel HalveRgba(const uint8_t* rgba, int width, int height);

}  // namespace lw
