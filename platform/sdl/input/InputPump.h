#pragma once
// SDL events into the engine's input model: keys, the mouse as the pointer and touches (reference-canvas
// coordinates), the back key (Escape), the gamepad's buttons and sticks on the driving keys.
#include <SDL.h>

#include <map>
#include <vector>

#include "engine/core/Input.h"
#include "platform/sdl/ui/CanvasMapping.h"

namespace lw {

class GamepadInput;

class InputPump {
  public:
    explicit InputPump(Input& input) : input_(input) {}
    void SetMapping(const CanvasMapping& mapping, int windowWidth, int windowHeight);
    // Handles an event meant for the game. Returns true when it used it.
    bool Handle(const SDL_Event& e);
    // Sends this frame's touch list (phases computed here) once per frame.
    void EndFrame();
    // Lets go of everything held (the console opened, the window lost focus).
    void ReleaseAll();

  private:
    struct Finger {
        int id;
        Vec2 position;
        Touch::Phase phase;
    };
    Vec2 ToCanvas(float windowX, float windowY) const { return mapping_.ToCanvas({windowX, windowY}); }

    Input& input_;
    CanvasMapping mapping_;
    int windowWidth_ = 1, windowHeight_ = 1;
    std::map<SDL_FingerID, Finger> fingers_;
    int nextFingerId_ = 0;
    bool touchesSent_ = false;
    bool mouseDown_ = false;
    std::vector<Key> held_;
};

}  // namespace lw
