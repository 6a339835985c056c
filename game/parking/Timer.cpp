/*
 * Counts a timed level down from the limit in its ParkingAreas record. Each running frame derives
 * the time left afresh from the level clock, then either writes it out or reports the game over.
 */
#include "game/parking/Timer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/parking/LevelController.h"
#include "game/parking/ParkingAreas.h"
#include "game/shell/SavedKeys.h"

namespace lw {

size_t Timer::FormatRemaining(float seconds, char* out, size_t cap) {
    // Rounding comes before the split into minutes, so 59.6 becomes 60 and reads 01:00, never
    // 00:60; negative input reads 00:00.
    long total = seconds > 0 ? std::lround(static_cast<double>(seconds)) : 0;
    int n = std::snprintf(out, cap, "%02ld:%02ld", total / 60, total % 60);
    return n > 0 ? static_cast<size_t>(n) : 0;
}

void Timer::ReadStartTime() {
    LevelController* lc = LevelController::Instance.Get();
    if (!lc || !lc->levels) return;
    int level = SavedKeys::SelectedLevel.Get();
    // Levels count from 1 and children from 0: level 3 reads child 2.
    GameObject* levelObject = lc->levels->child(static_cast<size_t>(level - 1));
    if (!levelObject) return;
    if (auto* record = levelObject->GetComponent<ParkingAreas>())
        startTime = static_cast<float>(record->time);
}

void Timer::Start() {
    LevelController* lc = LevelController::Instance.Get();
    if (lc && lc->timeMode) ReadStartTime();
}

void Timer::Update() {
    LevelController* lc = LevelController::Instance.Get();
    // -1 means the limit has not been read yet, so a failed read is tried again each frame.
    if (startTime == -1 && SavedKeys::SelectedLevel.Get() >= 1) ReadStartTime();
    if (!lc || !lc->timeMode || lc->stopTimer) return;
    Log::Info("START TIMER!");
    timeLeft = startTime - Time::timeSinceLevelLoad() + extraTime;
    timeUp = timeLeft <= 0;
    if (timeUp) {
        if (timerText) timerText->SetText("00:00");
        lc->GameOver();
        return;
    }
    size_t n = FormatRemaining(timeLeft, buffer_, sizeof buffer_);
    if (timerText) timerText->SetText(std::string_view(buffer_, n));
}

}  // namespace lw
