/*
 * Works out the byte lengths a label passes through while text is typed into it, then shows the
 * prefix that fits the tween's progress. OnStart() joins the label's current text and the appended
 * text in full_ and builds the cuts; Apply() picks a cut from t and writes that prefix. OnStart()
 * has to run before Apply(), which subtracts 1 from the number of cuts.
 */
#include "engine/ui/TextTyping.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace lw {

namespace {

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

bool KnownTag(std::string_view name) {
    static constexpr std::string_view kTags[] = {"b",        "i",    "u",      "s",     "color",   "size",
                                                 "material", "quad", "sprite", "alpha", "mark",    "sub",
                                                 "sup",      "font", "align",  "nobr",  "noparse", "voffset"};
    for (std::string_view t : kTags)
        if (name.size() == t.size()) {
            bool same = true;
            // Setting bit 0x20 lowers ASCII letters and leaves '-' unchanged; IsNameChar() has let
            // nothing else into the name.
            for (size_t i = 0; i < t.size() && same; ++i) same = static_cast<char>(name[i] | 0x20) == t[i];
            if (same) return true;
        }
    return false;
}

size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    // The top bits of the lead byte give the length: 0xE2 >> 4 is 0xE, so three bytes.
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte or junk: one step each
}

}  // namespace

size_t RichTextTagLength(std::string_view s, size_t at) {
    if (at >= s.size() || s[at] != '<') return 0;
    size_t i = at + 1;
    if (i < s.size() && s[i] == '/') ++i;
    size_t nameStart = i;
    while (i < s.size() && IsNameChar(s[i])) ++i;
    // An unknown name such as <bold> is no tag and gets typed out character by character.
    if (i == nameStart || !KnownTag(s.substr(nameStart, i - nameStart))) return 0;
    // Value or attributes up to the closing '>', on one line and without another '<'.
    while (i < s.size() && s[i] != '>') {
        if (s[i] == '<' || s[i] == '\n') return 0;
        ++i;
    }
    if (i >= s.size()) return 0;
    return i + 1 - at;
}

std::vector<uint32_t> TypingCuts(size_t baseLength, std::string_view appended, bool richText) {
    std::vector<uint32_t> cuts;
    cuts.push_back(static_cast<uint32_t>(baseLength));
    size_t i = 0;
    while (i < appended.size()) {
        if (richText && appended[i] == '<') {
            if (size_t tag = RichTextTagLength(appended, i)) {
                i += tag;
                continue;
            }
        }
        size_t len = Utf8Length(static_cast<unsigned char>(appended[i]));
        // A truncated sequence at the end still counts as one character.
        i = std::min(appended.size(), i + len);
        cuts.push_back(static_cast<uint32_t>(baseLength + i));
    }
    // Tags after the last character (or a text of tags only) come with the last step.
    uint32_t whole = static_cast<uint32_t>(baseLength + appended.size());
    // With tags alone there is no character step yet; this adds one, so that the first cut stays
    // the base length.
    if (cuts.size() == 1 && whole != cuts[0]) cuts.push_back(whole);
    // With base length 2 and "<b>A</b>", the A ends at 6 and the closing tag moves that cut to 10,
    // giving {2, 10}.
    if (cuts.size() > 1) cuts.back() = whole;
    return cuts;
}

TextTypingTween::TextTypingTween(Text& text, std::string appended, float duration, bool richText)
    : Tween(text.gameObject(), duration), text_(&text), appended_(std::move(appended)), richText_(richText) {
    SetLink(text);
}

void TextTypingTween::OnStart() {
    full_ = text_->text;
    full_ += appended_;
    cuts_ = TypingCuts(text_->text.size(), appended_, richText_);
    // Reserves the final length up front so that the growing prefixes need no new storage.
    text_->text.reserve(full_.size());
    shown_ = 0;
}

void TextTypingTween::Apply(float t) {
    size_t steps = cuts_.size() - 1;
    long k = std::lround(static_cast<double>(t) * static_cast<double>(steps));
    // A t outside 0..1 is held at the first or last cut. With 4 steps, t = 0.6 gives 2.4 and picks
    // cut 2.
    size_t at = k < 0 ? 0 : (static_cast<size_t>(k) > steps ? steps : static_cast<size_t>(k));
    // The length check makes a step write again when other code has left the label with a
    // different length.
    if (at == shown_ && text_->text.size() == cuts_[at]) return;
    shown_ = at;
    text_->SetText(std::string_view(full_).substr(0, cuts_[at]));
}

}  // namespace lw
