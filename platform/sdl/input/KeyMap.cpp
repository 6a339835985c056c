/*
 * Maps SDL key codes to engine keys, by offset for letters and digits and by a switch for the
 * rest.
 */
#include "platform/sdl/input/KeyMap.h"

namespace lw {

Key KeyFromSdl(SDL_Keycode code) {
    // Relies on Key listing its letters in unbroken alphabetical order, and its digits likewise
    // from D0: SDLK_d lies 3 after SDLK_a, so it gives Key::A + 3.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::D0) + (code - SDLK_0));
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        // The Android back button arrives as this code and shares Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKQUOTE:
            return Key::Backquote;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::LeftShift;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F11:
            return Key::F11;
        case SDLK_F12:
            return Key::F12;
        default:
            // InputPump takes None as a key it does not use and leaves the event unhandled.
            return Key::None;
    }
}

}  // namespace lw
