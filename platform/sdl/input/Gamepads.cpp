/*
 * Polls the open SDL controllers once per Update and merges them into one gamepad state, plus key
 * presses for menus and a few driving shortcuts. Open and Handle maintain the list of controllers,
 * Update reads it and Rumble drives its motors. Set compares each wanted key state with held_, so
 * the engine receives changes rather than a stream of repeats. The controllers in the list are
 * owned here and closed on removal or destruction.
 */
#include "platform/sdl/input/Gamepads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace lw {

namespace {
Gamepads* g_running = nullptr;
}

// The newest instance becomes the one Running returns; the destructor clears the pointer only if
// it still refers to itself, so destroying an older instance leaves a newer one registered.
Gamepads::Gamepads() {
    g_running = this;
}

Gamepads* Gamepads::Running() {
    return g_running;
}

Gamepads::~Gamepads() {
    if (g_running == this) g_running = nullptr;
    // Controllers are closed while their subsystem is still up, then the subsystem is shut down.
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Open() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Info(std::string("Gamepad: controllers unavailable (") + SDL_GetError() + ")");
        return;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i))
            if (SDL_GameController* c = SDL_GameControllerOpen(i)) controllers_.push_back(c);
}

bool Gamepads::Handle(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device the event's number is a device index, which is what opening needs.
        // For a removed one it is an instance id, hence the different lookup below.
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
            controllers_.push_back(c);
            Log::Info(std::string("Gamepad connected: ") +
                      (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?"));
        }
        return true;
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameController* gone = SDL_GameControllerFromInstanceID(e.cdevice.which);
        // The pointer leaves the list before it is closed, so Update and Rumble never touch a
        // closed controller.
        controllers_.erase(std::remove(controllers_.begin(), controllers_.end(), gone), controllers_.end());
        if (gone) SDL_GameControllerClose(gone);
        return true;
    }
    // Axis and button events count as used but change nothing here, because Update reads the
    // current state itself.
    return e.type >= SDL_CONTROLLERAXISMOTION && e.type <= SDL_CONTROLLERDEVICEREMAPPED;
}

// Key code must go through here rather than QueueKey, or held_ no longer matches what the engine
// was told.
void Gamepads::Set(Input& input, Key key, bool down) {
    size_t i = static_cast<size_t>(key);
    if (held_[i] == down) return;
    held_[i] = down;
    input.QueueKey(key, down);
}

void Gamepads::Update(Input& input) {
    GamepadState pad;
    pad.connected = !controllers_.empty();
    bool back = false;
    for (SDL_GameController* c : controllers_) {
        // Sticks and D-pads of all the controllers add up, so half right plus D-pad right gives
        // about 1.5, while opposite directions cancel. Triggers take the strongest pull and
        // buttons are joined with or.
        pad.leftX += SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
        pad.rightTrigger = std::max(
            pad.rightTrigger, SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) / 32767.0f);
        pad.leftTrigger = std::max(pad.leftTrigger,
                                   SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) / 32767.0f);
        pad.south |= SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_A) != 0;
        pad.west |= SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_X) != 0;
        pad.north |= SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_Y) != 0;
        back |= SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_B) != 0 ||
                SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_START) != 0;
        pad.rightShoulder |= SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) != 0;
        pad.leftShoulder |= SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_LEFTSHOULDER) != 0;
        if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) pad.leftX -= 1;
        if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) pad.leftX += 1;
    }
    // Written before the early return, so the engine also learns that no controller is connected.
    input.gamepad = pad;
    if (controllers_.empty()) return;
    // Whatever drives with the pad (the driving controls) reads its axes from the input; with nothing
    // driving (menus) the stick and the triggers act as arrow keys and A as return. While driving, Y
    // changes the camera view and X the mirror, as the C and M keys do.
    const bool driving = input.gamepadDrives;
    // The mode is part of each condition, so switching modes releases keys by itself: with the
    // stick at 0.5 in a menu Right is down, and once driving starts the next Update sends its
    // release. The thresholds keep slight stick drift from pressing arrows.
    Set(input, Key::Left, !driving && pad.leftX < -0.35f);
    Set(input, Key::Right, !driving && pad.leftX > 0.35f);
    Set(input, Key::Up, !driving && pad.rightTrigger > 0.2f);
    Set(input, Key::Down, !driving && pad.leftTrigger > 0.2f);
    Set(input, Key::Return, !driving && pad.south);
    Set(input, Key::C, driving && pad.north);
    Set(input, Key::M, driving && pad.west);
    Set(input, Key::Escape, back);
}

bool Gamepads::Rumble(float strength, int milliseconds) {
    bool any = false;
    Uint16 level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
    for (SDL_GameController* c : controllers_)
        if (SDL_GameControllerRumble(c, level, level, static_cast<Uint32>(std::max(0, milliseconds))) == 0)
            any = true;
    if (!any) Log::Info("Haptics: no controller to rumble, pulse skipped");
    return any;
}

}  // namespace lw
