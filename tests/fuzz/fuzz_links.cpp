// The links settings: any text gives links or an error, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/scenes/menu/MenuLinks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    lw::MenuLinks links;
    std::string error;
    const bool ok = lw::ParseMenuLinks(text, links, error);
    if (ok != error.empty()) std::abort();
    if (!ok && (!links.moreGames.empty() || !links.credits.empty())) std::abort();
    return 0;
}
