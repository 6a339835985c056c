#include "platform/sdl/ui/BidiText.h"

#include <fribidi.h>

#include <algorithm>

namespace lw {

namespace {

// Decodes UTF-8 into code points and the byte offset where each starts (a stray byte reads as U+FFFD).
void Decode(std::string_view s, std::vector<FriBidiChar>& chars, std::vector<size_t>& offsets) {
    chars.clear();
    offsets.clear();
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        offsets.push_back(i);
        if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= s.size())) {
            chars.push_back(0xFFFD);
            ++i;
            continue;
        }
        FriBidiChar cp = extra == 0 ? c : (c & (0x3Fu >> extra));
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        chars.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
}

}  // namespace

bool ParagraphIsRtl(std::string_view utf8) {
    std::vector<FriBidiChar> chars;
    std::vector<size_t> offsets;
    Decode(utf8, chars, offsets);
    if (chars.empty()) return false;
    std::vector<FriBidiCharType> types(chars.size());
    fribidi_get_bidi_types(chars.data(), static_cast<FriBidiStrIndex>(chars.size()), types.data());
    return fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size())) ==
           FRIBIDI_PAR_RTL;
}

std::vector<DirectionRun> VisualRuns(std::string_view line, bool baseRtl) {
    std::vector<DirectionRun> runs;
    if (line.empty()) return runs;
    std::vector<FriBidiChar> chars;
    std::vector<size_t> offsets;
    Decode(line, chars, offsets);
    const auto n = static_cast<FriBidiStrIndex>(chars.size());
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    FriBidiParType direction = baseRtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()) ==
        0) {
        // The algorithm could not run (out of memory): show the line as it stands.
        runs.push_back({std::string(line), baseRtl});
        return runs;
    }

    // Runs of one embedding level, in reading order.
    struct Span {
        size_t from, to;
        FriBidiLevel level;
    };
    std::vector<Span> spans;
    for (size_t i = 0; i < chars.size(); ++i) {
        size_t end = i + 1 < chars.size() ? offsets[i + 1] : line.size();
        if (!spans.empty() && spans.back().level == levels[i])
            spans.back().to = end;
        else
            spans.push_back({offsets[i], end, levels[i]});
    }
    // Reverse every stretch of runs at or above each level, from the highest level down to the lowest odd
    // one: the display order.
    int highest = 0, lowestOdd = 255;  // 255: no odd level (a level is at most 125)
    for (const Span& s : spans) {
        highest = std::max<int>(highest, s.level);
        if (s.level % 2) lowestOdd = std::min<int>(lowestOdd, s.level);
    }
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t i = 0; i < spans.size();) {
            if (spans[i].level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < spans.size() && spans[j].level >= level) ++j;
            std::reverse(spans.begin() + static_cast<std::ptrdiff_t>(i),
                         spans.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    for (const Span& s : spans)
        runs.push_back({std::string(line.substr(s.from, s.to - s.from)), s.level % 2 == 1});
    return runs;
}

}  // namespace lw
