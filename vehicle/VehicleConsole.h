#pragma once
// The vehicle's console commands and checks: "hold" and "gear" (the driving inputs a script holds, read by
// the driving controls each frame through ConsoleDriveInput) and the predicate "speed".
namespace lw {

void RegisterVehicleConsoleCommands();

}  // namespace lw
