#pragma once
// A level button's reward label: one leading symbol (a currency sign such as "$" or a multi-byte one such
// as "€"), then the amount written with British conventions ("$1,500").
#include <optional>
#include <string_view>

namespace lw {

// The label without its first character (a whole UTF-8 sequence, so "€1,500" drops all three bytes of
// the euro sign).
std::string_view DropFirstCharacter(std::string_view text);

// The amount of a reward label; nullopt when what follows the symbol is not a whole number that fits an int.
std::optional<int> ParseLevelRewardLabel(std::string_view label);

}  // namespace lw
