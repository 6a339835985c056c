#include "game/shell/GameConsole.h"

#include "game/garage/GarageConsole.h"
#include "game/services/AdsConsole.h"
#include "vehicle/VehicleConsole.h"

namespace lw {

void RegisterGameConsoleCommands() {
    RegisterVehicleConsoleCommands();
    RegisterAdsConsoleCommands();
    RegisterGarageConsoleCommands();
}

}  // namespace lw
