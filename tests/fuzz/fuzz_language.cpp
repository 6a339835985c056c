// Language tables: any text is read over the English table or refused with an error naming the file; a
// refused file leaves the table exactly as it was.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/localisation/Language.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    lw::Language table;
    std::string error;
    const bool ok = lw::ParseLanguageJson(text, "TUR.json", table, &error);
    if (ok != error.empty()) std::abort();
    if (!ok) {
        if (error.rfind("TUR.json", 0) != 0) std::abort();
        const lw::Language english;
        for (const lw::LanguageTextField& f : lw::LanguageTextFields())
            if (table.*(f.member) != english.*(f.member)) std::abort();
    }
    return 0;
}
