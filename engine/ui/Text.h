#pragma once
// A text label. Rich-text tags (<b>, <i>, <color=#rrggbb[aa]>, <size=N>, ...) are honoured when richText is
// set.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace lw {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    explicit Text(std::string initial) : text(std::move(initial)) { raycastTarget = false; }

    std::string text;
    int fontSize = 36;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    std::string font;  // empty: the game's default font
    // Best fit: a text that does not fit its rectangle at `fontSize` is drawn at the largest size that
    // does, but never below `minFontSize` (canvas units).
    bool bestFit = true;
    int minFontSize = 12;

    // Replaces the text; reuses the string's storage, so a label refreshed every frame does not allocate
    // once it has held its longest text.
    void SetText(std::string_view value) {
        if (text.size() == value.size() && std::string_view(text) == value) return;
        text.assign(value.data(), value.size());
    }
    const std::string& GetText() const { return text; }
};

}  // namespace lw
