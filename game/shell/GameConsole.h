#pragma once
// The console commands and checks of the game's libraries, registered in one call before a script is read
// (the engine's own come with the registry). A module with commands of its own adds its Register...()
// call to RegisterGameConsoleCommands().
namespace lw {

void RegisterGameConsoleCommands();

}  // namespace lw
