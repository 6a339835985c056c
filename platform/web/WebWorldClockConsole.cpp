// The console's "worldclock" in the browser build: a page cannot listen on a port, so there is no local
// world-clock service to start. The command is still known (scripts are checked against the same
// commands as on the desktop) and fails with a clear message when it runs.
#include "engine/console/Console.h"
#include "engine/console/ConsoleRegistry.h"
#include "platform/worldclock/WorldClockConsole.h"

namespace lw {

void RegisterWorldClockConsoleCommands(std::function<void(const std::string& url)>) {
    ConsoleRegistry::AddCommand(
        "worldclock", "worldclock ...",
        "the local world-clock service; not in the browser build (a page cannot listen on a port)",
        [](ConsoleArgs& a) -> ConsoleAction {
            while (a.left() > a.trailing()) a.Text();
            return [](Console& console) {
                console.Fail(2, "worldclock: the browser build has no local world-clock service");
            };
        });
}

void StopConsoleWorldClock() {}

}  // namespace lw
