// Level files: any text parses without a crash, every problem is named with the file (and a line when it
// has one), and what is kept stays within the limits.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/LevelFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    lw::LevelData level = lw::ParseLevel(text, "fuzz.lvl", errors);
    for (const std::string& e : errors)
        if (e.rfind("fuzz.lvl", 0) != 0) std::abort();
    if (level.objects.size() > lw::kMaxLevelObjects || level.areas.size() > lw::kMaxLevelAreas) std::abort();
    return 0;
}
