#pragma once
// SDL key codes to the engine's keys.
#include <SDL.h>

#include "engine/core/Input.h"

namespace lw {

Key KeyFromSdl(SDL_Keycode code);

}  // namespace lw
