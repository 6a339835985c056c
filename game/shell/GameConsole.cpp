/*
 * Gathers the console registrations of the vehicle code and the game modules behind one call, so
 * the caller needs no knowledge of the single modules.
 */
#include "game/shell/GameConsole.h"

#include "game/drift/DriftConsole.h"
#include "game/driving/DrivingConsole.h"
#include "game/guidance/GuidanceConsole.h"
#include "game/localisation/LocalisationConsole.h"
#include "game/parking/ParkingConsole.h"
#include "game/replay/ReplayConsole.h"
#include "game/rewards/RewardsConsole.h"
#include "game/services/AdsConsole.h"
#include "vehicle/VehicleConsole.h"

namespace lw {

// A module's commands or fields join this set through its own registration call here.
void RegisterGameConsoleCommands() {
    RegisterVehicleConsoleCommands();
    RegisterAdsConsoleCommands();
    RegisterLocalisationConsoleCommands();
    RegisterParkingConsoleFields();
    RegisterDriftConsoleCommands();
    RegisterGuidanceConsoleFields();
    RegisterRewardsConsoleFields();
    RegisterDrivingConsoleFields();
    RegisterReplayConsoleFields();
}

}  // namespace lw
