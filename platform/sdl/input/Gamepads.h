#pragma once
// Game controllers through SDL's game-controller API: their state goes into the engine input's gamepad,
// which the driving controls read (stick, triggers, A, the shoulder buttons). While something drives with
// the pad, Y changes the camera view and X the mirror (the C and M keys); otherwise (menus) the stick and
// triggers act as arrow keys and A as return. B and Start are the back key. Rumble gives the haptics pulse
// (a logged no-op without a controller).
#include <SDL.h>

#include <vector>

#include "engine/core/Input.h"

namespace lw {

class Gamepads {
  public:
    Gamepads();
    ~Gamepads();
    // The controllers of the running window, or null.
    static Gamepads* Running();
    void Open();
    bool Handle(const SDL_Event& e);
    // Writes the controllers' state into the input, and the keys they stand for (only changes are queued).
    void Update(Input& input);
    // A short pulse; returns false (and logs) when no controller can rumble.
    bool Rumble(float strength, int milliseconds);
    size_t count() const { return controllers_.size(); }

  private:
    void Set(Input& input, Key key, bool down);
    std::vector<SDL_GameController*> controllers_;
    bool held_[static_cast<size_t>(Key::Count)] = {};
};

}  // namespace lw
