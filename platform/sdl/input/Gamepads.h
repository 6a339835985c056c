#pragma once
// Game controllers through SDL's game-controller API, on the driving controls of the scene: the left stick
// steers, the right trigger is the gas, the left trigger the brake, A the handbrake, the shoulder buttons
// move the gear selector, Y changes the camera view and X the mirror; B and Start are the back key. In menus
// the stick and triggers act as arrow keys. Rumble gives the haptics pulse (a logged no-op without a
// controller).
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
    // Turns the controllers' state into driving keys (only changes are queued).
    void Update(Input& input);
    // A short pulse; returns false (and logs) when no controller can rumble.
    bool Rumble(float strength, int milliseconds);
    size_t count() const { return controllers_.size(); }

  private:
    void Set(Input& input, Key key, bool down);
    std::vector<SDL_GameController*> controllers_;
    bool held_[static_cast<size_t>(Key::Count)] = {};
    bool shiftUp_ = false, shiftDown_ = false;
};

}  // namespace lw
