#pragma once
// The scoring of a drift run, on each car of the "waterfront" scene: it times every continuous slide of
// the car, pays points per second by how long the slide has lasted, banks a finished slide into the run's
// total a little after it ends, shows the running and the banked points and the multiplier, runs the
// run's countdown and, at time-out, hands the final score and the money to the results screen.
//
// A car in fun mode carries it switched off. The run settings are copied from the shared run controller
// when the car is set up; the run flags are read from it every frame.
#include <cstddef>

#include "engine/core/Component.h"
#include "game/drift/DriftBankChecks.h"

namespace lw {

class CarController;
class DriftModeController;
class GameObject;
class Text;

class DriftSystem : public Component {
  public:
    // Points per second and text of each multiplier row, lowest first.
    struct Multiplier {
        float rate;
        const char* text;
    };

    float point = 0;  // `currentDriftPoint` as of the last frame without drifting
    float currentDriftPoint = 0;
    float totalDriftPoint = 0;
    CarController* carController = nullptr;
    Text* currentPointText = nullptr;
    Text* totalPointText = nullptr;
    Text* multiplierText = nullptr;
    Text* timerText = nullptr;
    bool timing = false;
    float driftStartTime = 0, driftEndTime = 0;  // scene seconds; 0: none
    float driftingTime = 0;
    float x2threshold = 1, x3threshold = 2, x4threshold = 4, x5threshold = 10;
    float time = 120;
    float timeLeft = 0;
    float duration = 3, strength = 20;
    int vibrato = 2;
    float randomness = 40;
    GameObject* currentScoreDisplayer = nullptr;
    bool pointCalculated = false;

    void Start() override;
    void Update() override;
    // The delayed bank checks fall due after the frame's per-frame steps.
    void LateUpdate() override;

    // The vehicle controller's drifting flag for this car.
    virtual bool isDrifting() const;
    // Points per second for the current drift's length; writes the multiplier text.
    float CalculateMultiplier();
    // The row of the multiplier table for a drift of `t` seconds under the given thresholds.
    static Multiplier MultiplierFor(float t, float x2, float x3, float x4, float x5);
    // Asks for a bank check `waitSeconds` of game time from now.
    void CheckDriftAfterSeconds(int waitSeconds);
    // The money the run pays: a random 0..999 plus a tenth of the total, capped at 10,000.
    int CalculateMoney() const;
    static int MoneyFor(float total, int random);
    // Moves the running drift into the total.
    void BankCurrentDrift();

    // Looks up the car's vehicle controller and copies the run settings and texts.
    void SetInitialReferences();

    // The countdown's text for `seconds` left: "0" + whole minutes + ":" + two-digit seconds, the seconds
    // rounded up so a run shows its full length first and "00:00" only at its end.
    static size_t FormatTimeLeft(float seconds, char* out, size_t cap);

    size_t pendingChecks() const { return checks_.pending(); }

  private:
    void CalculateDriftTime();
    void CalculateTime();
    void DriftCounter();
    void DisplayTexts();

    DriftBankChecks checks_;
    float loggedRate_ = -1;  // the multiplier rate last written to the log
    char buffer_[40] = {};
};

}  // namespace lw
