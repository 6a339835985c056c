/*
 * Gives the console read access to a drift run: small getters return the public fields of the
 * components, and one predicate recomputes the balance the saved money should have. The predicate
 * works in two stages. The outer lambda reads the argument, and the check it returns captures
 * nothing but that number, so the results screen and the saved money are looked up afresh whenever
 * the check runs.
 */
#include "game/drift/DriftConsole.h"

#include <string>

#include "engine/console/ConsoleFields.h"
#include "engine/console/ConsoleRegistry.h"
#include "game/drift/DriftModeController.h"
#include "game/drift/DriftSystem.h"
#include "game/drift/DriftUIManager.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/Wallet.h"

namespace lw {

namespace {

void RegisterDriftFields() {
    ConsoleFields::Add<DriftSystem>("DriftSystem", "currentDriftPoint",
                                    [](const DriftSystem& d) { return d.currentDriftPoint; });
    ConsoleFields::Add<DriftSystem>("DriftSystem", "totalDriftPoint",
                                    [](const DriftSystem& d) { return d.totalDriftPoint; });
    ConsoleFields::Add<DriftSystem>("DriftSystem", "driftingTime",
                                    [](const DriftSystem& d) { return d.driftingTime; });
    ConsoleFields::Add<DriftSystem>("DriftSystem", "timeLeft",
                                    [](const DriftSystem& d) { return d.timeLeft; });
    ConsoleFields::Add<DriftSystem>("DriftSystem", "pointCalculated",
                                    [](const DriftSystem& d) { return d.pointCalculated; });
    ConsoleFields::Add<DriftModeController>("DriftModeController", "timerStarted",
                                            [](const DriftModeController& c) { return c.timerStarted; });
    ConsoleFields::Add<DriftModeController>("DriftModeController", "isGameOver",
                                            [](const DriftModeController& c) { return c.isGameOver; });
    ConsoleFields::Add<DriftModeController>("DriftModeController", "stopTimer",
                                            [](const DriftModeController& c) { return c.stopTimer; });
    ConsoleFields::Add<DriftUIManager>("DriftUIManager", "finalScore",
                                       [](const DriftUIManager& u) { return u.finalScore; });
    ConsoleFields::Add<DriftUIManager>("DriftUIManager", "finalMoney",
                                       [](const DriftUIManager& u) { return u.finalMoney; });
}

}  // namespace

void RegisterDriftConsoleCommands() {
    RegisterDriftFields();
    ConsoleRegistry::AddPredicate(
        "driftpaid", "driftpaid N",
        "the saved Money is its balance before the drift results opened plus N times the run's money",
        [](ConsoleArgs& a) -> ConsoleCheck {
            a.Count(1);
            // N = 0 is allowed and asks that the balance is still the one from before the results.
            int times = static_cast<int>(a.Int("times", 0, 10));
            return [times](Engine&) {
                DriftUIManager* ui = DriftUIManager::Instance.Get();
                // LevelCompletedUI records the earlier balance as it opens the results, so before
                // that there is nothing meaningful to compare and the check fails.
                if (!ui || !ui->resultsOpen())
                    return PredicateOutcome::Check(false, "drift results paid", "no drift results open");
                int want = ui->moneyBeforeResults();
                // The payments are replayed one by one through Wallet::Apply, which TripleRewarded
                // uses too, so the expectation follows the wallet's own arithmetic. With 500
                // before the results, 120 earned and N = 3, `want` goes 620, 740, 860.
                for (int i = 0; i < times; ++i) want = Wallet::Apply(want, false, ui->finalMoney);
                int money = SavedKeys::Money.Get();
                return PredicateOutcome::Check(money == want, "Money " + std::to_string(want),
                                               std::to_string(money));
            };
        });
}

}  // namespace lw
