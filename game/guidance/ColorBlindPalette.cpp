/*
 * Swaps one texture name for its palette variant; the setting is not cached, so a change shows at
 * the next lookup.
 */
#include "game/guidance/ColorBlindPalette.h"

#include "game/shell/SavedKeys.h"

namespace lw {

bool ColorBlindPalette::On() {
    return SavedKeys::ColorBlindPalette.Get() != 0;
}

std::string ColorBlindPalette::AreaTexture(const std::string& texture) {
    if (texture == "parking_completed" && On()) return "parking_completed_palette";
    return texture;
}

}  // namespace lw
