// lotwright: the game's entry point.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "engine/core/StartupTimeline.h"

// The timeline begins before the arguments are read, and the option that enables it is applied
// once they are parsed.
int main(int argc, char** argv) {
    lw::StartupTimeline::Begin();
    std::vector<std::string> args(argv, argv + argc);
    lw::AppOptions options;
    int code = lw::ParseCommandLine(args, options, std::cout, std::cerr);
    // Zero or more ends the process with that code; a negative code lets the start go on to the
    // environment defaults and the game.
    if (code >= 0) return code;
    lw::StartupTimeline::SetEnabled(options.startupTimeline);
    lw::StartupTimeline::Mark("command line read");
    if (!lw::ResolveEnvironmentDefaults(
            options, [](const char* name) -> const char* { return std::getenv(name); }, std::cerr))
        return 2;
    return lw::RunGame(options);
}
