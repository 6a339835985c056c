#pragma once
// The console in the window: opened and closed with the backquote key, a text entry line and the last
// lines of output and log over the top of the screen.
#include <SDL.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace lw {

class UiBatch;
class TextRenderer;
class TextureCache;

class ConsoleOverlay {
  public:
    // Runs a line; returns the answer to show.
    std::function<std::string(const std::string&)> run;

    bool open() const { return open_; }
    void Toggle();
    // Handles key and text events while open; returns true when used.
    bool Handle(const SDL_Event& e);
    void AddLine(std::string line);
    void Draw(UiBatch& batch, TextRenderer& text, TextureCache& textures, int windowWidth, int windowHeight);

  private:
    bool open_ = false;
    std::string input_;
    std::deque<std::string> lines_;
    std::vector<std::string> history_;
    size_t historyPos_ = 0;
};

}  // namespace lw
