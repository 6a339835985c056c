/*
 * Turns UTF-8 text into white-glyph images through SDL_ttf and keeps them as GL textures. Text is
 * first split into lines in reading order, then each line is divided into direction runs that are
 * measured or drawn one by one and joined. Measuring, size fitting and rendering share the same
 * line breaking, so a measured size agrees with the picture. Fonts, fitted sizes and textures are
 * cached separately. EndFrame has to run once per frame, since its counter decides when a texture
 * is old enough to free.
 */
#include "platform/sdl/ui/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "platform/sdl/ui/BidiText.h"
#include "platform/sdl/ui/RichText.h"

namespace lw {

// The GL context must still be current here. Fonts are closed before TTF_Quit because they depend
// on the library's own state.
TextRenderer::~TextRenderer() {
    for (auto& [key, img] : cache_) glDeleteTextures(1, &img.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (TTF_WasInit()) TTF_Quit();
}

bool TextRenderer::Init(const std::string& regularPath, const std::string& boldPath) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Text: SDL_ttf did not start: ") + TTF_GetError());
        return false;
    }
    regularPath_ = regularPath;
    boldPath_ = boldPath;
    // Opening one regular size tests the path at once, and the font stays cached for later use.
    if (!Font(32, false)) return false;
    return true;
}

// Fonts are opened on first use for each size and weight. A failed open is stored as null too, so
// a bad path is tried and logged once per key rather than on each call. The size is clamped before
// the key is made, so sizes 2 and 4 share one font.
TTF_Font* TextRenderer::Font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
    // A missing bold face falls back to the regular one, and only a failure of both leaves the
    // font null.
    if (!font && bold) font = TTF_OpenFont(regularPath_.c_str(), pixelSize);
    if (!font) Log::Error("Text: cannot open font " + regularPath_ + ": " + TTF_GetError());
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[key] = font;
    return font;
}

int TextRenderer::LineHeight(int pixelSize, bool bold) {
    TTF_Font* f = Font(pixelSize, bold);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

namespace {
// Right-to-left runs are laid out and shaped as Arabic, others as left-to-right Latin.
void SetDirection(TTF_Font* font, bool rtl) {
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
    // Direction and script stay set on the font, which is shared through the cache. Each run
    // therefore sets them before measuring or drawing, and the public measuring and rendering
    // methods go back to left-to-right when they finish.
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, rtl ? "Arab" : "Latn");
#else
    (void)font;
    (void)rtl;
#endif
}

int RunWidth(TTF_Font* font, const std::string& text, bool rtl) {
    if (text.empty()) return 0;
    SetDirection(font, rtl);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
    return w;
}

// One line drawn run by run in display order, left to right.
SDL_Surface* RenderLine(TTF_Font* font, std::string_view line, bool baseRtl) {
    SDL_Color white{255, 255, 255, 255};
    std::vector<DirectionRun> runs;
    // Lines without right-to-left letters skip the reordering and go through as a single run.
    if (HasRightToLeft(line))
        runs = VisualRuns(line, baseRtl);
    else
        runs.push_back({std::string(line), false});
    std::vector<SDL_Surface*> parts;
    int width = 0, height = TTF_FontHeight(font);
    for (const DirectionRun& run : runs) {
        SetDirection(font, run.rtl);
        SDL_Surface* part =
            run.text.empty() ? nullptr : TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
        if (!part) continue;
        parts.push_back(part);
        width += part->w;
        height = std::max(height, part->h);
    }
    // A single part is handed over as it is, without a copy. Either way the caller owns the
    // returned surface.
    if (parts.size() == 1) return parts.front();
    // If no run could be drawn the width is 0, so it is raised to 1 to give a valid transparent
    // surface.
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        SDL_FillRect(out, nullptr, 0);
        int x = 0;
        for (SDL_Surface* part : parts) {
            SDL_Rect at{x, 0, part->w, part->h};
            // Copies colour and alpha unchanged. Blending onto the transparent target would
            // multiply the glyph colour by its alpha here, and drawing would then apply the alpha
            // a second time, darkening the edges.
            SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(part, nullptr, out, &at);
            x += part->w;
        }
    }
    for (SDL_Surface* part : parts) SDL_FreeSurface(part);
    return out;
}

}  // namespace

int TextRenderer::LineWidth(TTF_Font* font, std::string_view line, bool baseRtl) {
    if (line.empty()) return 0;
    if (!HasRightToLeft(line)) return RunWidth(font, std::string(line), false);
    int width = 0;
    // Each run is measured in its own direction, and the widths are summed just as RenderLine
    // places the parts side by side.
    for (const DirectionRun& run : VisualRuns(line, baseRtl)) width += RunWidth(font, run.text, run.rtl);
    return width;
}

