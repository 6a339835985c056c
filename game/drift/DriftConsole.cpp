#include "game/drift/DriftConsole.h"

#include <string>

#include "engine/console/ConsoleRegistry.h"
#include "game/drift/DriftUIManager.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/Wallet.h"

namespace lw {

void RegisterDriftConsoleCommands() {
    ConsoleRegistry::AddPredicate(
        "driftpaid", "driftpaid N",
        "the saved Money is its balance before the drift results opened plus N times the run's money",
        [](ConsoleArgs& a) -> ConsoleCheck {
            a.Count(1);
            int times = static_cast<int>(a.Int("times", 0, 10));
            return [times](Engine&) {
                DriftUIManager* ui = DriftUIManager::Instance.Get();
                if (!ui || !ui->resultsOpen())
                    return PredicateOutcome::Check(false, "drift results paid", "no drift results open");
                int want = ui->moneyBeforeResults();
                for (int i = 0; i < times; ++i) want = Wallet::Apply(want, false, ui->finalMoney);
                int money = SavedKeys::Money.Get();
                return PredicateOutcome::Check(money == want, "Money " + std::to_string(want),
                                               std::to_string(money));
            };
        });
}

}  // namespace lw
