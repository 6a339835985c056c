/*
 * Holds the one settings object, built on the first Shared() call.
 */
#include "vehicle/VehicleSettings.h"

namespace lw {

VehicleSettings& VehicleSettings::Shared() {
    static VehicleSettings settings;
    return settings;
}

}  // namespace lw