// Fills two parallel lists, one entry per line. At least one line comes out even for an empty
// text, which Extent and RenderSurface rely on when they compute the line count minus one.
void TextRenderer::BreakLines(TTF_Font* font, std::string_view text, int wrapWidth,
                              std::vector<std::string>& lines, std::vector<bool>& rtl) {
    lines.clear();
    rtl.clear();
    size_t start = 0;
    // The test includes the end of the text so that a trailing break gives a last empty line:
    // "a\n" becomes "a" and "".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        // Direction is decided for the whole paragraph and passed to all its wrapped lines, so a
        // line holding only Latin words still follows its paragraph.
        const bool paragraphRtl = HasRightToLeft(paragraph) && ParagraphIsRtl(paragraph);
        if (wrapWidth <= 0 || LineWidth(font, paragraph, paragraphRtl) <= wrapWidth) {
            lines.emplace_back(paragraph);
            rtl.push_back(paragraphRtl);
        } else {
            // Greedy: as many words as fit on each line; a word wider than the line stands alone.
            std::string current;
            size_t at = 0;
            while (at <= paragraph.size()) {
                size_t space = paragraph.find(' ', at);
                if (space == std::string_view::npos) space = paragraph.size();
                std::string_view word = paragraph.substr(at, space - at);
                at = space + 1;
                // Repeated spaces collapse to one, but only in paragraphs that need wrapping; the
                // others are kept as written.
                if (word.empty()) continue;
                std::string candidate =
                    current.empty() ? std::string(word) : current + " " + std::string(word);
                if (current.empty() || LineWidth(font, candidate, paragraphRtl) <= wrapWidth) {
                    current = std::move(candidate);
                } else {
                    // The full line is moved out, and current is then assigned the word that did
                    // not fit, which starts the next line.
                    lines.push_back(std::move(current));
                    rtl.push_back(paragraphRtl);
                    current.assign(word);
                }
            }
            lines.push_back(std::move(current));
            rtl.push_back(paragraphRtl);
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    SetDirection(font, false);
}

// Treats the whole text as one line, so line breaks are not applied here; Extent does that.
bool TextRenderer::Measure(std::string_view utf8, int pixelSize, bool bold, int& width, int& height) {
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return false;
    width = LineWidth(f, utf8, HasRightToLeft(utf8) && ParagraphIsRtl(utf8));
    height = TTF_FontHeight(f);
    SetDirection(f, false);
    return true;
}

bool TextRenderer::Extent(std::string_view utf8, int pixelSize, bool bold, int wrapWidth, int& width,
                          int& height) {
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return false;
    std::vector<std::string> lines;
    std::vector<bool> rtl;
    BreakLines(f, utf8, wrapWidth, lines, rtl);
    width = 0;
    // A single word wider than the wrap width makes the result exceed it, which is how FitSize
    // learns that a size is too large.
    for (size_t i = 0; i < lines.size(); ++i) width = std::max(width, LineWidth(f, lines[i], rtl[i]));
    // The last line adds the font height and the earlier ones a line skip each: with height 40 and
    // skip 42, three lines take 124 pixels.
    height = TTF_FontHeight(f) + static_cast<int>(lines.size() - 1) * TTF_FontLineSkip(f);
    SetDirection(f, false);
    return true;
}

int TextRenderer::FitSize(std::string_view utf8, int maxSize, int minSize, bool bold, int boxWidth,
                          int boxHeight) {
    // The floor is kept between 4 and maxSize, except that 4 wins when maxSize is smaller still.
    minSize = std::max(4, std::min(minSize, maxSize));
    if (utf8.empty() || maxSize <= minSize) return std::max(minSize, maxSize);
    // The key holds all the inputs that affect the answer, because a result found for another box
    // or weight would be wrong.
    key_.assign(utf8.data(), utf8.size());
    key_ += '\x1e';
    for (int v : {maxSize, minSize, boxWidth, boxHeight}) {
        key_ += std::to_string(v);
        key_ += ',';
    }
    key_ += bold ? 'b' : 'r';
    auto it = fits_.find(key_);
    if (it != fits_.end()) return it->second;
    auto fits = [&](int size) {
        int w = 0, h = 0;
        return Extent(utf8, size, bold, boxWidth, w, h) && w <= boxWidth && h <= boxHeight;
    };
    int best = minSize;
    if (fits(maxSize)) {
        best = maxSize;
    } else {
        // The largest size that fits, by halving the range [lo fits or is the floor, hi does not fit].
        int lo = minSize, hi = maxSize;
        // Assumes that a size below a fitting one fits too. From 10 to 40 with 23 as the answer,
        // it tries 25 (no), 17, 21 and 23 (yes), then 24 (no), and stops with lo at 23.
        while (hi - lo > 1) {
            int mid = (lo + hi) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
        best = lo;
    }
    // The results can be computed again, so the whole table is dropped when it grows past the
    // limit.
    if (fits_.size() > 4096) fits_.clear();
    fits_.emplace(key_, best);
    return best;
}

SDL_Surface* TextRenderer::RenderSurface(std::string_view utf8, int pixelSize, bool bold, int wrapWidth,
                                         int align) {
    if (utf8.empty()) return nullptr;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    std::vector<std::string> lines;
    std::vector<bool> rtl;
    BreakLines(font, utf8, wrapWidth, lines, rtl);
    SDL_Surface* surface = nullptr;
    if (lines.size() == 1) {
        surface = RenderLine(font, lines.front(), rtl.front());
    } else {
        // Lines stacked one line skip apart, each placed by the alignment (right-to-left paragraphs that
        // are not centred line up on the right).
        std::vector<SDL_Surface*> rows;
        int width = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Empty lines keep a null entry, so the index still gives the row's vertical position
            // and the gap remains.
            rows.push_back(lines[i].empty() ? nullptr : RenderLine(font, lines[i], rtl[i]));
            if (rows.back()) width = std::max(width, rows.back()->w);
        }
        const int skip = TTF_FontLineSkip(font);
        const int height = TTF_FontHeight(font) + static_cast<int>(lines.size() - 1) * skip;
        surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) SDL_FillRect(surface, nullptr, 0);
        for (size_t i = 0; i < rows.size(); ++i) {
            SDL_Surface* row = rows[i];
            if (!row) continue;
            if (surface) {
                int right = align == 2 || (align != 1 && rtl[i]);
                // With a width of 100 and a row of 60, x is 20 when centred, 40 on the right and 0
                // on the left.
                int x = align == 1 ? (width - row->w) / 2 : right ? width - row->w : 0;
                SDL_Rect at{x, static_cast<int>(i) * skip, row->w, row->h};
                SDL_SetSurfaceBlendMode(row, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(row, nullptr, surface, &at);
            }
            SDL_FreeSurface(row);
        }
    }
    SetDirection(font, false);
    if (!surface) return nullptr;
    // RGBA32 means the byte order R, G, B, A on any machine, which is what the GL_RGBA upload in
    // Render expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return rgba;
}

// The returned pointer stays valid as other texts are added, because unordered_map does not move
// its elements, but EndFrame may erase the entry. It should be fetched again each frame, which
// also marks the texture as used. Failures are not cached.
const TextImage* TextRenderer::Render(std::string_view utf8, int pixelSize, bool bold, int wrapWidth,
                                      int align) {
    if (utf8.empty()) return nullptr;
    key_.assign(utf8.data(), utf8.size());
    key_ += '\x1f';
    // "Hi" at size 32, bold, wrap 200, centred gives the text, the separator and "32b2001".
    key_ += std::to_string(pixelSize);  // short strings: no allocation
    key_ += bold ? 'b' : 'r';
    key_ += std::to_string(wrapWidth);
    key_ += static_cast<char>('0' + align);
    auto it = cache_.find(key_);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    SDL_Surface* rgba = RenderSurface(utf8, pixelSize, bold, wrapWidth, align);
    if (!rgba) return nullptr;
    TextImage img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.lastUsed = frame_;
    glGenTextures(1, &img.texture);
    ++uploads_;
    glBindTexture(GL_TEXTURE_2D, img.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows may be padded: upload row by row when the pitch is not tight.
    if (rgba->pitch == rgba->w * 4) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba->pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (int y = 0; y < rgba->h; ++y)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, rgba->w, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch);
    }
    // Without a non-mipmap filter the texture would be incomplete, since only level 0 is uploaded.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return &cache_.emplace(key_, img).first->second;
}

// Sweeps every 120 frames and frees textures idle for more than 240. One last used in frame 100
// survives the sweep at 240 and goes at 360.
void TextRenderer::EndFrame() {
    ++frame_;
    if (frame_ % 120 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > 240) {
            glDeleteTextures(1, &it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lw
