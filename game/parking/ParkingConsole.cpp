/*
 * Registers read-only getters under a component name and a field name. Each lambda takes its
 * component as const, so a lookup through it can't alter the game state.
 */
#include "game/parking/ParkingConsole.h"

#include "engine/console/ConsoleFields.h"
#include "game/parking/CrashSystem.h"
#include "game/parking/LevelController.h"
#include "game/parking/LevelDetection.h"
#include "game/parking/Timer.h"

namespace lw {

void RegisterParkingConsoleFields() {
    ConsoleFields::Add<CrashSystem>("CrashSystem", "crash", [](const CrashSystem& c) { return c.crash; });
    ConsoleFields::Add<CrashSystem>("CrashSystem", "maxCrashes",
                                    [](const CrashSystem& c) { return c.maxCrashes; });
    ConsoleFields::Add<Timer>("Timer", "timeLeft", [](const Timer& t) { return t.timeLeft; });
    ConsoleFields::Add<Timer>("Timer", "timeUp", [](const Timer& t) { return t.timeUp; });
    ConsoleFields::Add<LevelController>("LevelController", "completedParkings",
                                        [](const LevelController& l) { return l.completedParkings; });
    // Follows completedParkings except at the end: after the first of three parkings both read 1,
    // after the last the count reads 3 and this stays at 2.
    ConsoleFields::Add<LevelDetection>("LevelDetection", "currentParkingAreaNumber",
                                       [](const LevelDetection& l) { return l.currentParkingAreaNumber; });
}

}  // namespace lw
