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

namespace lw {

struct DirectionRun {
    std::string text;
    bool rtl = false;
};

// Splits a line into runs of one direction, in logical order: right-to-left letters (with the spaces and
// punctuation between them) form RTL runs; Latin, Cyrillic, digits and the rest form LTR runs.
std::vector<DirectionRun> SplitDirectionRuns(std::string_view utf8);
// The direction of the first letter that has one (true: right-to-left).
bool BaseDirectionIsRtl(std::string_view utf8);

}  // namespace lw
