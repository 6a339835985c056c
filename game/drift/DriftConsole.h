#pragma once
// The drift run's console check: "driftpaid N" holds when the saved money is what it was just before the
// drift results opened plus N times the run's money (1 once the results have paid, 3 after the tripled
// reward), so a script can check what was paid without knowing the run's random part. The run's state is
// shown to the console's field check: DriftSystem.currentDriftPoint, totalDriftPoint, driftingTime,
// timeLeft, pointCalculated; DriftModeController.timerStarted, isGameOver, stopTimer;
// DriftUIManager.finalScore, finalMoney.
namespace lw {

void RegisterDriftConsoleCommands();

}  // namespace lw
