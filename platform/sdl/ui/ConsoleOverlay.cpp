/*
 * A drop-down console that collects typed text, passes finished lines to the `run` callback and
 * draws the recent output. Toggle switches SDL text input along with the open state, since the
 * characters arrive as SDL_TEXTINPUT and the editing keys as SDL_KEYDOWN. Handle returns true for
 * events it consumes, and while closed it consumes none. Handle and Toggle change the state; Draw
 * only reads it.
 */
#include "platform/sdl/ui/ConsoleOverlay.h"

#include <algorithm>

#include "platform/sdl/render/TextureCache.h"
#include "platform/sdl/ui/TextRenderer.h"
#include "platform/sdl/ui/UiBatch.h"

namespace lw {

namespace {
// Limits the stored lines and also sets the panel height in Draw, so the two stay in step.
constexpr size_t kMaxLines = 14;
}

void ConsoleOverlay::Toggle() {
    open_ = !open_;
    if (open_)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void ConsoleOverlay::AddLine(std::string line) {
    lines_.push_back(std::move(line));
    while (lines_.size() > kMaxLines) lines_.pop_front();
}

bool ConsoleOverlay::Handle(const SDL_Event& e) {
    if (!open_) return false;
    if (e.type == SDL_TEXTINPUT) {
        // A lone backtick is dropped and so cannot be typed into the line.
        if (std::string_view(e.text.text) != "`") input_ += e.text.text;
        return true;
    }
    if (e.type == SDL_KEYUP) return true;
    // Other events, such as mouse input, pass through even while the console is open.
    if (e.type != SDL_KEYDOWN) return false;
    switch (e.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!input_.empty()) {
                AddLine("> " + input_);
                history_.push_back(input_);
                // A position equal to the history size means a fresh line, so the next Up recalls
                // this command.
                historyPos_ = history_.size();
                std::string answer = run ? run(input_) : "no console here";
                if (!answer.empty()) AddLine(answer);
                input_.clear();
            }
            return true;
        case SDLK_BACKSPACE:
            // Remove one whole UTF-8 character.
            while (!input_.empty()) {
                unsigned char c = static_cast<unsigned char>(input_.back());
                input_.pop_back();
                // Continuation bytes look like 10xxxxxx. For "é" (C3 A9), A9 is removed and the
                // loop goes on; C3 is a lead byte and ends it.
                if ((c & 0xC0) != 0x80) break;
            }
            return true;
        case SDLK_UP:
            if (historyPos_ > 0) input_ = history_[--historyPos_];
            return true;
        case SDLK_DOWN:
            // With three entries, Down goes from position 1 to 2, then to 3, where the input is
            // emptied.
            if (historyPos_ + 1 < history_.size())
                input_ = history_[++historyPos_];
            else
                historyPos_ = history_.size(), input_.clear();
            return true;
        case SDLK_ESCAPE:
            Toggle();
            return true;
        default:
            return true;  // every other key stays with the console while it is open
    }
}

void ConsoleOverlay::Draw(UiBatch& batch, TextRenderer& text, TextureCache& textures, int windowWidth,
                          int windowHeight) {
    if (!open_) return;
    int px = std::max(12, windowHeight / 45);
    int line = text.LineHeight(px, false);
    // Room for the stored lines, two more for the input row and its gap, and 16 pixels of margin.
    float h = static_cast<float>(line * (kMaxLines + 2) + 16);
    batch.Rect(0, 0, static_cast<float>(windowWidth), h, {0.05f, 0.07f, 0.10f, 0.82f}, textures.White());
    float y = 8;
    for (const std::string& l : lines_) {
        if (const TextImage* img = text.Render(l, px, false, 0))
            batch.Rect(12, y, static_cast<float>(img->width), static_cast<float>(img->height),
                       {0.85f, 0.9f, 0.95f, 1}, img->texture);
        // Advances even when Render gave no image, so the following lines keep their places.
        y += static_cast<float>(line);
    }
    y = h - static_cast<float>(line) - 8;
    batch.Rect(6, y - 2, static_cast<float>(windowWidth - 12), static_cast<float>(line + 4), {1, 1, 1, 0.12f},
               textures.White(), 6);
    // On for 500 ms, off for 500 ms; a space stands in for the hidden caret.
    bool caret = (SDL_GetTicks() / 500) % 2 == 0;
    std::string shown = "] " + input_ + (caret ? "_" : " ");
    if (const TextImage* img = text.Render(shown, px, true, 0))
        batch.Rect(12, y, static_cast<float>(img->width), static_cast<float>(img->height),
                   {1, 0.85f, 0.4f, 1}, img->texture);
}

}  // namespace lw
