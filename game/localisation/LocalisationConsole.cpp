/*
 * Registers a console check that compares the name of the active language table with a code given
 * as argument.
 */
#include "game/localisation/LocalisationConsole.h"

#include "engine/console/ConsoleRegistry.h"
#include "engine/console/ConsoleTokenizer.h"
#include "game/localisation/LanguageManager.h"

namespace lw {

void RegisterLocalisationConsoleCommands() {
    ConsoleRegistry::AddPredicate(
        "language", "language CODE",
        "the live language manager's active table is the one of CODE (ENG, TUR, ...)", [](ConsoleArgs& a) {
            a.Count(1);
            std::string want = a.Text();
            // The wanted code is copied into the check, while the manager is looked up each time
            // the check runs, so it sees the manager that is live then.
            return ConsoleCheck([want](Engine&) {
                LanguageManager* manager = LanguageManager::Instance.Get();
                if (!manager) return PredicateOutcome::Bad("language: no language manager is running");
                // A manager without a table yields these words as its name, which do not equal a
                // code such as TUR.
                std::string got = manager->language ? manager->language->name : std::string("no table");
                return PredicateOutcome::Check(got == want, "language " + QuoteConsoleArgument(want),
                                               QuoteConsoleArgument(got));
            });
        });
}

}  // namespace lw
