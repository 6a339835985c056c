#pragma once
// Texts drawn with SDL_ttf into textures (white glyphs, tinted when drawn), cached per text, size, weight
// and wrap width. Lines are broken at spaces here, then each line is put in display order by FriBidi and
// every run of one direction is shaped by HarfBuzz inside SDL_ttf (Arabic letters joined, right to left).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/render/GlHeaders.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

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
    // The same picture on the CPU: white glyphs with alpha, RGBA32; the caller frees it. Null for an empty
    // text or a font that does not open.
    SDL_Surface* RenderSurface(std::string_view utf8, int pixelSize, bool bold, int wrapWidth, int align = 0);
    // Width and height of one line of the text, without drawing.
    bool Measure(std::string_view utf8, int pixelSize, bool bold, int& width, int& height);
    // Width of the widest line and height of all lines once the text is wrapped at `wrapWidth` pixels
    // (0: only at line breaks), as Render lays it out.
    bool Extent(std::string_view utf8, int pixelSize, bool bold, int wrapWidth, int& width, int& height);
    // The largest size from `minSize` to `maxSize` at which the text, wrapped at `boxWidth`, fits a
    // `boxWidth` x `boxHeight` pixel box; `minSize` when even that does not fit.
    int FitSize(std::string_view utf8, int maxSize, int minSize, bool bold, int boxWidth, int boxHeight);
    int LineHeight(int pixelSize, bool bold);
    // Frees textures not used for a while.
    void EndFrame();
    size_t cached() const { return cache_.size(); }
    // Counts the text images made so far.
    unsigned long uploads() const { return uploads_; }

  private:
    TTF_Font* Font(int pixelSize, bool bold);
    // The text's lines once wrapped (in reading order) and whether the paragraph reads right to left.
    void BreakLines(TTF_Font* font, std::string_view text, int wrapWidth, std::vector<std::string>& lines,
                    std::vector<bool>& rtl);
    int LineWidth(TTF_Font* font, std::string_view line, bool baseRtl);
    unsigned long uploads_ = 0;
    std::unordered_map<std::string, int> fits_;
    std::string regularPath_, boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    // Key: the text, then its size, weight, wrap and alignment packed after a separator. Built in a reused
    // buffer, so looking up a text drawn every frame does not allocate.
    std::unordered_map<std::string, TextImage> cache_;
    std::string key_;
    long frame_ = 0;
};

}  // namespace lw
