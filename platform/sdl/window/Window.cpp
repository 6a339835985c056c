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

bool DisplayAvailable() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    bool ok = SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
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
