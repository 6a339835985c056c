#pragma once
// Lines of mixed writing direction, ordered for display with FriBidi (the Unicode bidirectional
// algorithm). Each run keeps its letters in reading order; the shaper (HarfBuzz inside SDL_ttf) joins the
// letters of a right-to-left run and lays them out from right to left itself.
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct DirectionRun {
    std::string text;
    bool rtl = false;
};

// True when the paragraph reads from right to left: its first letter with a direction of its own is a
// right-to-left one (Arabic, Hebrew). Text without such a letter reads left to right.
bool ParagraphIsRtl(std::string_view utf8);

// The runs of one line in the order they appear on screen, from left to right. `baseRtl` is the direction
// of the paragraph the line belongs to. Digits inside right-to-left text form runs of their own and keep
// their order ("1/60" stays "1/60").
std::vector<DirectionRun> VisualRuns(std::string_view line, bool baseRtl);

}  // namespace lw
