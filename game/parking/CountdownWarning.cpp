/*
 * Works out afresh each frame whether the countdown is in its warning range, then either calms the
 * display or drives colour, tick and pulse from the time left.
 */
#include "game/parking/CountdownWarning.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/driving/SoundCue.h"
#include "game/parking/LevelController.h"
#include "game/parking/Timer.h"

namespace lw {

void CountdownWarning::Start() {
    if (text) normal_ = text->color;
}

void CountdownWarning::Calm() {
    if (!warning_) return;
    warning_ = false;
    // No real second is -1, so the next warning ticks at once, even on the second shown last.
    shownSecond_ = -1;
    pulseLeft_ = 0;
    if (text) text->color = normal_;
    if (pulsed) pulsed->transform.localScale = {1, 1, 1};
}

void CountdownWarning::Update() {
    LevelController* lc = LevelController::Instance.Get();
    bool running = timer && lc && lc->timeMode && !lc->stopTimer && timer->timeLeft > 0;
    // The half second matches the rounding: 10.4 seconds left already reads 10.
    if (!running || timer->timeLeft > warnFrom + 0.5f) {
        Calm();
        return;
    }
    // Taken only on entry, before the repaint; later frames would save the warning colour as the
    // normal one.
    if (!warning_) normal_ = text ? text->color : normal_;
    warning_ = true;
    if (text) text->color = warnColor;
    // The display shows whole seconds rounded to the nearest: each change is one tick and one pulse.
    long second = std::lround(timer->timeLeft);
    if (second != shownSecond_) {
        shownSecond_ = second;
        pulseLeft_ = pulseSeconds;
        if (tick) tick->Play();
    }
    pulseLeft_ = std::max(0.0f, pulseLeft_ - engine().time.deltaTime);
    float s = 1 + pulseScale * (pulseSeconds > 0 ? pulseLeft_ / pulseSeconds : 0.0f);
    if (pulsed) pulsed->transform.localScale = {s, s, 1};
}

}  // namespace lw
