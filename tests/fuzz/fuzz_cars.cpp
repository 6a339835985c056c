// The car catalogue: any text either gives a catalogue of valid, uniquely named cars or an error naming
// the file, never both and never a crash.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "content/CarCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<lw::CarSpec> cars = lw::ParseCarCatalogue(text, "cars.json", &error);
    if (cars.empty() == error.empty()) std::abort();
    if (!error.empty() && error.rfind("cars.json", 0) != 0) std::abort();
    std::set<std::string> names;
    for (const lw::CarSpec& c : cars)
        if (!names.insert(c.name).second || !lw::IsUsableCarName(c.name)) std::abort();
    if (cars.size() > lw::kMaxCars) std::abort();
    return 0;
}
