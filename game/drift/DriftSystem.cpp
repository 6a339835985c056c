/*
 * Turns the car's drifting flag into points, and the points into a final score and money. Each
 * Update measures the slide, runs the countdown, adds points or asks for a delayed bank check, and
 * then writes the texts; LateUpdate settles the checks that have come due. The measuring step sees
 * the `timing` flag left by the frame before, so the first frame of a slide is paid for a length
 * of 0. Points move from currentDriftPoint to totalDriftPoint and stop growing once
 * pointCalculated is set.
 */
#include "game/drift/DriftSystem.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/Text.h"
#include "game/drift/DriftModeController.h"
#include "game/drift/DriftUIManager.h"
#include "game/shell/GameRandom.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarController.h"

namespace lw {

namespace {

constexpr float kOpeningSeconds = 8;  // the run's clock starts at the load, its countdown after the opening
constexpr float kRedBelowSeconds = 5;
constexpr Color kRed{1, 0, 0, 1};

// Whole number for display: rounded up, within what the grouped display takes.
long long CeilForDisplay(float v) {
    double up = std::ceil(static_cast<double>(v));
    // Written as a negated comparison so that NaN, which fails every comparison, also ends up as
    // 0. The limits on both sides matter because casting a double outside the range of long long
    // is undefined.
    if (!(up > -9e18)) return 0;
    if (up > 9e18) return 9'000'000'000'000'000'000LL;
    return static_cast<long long>(up);
}

// Clamps before the cast, since converting a float that int cannot hold is undefined. The largest
// int becomes 2147483648 as a float, one more than int can hold, so the upper test has to be >=
// and not >.
int TruncateToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (v >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

}  // namespace

void DriftSystem::Start() {
    SetEnabled(engine().scene().name() == "waterfront" && SavedKeys::DriftModeSelected.Get() == 1);
    // Runs even when the component has just been switched off, so a car enabled later already has
    // its texts and thresholds.
    SetInitialReferences();
}

void DriftSystem::SetInitialReferences() {
    carController = gameObject().GetComponent<CarController>();
    DriftModeController* run = DriftModeController::Instance.Get();
    // Without a run controller the defaults of the fields stay in force: 120 seconds and
    // thresholds of 1, 2, 4 and 10.
    if (!run) return;
    time = static_cast<float>(run->time);
    x2threshold = run->x2Threshold;
    x3threshold = run->x3Threshold;
    x4threshold = run->x4Threshold;
    x5threshold = run->x5Threshold;
    duration = run->duration;
    strength = run->strength;
    vibrato = run->vibrato;
    randomness = run->randomness;
    currentPointText = run->currentDriftText;
    totalPointText = run->totalDriftText;
    multiplierText = run->multiplierText;
    timerText = run->timerText;
    currentScoreDisplayer = run->currentScoreDisplayer;
}

bool DriftSystem::isDrifting() const {
    return carController && carController->driftingNow();
}

void DriftSystem::Update() {
    CalculateDriftTime();
    DriftModeController* run = DriftModeController::Instance.Get();
    if (run && run->timerStarted) CalculateTime();
    DriftCounter();
    DisplayTexts();
}

void DriftSystem::LateUpdate() {
    // The checks that fall due this frame act as one: each banks the same running drift under the same
    // condition, and after the first there is nothing left to bank.
    if (!checks_.TakeDue(Time::State().timeSinceLevelLoad, Time::frameCount())) return;
    // The wait counts from the frame that asked, not from the end of the slide. With a wait of 2
    // s, a slide from 9.0 to 10.0 s is banked right after it ends, by a check asked for at about
    // 8.0 s. A slide from 9.0 to 12.0 s outlasts the earlier checks, which find the car still
    // drifting, and is banked at about 14.0 s.
    if (currentDriftPoint == point && !isDrifting()) BankCurrentDrift();
}

void DriftSystem::CalculateDriftTime() {
    if (timing) {
        float now = Time::timeSinceLevelLoad();
        // The first timed frame sets start and end to the same moment, so driftingTime stays 0
        // until the frame after it.
        if (driftStartTime == 0) driftStartTime = now;
        driftEndTime = now;
        if (driftEndTime > driftStartTime) driftingTime = driftEndTime - driftStartTime;
    } else {
        driftStartTime = driftEndTime = driftingTime = 0;
    }
}

void DriftSystem::CalculateTime() {
    DriftModeController* run = DriftModeController::Instance.Get();
    if (!run || run->stopTimer) return;
    // The scene clock has been running since the load, so an opening longer than 8 s eats into the
    // run: with a time of 120 and a start at 10 s, the countdown begins at 118.
    timeLeft = time + kOpeningSeconds - Time::timeSinceLevelLoad();
    if (timeLeft <= 0 && !run->isGameOver) {
        if (carController) carController->customizationMode = true;
        // The final bank, once; nothing accrues after it, whether or not a drift was running.
        if (!pointCalculated && currentDriftPoint > 0) BankCurrentDrift();
        pointCalculated = true;
        // Both results must be in place before run->GameOver() below, because LevelCompletedUI
        // pays the money and stores the high score straight away. They also need the final bank
        // above, which completes the total.
        if (DriftUIManager* ui = DriftUIManager::Instance.Get()) {
            ui->finalScore = TruncateToInt(totalDriftPoint);
            ui->finalMoney = CalculateMoney();
        }
        if (timerText) timerText->SetText("00:00");
        run->GameOver();
    } else if (timeLeft > 0 && timerText) {
        size_t n = FormatTimeLeft(timeLeft, buffer_, sizeof buffer_);
        timerText->SetText(std::string_view(buffer_, n));
    }
    if (timeLeft < kRedBelowSeconds && timerText) timerText->color = kRed;
}

void DriftSystem::DriftCounter() {
    timing = isDrifting();
    if (!timing) {
        point = currentDriftPoint;
        DriftModeController* run = DriftModeController::Instance.Get();
        CheckDriftAfterSeconds(run ? run->driftWaitTime : 2);
    } else if (!pointCalculated) {
        // The rate is per second, so at 1500 a frame of 1/60 s adds 25 points.
        currentDriftPoint += CalculateMultiplier() * Time::deltaTime();
    }
}

void DriftSystem::DisplayTexts() {
    if (currentScoreDisplayer) {
        bool shown = currentDriftPoint > 0;
        if (currentScoreDisplayer->activeSelf() != shown) currentScoreDisplayer->SetActive(shown);
    }
    if (currentPointText) {
        size_t n = FormatGroupedTo(buffer_, sizeof buffer_, CeilForDisplay(currentDriftPoint));
        currentPointText->SetText(std::string_view(buffer_, n));
        DriftModeController* run = DriftModeController::Instance.Get();
        if (run && run->enableShakeEffect)
            Tweens::ShakePosition(currentPointText->transform(), duration, strength, vibrato, randomness);
    }
    if (totalPointText) {
        size_t n = FormatGroupedTo(buffer_, sizeof buffer_, CeilForDisplay(totalDriftPoint));
        totalPointText->SetText(std::string_view(buffer_, n));
    }
}

// Each half step begins midway between two thresholds. With 1, 2, 4 and 10 the midpoints are 1.5,
// 3 and 7, so 2.5 s pays 1500, 3 s pays 1750 and 8 s pays 2250. The first matching row wins, which
// gives a slide of exactly x5 the x4.5 row. The thresholds are expected in ascending order;
// anything below x2 falls through to 500.
DriftSystem::Multiplier DriftSystem::MultiplierFor(float t, float x2, float x3, float x4, float x5) {
    const float half23 = (x2 + x3) / 2, half34 = (x3 + x4) / 2, half45 = (x4 + x5) / 2;
    if (x2 <= t && t < half23) return {1000, "x2"};
    if (half23 <= t && t < x3) return {1250, "x2.5"};
    if (x3 <= t && t < half34) return {1500, "x3"};
    if (half34 <= t && t < x4) return {1750, "x3.5"};
    if (x4 <= t && t < half45) return {2000, "x4"};
    if (half45 <= t && t <= x5) return {2250, "x4.5"};
    if (t >= x5) return {2500, "x5"};
    return {500, "x1"};
}

float DriftSystem::CalculateMultiplier() {
    Multiplier m = MultiplierFor(driftingTime, x2threshold, x3threshold, x4threshold, x5threshold);
    if (multiplierText) multiplierText->SetText(m.text);
    // The rate is logged when it changes, not on every frame of a drift.
    if (m.rate != loggedRate_) {
        loggedRate_ = m.rate;
        Log::Info("Multiplier is: " + std::to_string(static_cast<int>(m.rate)));
    }
    return m.rate;
}

void DriftSystem::CheckDriftAfterSeconds(int waitSeconds) {
    checks_.Ask(Time::State().timeSinceLevelLoad + waitSeconds, Time::frameCount());
}

// Leaves `point` as it is; DriftCounter brings it back in line on the next frame without drifting.
// Banking twice is harmless, since the second call adds 0.
void DriftSystem::BankCurrentDrift() {
    totalDriftPoint += currentDriftPoint;
    currentDriftPoint = 0;
}

int DriftSystem::MoneyFor(float total, int random) {
    // At exactly 100,000 the tenth is 10,000 as well, so the payout does not jump here. The cap
    // covers the tenth alone: `random` comes on top. Below it the tenth is rounded up, so 95
    // points pay 10.
    if (total > 100000) return random + 10000;
    // A tenth by division: 30 points pay exactly 3, where 0.1 × 30 would round up to 4.
    double tenth = std::ceil(static_cast<double>(total) / 10.0);
    return random + (tenth > 0 ? static_cast<int>(tenth) : 0);
}

int DriftSystem::CalculateMoney() const {
    return MoneyFor(totalDriftPoint, GameRandom::Get().Range(0, 1000));
}

size_t DriftSystem::FormatTimeLeft(float seconds, char* out, size_t cap) {
    // A thousandth of a second of slack keeps the sum of frame steps (120.0000034 s) from showing a second
    // too many.
    double whole = std::ceil(static_cast<double>(seconds) - 0.001);
    long total = whole > 0 ? static_cast<long>(whole) : 0;
    // For 61.2 s the total is 62 and the text "01:02". snprintf returns the full length even when
    // it has to cut the text, so `cap` must hold all of it; the 40 bytes of buffer_ do.
    int n = std::snprintf(out, cap, "0%ld:%02ld", total / 60, total % 60);
    return n > 0 ? static_cast<size_t>(n) : 0;
}

}  // namespace lw
