#pragma once
// The language manager's console check: "language CODE", the active language table.
namespace lw {

void RegisterLocalisationConsoleCommands();

}  // namespace lw
