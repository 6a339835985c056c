/*
 * Turns UTF-8 text into white OpenGL textures and keeps them for reuse. Init starts SDL_ttf, and
 * Font then opens each size and weight when it is first asked for. Render answers from the cache
 * if it can; otherwise it shapes the text, converts the pixels and uploads them. EndFrame advances
 * the frame counter by which unused textures age. Rendering, ageing and destruction all call
 * OpenGL, so the context must be current on the calling thread.
 */
#include "platform/sdl/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "platform/sdl/RichText.h"

namespace lw {

TextRenderer::~TextRenderer() {
    // The GL context must still exist here, and the fonts have to be closed before SDL_ttf shuts
    // down.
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
    // Opening the regular face now reveals a bad path at start-up; the bold face is first tried
    // when a text needs it.
    if (!Font(32, false)) return false;
    return true;
}

TTF_Font* TextRenderer::Font(int pixelSize, bool bold) {
    // Sizes are clamped before the lookup, so requests for 2 and 4 pixels share one font.
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
    if (!font && bold) font = TTF_OpenFont(regularPath_.c_str(), pixelSize);
    if (!font) Log::Error("Text: cannot open font " + regularPath_ + ": " + TTF_GetError());
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so the file is not tried again and the error is logged
    // once per size and weight, not every frame.
    fonts_[key] = font;
    return font;
}

int TextRenderer::LineHeight(int pixelSize, bool bold) {
    TTF_Font* f = Font(pixelSize, bold);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

namespace {
// Right-to-left texts are laid out and shaped as Arabic, others as left-to-right Latin.
void SetDirection(TTF_Font* font, bool rtl) {
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
    // Direction and script stay set on the font, which the cache shares between calls, so callers
    // go back to left-to-right when done.
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, rtl ? "Arab" : "Latn");
#else
    (void)font;
    (void)rtl;
#endif
}
// One line of runs in both directions: each run shaped on its own, placed in visual order (right to left
// when the line starts with a right-to-left letter).
SDL_Surface* RenderMixedLine(TTF_Font* font, const std::vector<DirectionRun>& runs, bool baseRtl) {
    SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> parts;
    int width = 0, height = 0;
    for (const DirectionRun& run : runs) {
        SetDirection(font, run.rtl);
        SDL_Surface* part =
            run.text.empty() ? nullptr : TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
        if (!part) continue;
        parts.push_back(part);
        width += part->w;
        height = std::max(height, part->h);
    }
    if (parts.empty()) return nullptr;
    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (line) {
        SDL_FillRect(line, nullptr, 0);
        // Right-to-left lines fill from the right edge: parts 60 and 40 wide on a 100-pixel line
        // land at x 40 and x 0.
        int x = baseRtl ? width : 0;
        for (SDL_Surface* part : parts) {
            if (baseRtl) x -= part->w;
            SDL_Rect at{x, 0, part->w, part->h};
            // Copies colour and alpha unchanged; blending onto the transparent line would darken
            // the smooth glyph edges.
            SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(part, nullptr, line, &at);
            if (!baseRtl) x += part->w;
        }
    }
    for (SDL_Surface* part : parts) SDL_FreeSurface(part);
    return line;
}

}  // namespace

bool TextRenderer::Measure(std::string_view utf8, int pixelSize, bool bold, int& width, int& height) {
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return false;
    std::string s(utf8);
    SetDirection(f, HasRightToLeft(s));
    bool ok = TTF_SizeUTF8(f, s.c_str(), &width, &height) == 0;
    SetDirection(f, false);
    return ok;
}

const TextImage* TextRenderer::Render(std::string_view utf8, int pixelSize, bool bold, int wrapWidth,
                                      int align) {
    if (utf8.empty()) return nullptr;
    key_.assign(utf8.data(), utf8.size());
    // Bold "Hi" at 32 pixels, unwrapped and centred, becomes Hi, the separator, then 32b01. The
    // weight letter keeps the size digits apart from the wrap digits, and the alignment is always
    // the last character.
    key_ += '\x1f';
    key_ += std::to_string(pixelSize);  // short strings: no allocation
    key_ += bold ? 'b' : 'r';
    key_ += std::to_string(wrapWidth);
    key_ += static_cast<char>('0' + align);
    auto it = cache_.find(key_);
    if (it != cache_.end()) {
        // Marks the entry as used in this frame, which keeps EndFrame from freeing it.
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    const std::string text(utf8);
    bool rtl = HasRightToLeft(text);
    SetDirection(font, rtl);
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
    // Alignment 0 becomes right for right-to-left text, while centre stays centre.
    TTF_SetFontWrappedAlign(font, align == 1            ? TTF_WRAPPED_ALIGN_CENTER
                                  : (align == 2 || rtl) ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_LEFT);
#endif
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    std::vector<DirectionRun> runs;
    if (rtl) runs = SplitDirectionRuns(text);
    // Only a text that mixes directions and has no line break is joined from runs; the rest goes
    // through SDL_ttf's own wrapping.
    if (runs.size() > 1 && text.find('\n') == std::string::npos) {
        surface = RenderMixedLine(font, runs, BaseDirectionIsRtl(text));
    } else {
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                 static_cast<Uint32>(std::max(0, wrapWidth)));
    }
    SetDirection(font, false);
    if (!surface) return nullptr;
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, as the GL_RGBA upload
    // below expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    TextImage img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.lastUsed = frame_;
    glGenTextures(1, &img.texture);
    glBindTexture(GL_TEXTURE_2D, img.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows may be padded: upload row by row when the pitch is not tight.
    if (rgba->pitch == rgba->w * 4) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba->pixels);
    } else {
        // Passing no pixels only reserves the storage; each row is then read at y times the pitch,
        // which skips the padding.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (int y = 0; y < rgba->h; ++y)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, rgba->w, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    // An unordered_map does not move its elements when it grows, so the returned pointer stays
    // good until EndFrame erases the entry. Callers should not keep it across frames.
    return &cache_.emplace(key_, img).first->second;
}

void TextRenderer::EndFrame() {
    ++frame_;
    if (frame_ % 120 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A text last drawn in frame 10 survives the sweep at frame 240, at age 230, and is freed
        // at frame 360.
        if (frame_ - it->second.lastUsed > 240) {
            glDeleteTextures(1, &it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lw
