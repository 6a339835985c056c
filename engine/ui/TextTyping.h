#pragma once
// Typing a text into a label: the new text is appended to what the label shows when the typing starts,
// one character at a time over the tween's duration. With rich text, a tag (<b>, </color>, <size=40>, ...)
// is written whole together with the character after it (a closing tag at the very end with the last
// character), so a label never shows half a tag. Characters are whole UTF-8 code points.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Tween.h"

namespace lw {

class Text;

// Byte lengths of `base` + `appended` after 0, 1, 2, ... typed characters (the first entry is base.size(),
// the last the whole text).
std::vector<uint32_t> TypingCuts(size_t baseLength, std::string_view appended, bool richText);
// Length in bytes of the rich-text tag starting at s[at] ('<'), or 0 if there is none.
size_t RichTextTagLength(std::string_view s, size_t at);

class TextTypingTween final : public Tween {
  public:
    TextTypingTween(Text& text, std::string appended, float duration, bool richText);

  protected:
    void OnStart() override;
    void Apply(float t) override;

  private:
    Text* text_;
    std::string appended_;
    std::string full_;
    std::vector<uint32_t> cuts_;
    size_t shown_ = 0;
    bool richText_;
};

}  // namespace lw
