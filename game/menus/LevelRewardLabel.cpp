#include "game/menus/LevelRewardLabel.h"

#include "engine/core/NumberFormat.h"

namespace lw {

std::string_view DropFirstCharacter(std::string_view text) {
    if (text.empty()) return text;
    size_t n = 1;
    // Continuation bytes (10xxxxxx) belong to the character that starts the text.
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0u) == 0x80u) ++n;
    return text.substr(n);
}

std::optional<int> ParseLevelRewardLabel(std::string_view label) {
    if (label.empty()) return std::nullopt;
    return ParseIntBritish(DropFirstCharacter(label));
}

}  // namespace lw
