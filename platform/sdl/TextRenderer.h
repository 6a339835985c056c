#pragma once
// Texts drawn with SDL_ttf into textures (white glyphs, tinted when drawn), cached per text, size, weight
// and wrap width. Right-to-left scripts are shaped through HarfBuzz when SDL_ttf was built with it.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sdl/GlHeaders.h"

typedef struct _TTF_Font TTF_Font;

namespace lw {

struct TextImage {
    GLuint texture = 0;
    int width = 0, height = 0;
    long lastUsed = 0;
};

class TextRenderer {
  public:
    ~TextRenderer();
    // Opens the regular and bold faces (TrueType files); false when neither opens.
    bool Init(const std::string& regularPath, const std::string& boldPath);
    // The text drawn at `pixelSize`; lines wrap at `wrapWidth` pixels (0: only at line breaks) and are
    // aligned among themselves by `align` (0 left, 1 centre, 2 right).
    const TextImage* Render(std::string_view utf8, int pixelSize, bool bold, int wrapWidth, int align = 0);
    // Width and height of one line of the text, without drawing.
    bool Measure(std::string_view utf8, int pixelSize, bool bold, int& width, int& height);
    int LineHeight(int pixelSize, bool bold);
    // Frees textures not used for a while.
    void EndFrame();
    size_t cached() const { return cache_.size(); }

  private:
    TTF_Font* Font(int pixelSize, bool bold);
    std::string regularPath_, boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    // Key: the text, then its size, weight, wrap and alignment packed after a separator. Built in a reused
    // buffer, so looking up a text drawn every frame does not allocate.
    std::unordered_map<std::string, TextImage> cache_;
    std::string key_;
    long frame_ = 0;
};

}  // namespace lw
