#pragma once
// Builds the engine and the game from the parsed command line and runs it to the end.
#include "app/CommandLine.h"

namespace lw {

// Returns the process exit code.
int RunGame(AppOptions& options);

}  // namespace lw
