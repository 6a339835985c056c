/*
 * Registers three named read-outs of a GhostCar with the console; each takes its value from the
 * car it is handed, so nothing is cached here.
 */
#include "game/replay/ReplayConsole.h"

#include "engine/console/ConsoleFields.h"
#include "game/replay/GhostCar.h"

namespace lw {

void RegisterReplayConsoleFields() {
    ConsoleFields::Add<GhostCar>("GhostCar", "loaded", [](const GhostCar& g) { return g.loaded(); });
    ConsoleFields::Add<GhostCar>("GhostCar", "shown", [](const GhostCar& g) { return g.shown(); });
    ConsoleFields::Add<GhostCar>("GhostCar", "poses", [](const GhostCar& g) { return g.run().poses.size(); });
}

}  // namespace lw
