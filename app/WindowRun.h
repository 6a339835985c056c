#pragma once
// The game in a window, with the automation console: a script given on the command line runs frame by
// frame inside the window, and lines typed into the window's console (backquote key) run the same way.
#include <string>

#include "app/CommandLine.h"

namespace lw {

class Console;
class Engine;
class HttpClient;

// True when this build has a window.
bool WindowBuilt();

// Runs the window until the player quits, the script ends or --frames runs out. `script` may be null.
// Returns the exit code.
int RunWindowGame(Engine& engine, const AppOptions& options, Console* script, HttpClient& http);

}  // namespace lw
