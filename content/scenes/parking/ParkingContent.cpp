/*
 * Loads the level layouts and car catalogue on the first request for a directory and returns the
 * same cached object afterwards.
 */
#include "content/scenes/parking/ParkingContent.h"

#include <map>
#include <memory>

#include "engine/core/Log.h"

namespace lw {

const ParkingContent& LoadParkingContent(const std::string& contentDir) {
    static std::map<std::string, std::unique_ptr<ParkingContent>> cache;
    auto& slot = cache[contentDir];
    // A load that reported errors also fills the slot, so it is neither retried nor logged again.
    if (slot) return *slot;
    slot = std::make_unique<ParkingContent>();
    std::vector<std::string> errors;
    slot->levels = LoadAllLevels(contentDir + "/levels", errors);
    for (const std::string& e : errors) Log::Error("Level data: " + e);
    std::string error;
    slot->cars = LoadCarCatalogue(CarCataloguePath(contentDir), &error);
    if (!error.empty()) Log::Error("Car catalogue: " + error);
    return *slot;
}

}  // namespace lw
