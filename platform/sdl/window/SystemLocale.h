#pragma once
// The user's preferred language from SDL's preferred locales.
#include <string>

namespace lw {

// ISO 639 language code of the first preferred locale ("en", "tr", "ar"), or "" when SDL knows none.
std::string PreferredLocaleLanguage();

}  // namespace lw
