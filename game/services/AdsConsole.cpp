/*
 * Registers the "ads" command in two stages: the arguments are checked while the command is
 * parsed, and the returned action later applies the mode to the ad network.
 */
#include "game/services/AdsConsole.h"

#include "engine/console/Console.h"
#include "engine/console/ConsoleRegistry.h"
#include "game/services/AdService.h"
#include "game/services/LocalAdNetwork.h"

namespace lw {

void RegisterAdsConsoleCommands() {
    ConsoleRegistry::AddCommand("ads", "ads simulate|reward|abandon|fail|nofill",
                                "switches the local ad network's behaviour",
                                [](ConsoleArgs& a) -> ConsoleAction {
                                    a.Count(1);
                                    std::string name = a.Text();
                                    std::optional<AdsMode> mode = AdsModeFromName(name);
                                    // Adds this error only if the arguments were fine so far, so
                                    // an earlier failure is not reported twice.
                                    if (a.ok() && !mode) a.Fail("unknown ads mode \"" + name + "\"");
                                    // The fallback only gives the action a value after a failed
                                    // parse. The mode is captured by value because the action
                                    // outlives these locals.
                                    return [m = mode.value_or(AdsMode::Simulate)](Console& c) {
                                        // Looked up when the action runs. The cast gives null both
                                        // for no service and for a service of another kind.
                                        auto* network = dynamic_cast<LocalAdNetwork*>(AdService::Current());
                                        if (!network) {
                                            c.Fail(2, "ads: no ad network in this build");
                                            return;
                                        }
                                        network->SetMode(m);
                                    };
                                });
}

}  // namespace lw
