#pragma once
// The colour-blind palette: with "ColorBlindPalette" 1 the parking area's completed marking turns white
// with a dark tick, so that normal (blue, P), in progress (orange, !) and completed differ for players
// who cannot tell orange from green. Other textures pass through unchanged.
#include <string>

namespace lw {

class ColorBlindPalette {
  public:
    static bool On();
    // The texture to show for the area marking `texture` under the saved palette.
    static std::string AreaTexture(const std::string& texture);
};

}  // namespace lw
