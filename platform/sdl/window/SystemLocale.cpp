/*
 * Copies the first preferred locale's language before SDL's list is freed; without one the text
 * stays empty.
 */
#include "platform/sdl/window/SystemLocale.h"

#include <SDL.h>

namespace lw {

std::string PreferredLocaleLanguage() {
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) code = locales[0].language;
        SDL_free(locales);
    }
    return code;
}

}  // namespace lw
