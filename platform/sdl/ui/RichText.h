#pragma once
// The rich-text tags texts may carry (<b>, <i>, <color=#RRGGBB[AA]> or <color=name>, <size=N>): the
// renderer draws the plain text and takes the first colour and bold tag as the look of the whole text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lw {

struct RichTextLook {
    std::string plain;
    std::optional<Color> color;
    bool bold = false;
};

RichTextLook ParseRichText(std::string_view text);
// The same into `out`, reusing its storage.
void ParseRichText(std::string_view text, RichTextLook& out);
// "#RGB", "#RRGGBB", "#RRGGBBAA" or a few names (red, green, blue, white, black, yellow, orange, grey).
std::optional<Color> ParseTagColor(std::string_view value);
// True when the text holds letters of a right-to-left script (Arabic).
bool HasRightToLeft(std::string_view utf8);

}  // namespace lw
