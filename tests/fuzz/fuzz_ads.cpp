// The ads settings: any text gives the key or an error, never both and never a crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/AdsConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::string key = lw::ParseAppKey(text, error);
    if (!error.empty() && !key.empty()) std::abort();
    return 0;
}
