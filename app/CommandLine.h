#pragma once
// The lotwright command line.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/shell/GameOptions.h"

namespace lw {

struct AppOptions {
    GameOptions game;
    // Console script: a file, "-" for standard input, "" for none.
    std::string script;
    std::string logFile;
    // A replay file to play instead of a normal start ("" for none).
    std::string replay;
    // A level for the autopilot to play ("parking-N", "fun-N"; "" for none), and the car it drives.
    std::string autopilot;
    int autopilotCar = 0;
    // Stop after this many frames (negative: no limit).
    long frames = -1;
    // Window only: write the last frame to this file.
    std::string screenshot;
    // "say" lines of the script also print the full state of the objects they name.
    bool verbose = false;
    // Logs where the time went from launch to the first interactive frame ("Start-up: ..." lines).
    bool startupTimeline = false;
    bool seedGiven = false;
    bool screenGiven = false;
    bool languageGiven = false;
    bool cultureGiven = false;
};

// Reads `args` (args[0] is the program name). Returns -1 when the game should run, else the exit code to
// end with at once: 0 after --help or --version (printed to `out`), 2 for a bad command line (a message
// naming the option and what is wrong written to `err`). Options left out keep their defaults; the
// environment-dependent ones (data dir, language, culture) are filled by ResolveEnvironmentDefaults.
int ParseCommandLine(const std::vector<std::string>& args, AppOptions& options, std::ostream& out,
                     std::ostream& err);

// Fills what the command line left out from the environment: the data dir, the system language and the
// culture (from LC_ALL / LC_MESSAGES / LANG, and LC_ALL / LC_NUMERIC / LANG). Returns false, with `err`
// written, when no data dir can be found.
bool ResolveEnvironmentDefaults(AppOptions& options, const std::function<const char*(const char*)>& getenv,
                                std::ostream& err);

}  // namespace lw
