#include "platform/sdl/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/console/ConsoleHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/sdl/input/Gamepads.h"
#include "platform/sdl/render/GlHeaders.h"
#include "platform/sdl/window/WindowSession.h"

namespace lw {

bool StartVideo(std::string& error) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // Video starts once and stays up for the window: stopping it and starting it again can lose the
    // display connection and leave SDL on a driver that shows nothing.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("SDL video did not start: ") + SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool chosen = asked && name == asked;
    // These drivers open no window anyone can see; they are fine only when asked for by name.
    if (!chosen && (name.empty() || name == "offscreen" || name == "dummy" || name == "evdev")) {
        error = "SDL found no visible video driver (it picked \"" + name + "\")";
        SDL_Quit();
        return false;
    }
    if (SDL_GetNumVideoDisplays() <= 0) {
        error = "SDL video driver " + name + " sees no display";
        SDL_Quit();
        return false;
    }
    Log::Info("Window: video driver " + name);
    return true;
}

bool DisplayAvailable() {
    std::string error;
    if (StartVideo(error)) return true;
    Log::Info("Window: " + error);
    return false;
}

bool RumbleGameControllers(float strength, int milliseconds) {
    Gamepads* pads = Gamepads::Running();
    if (!pads) {
        Log::Info("Haptics: no window, pulse skipped");
        return false;
    }
    return pads->Rumble(strength, milliseconds);
}

int RunWindowed(Engine& engine, const WindowOptions& options) {
    WindowSession session(engine, options);
    if (!session.Open()) return 1;
    return session.Run();
}

}  // namespace lw
