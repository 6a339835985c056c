/*
 * Reads the markup that a text may carry and detects right-to-left letters for the text layout.
 * One left-to-right pass drops known tags, copies the rest to the plain text, and takes the look
 * from the bold and colour tags. That look covers the whole text, so closing tags are dropped
 * without ending anything. Nothing here keeps state between calls.
 */
#include "platform/sdl/ui/RichText.h"

#include <cctype>
#include <cstdint>

namespace lw {

namespace {
// Gives -1 for a character that is not a hex digit. The cast to unsigned char matters because
// tolower is undefined for negative values.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool IsKnownTag(std::string_view tag) {
    for (std::string_view t : {"b", "/b", "i", "/i", "/color", "/size", "u", "/u"})
        if (tag == t) return true;
    return tag.starts_with("color=") || tag.starts_with("size=");
}
}  // namespace

// Strips at most one quote from each end, then reads hex digits or a lower-case name. Anything
// else gives nullopt.
std::optional<Color> ParseTagColor(std::string_view v) {
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1);
    if (!v.empty() && (v.back() == '"' || v.back() == '\'')) v = v.substr(0, v.size() - 1);
    if (v.starts_with("#")) {
        v = v.substr(1);
        int digits[8];
        // The index test comes before the write, so a ninth digit ends the parse instead of
        // overrunning the array.
        for (size_t i = 0; i < v.size(); ++i)
            if (i >= 8 || (digits[i] = Hex(v[i])) < 0) return std::nullopt;
        // One digit over 15 equals the doubled digit over 255: 8/15 is 0x88/255.
        if (v.size() == 3) return Color{digits[0] / 15.0f, digits[1] / 15.0f, digits[2] / 15.0f, 1};
        if (v.size() == 6 || v.size() == 8) {
            auto byte = [&](int i) { return (digits[i * 2] * 16 + digits[i * 2 + 1]) / 255.0f; };
            return Color{byte(0), byte(1), byte(2), v.size() == 8 ? byte(3) : 1.0f};
        }
        return std::nullopt;
    }
    struct Named {
        std::string_view name;
        Color c;
    };
    static constexpr Named kNames[] = {
        {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Named& n : kNames)
        if (n.name == v) return n.c;
    return std::nullopt;
}

RichTextLook ParseRichText(std::string_view text) {
    RichTextLook look;
    ParseRichText(text, look);
    return look;
}

void ParseRichText(std::string_view text, RichTextLook& look) {
    look.plain.clear();
    look.color.reset();
    look.bold = false;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            // A '<' with no '>' after it, or around an unknown tag, stays in the text as typed.
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (IsKnownTag(tag)) {
                    if (tag == "b") look.bold = true;
                    // A colour that fails to parse leaves the field empty, so a later colour tag
                    // can still set it.
                    if (tag.starts_with("color=") && !look.color) look.color = ParseTagColor(tag.substr(6));
                    i = close + 1;
                    continue;
                }
            }
        }
        look.plain.push_back(text[i]);
        ++i;
    }
}

bool HasRightToLeft(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0;
        int len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < s.size()) {
            cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            len = 2;
        } else if ((c >> 4) == 0xE && i + 2 < s.size()) {
            cp = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3F);
            len = 3;
        } else if ((c >> 3) == 0x1E) {
            len = 4;
        }
        // Bytes D8 A7 decode to 0x0627, inside the first range. Four-byte sequences are skipped
        // with cp left at 0, so they do not match.
        if ((cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) ||
            (cp >= 0xFE70 && cp <= 0xFEFF))
            return true;
        i += static_cast<size_t>(len);
    }
    return false;
}

}  // namespace lw
