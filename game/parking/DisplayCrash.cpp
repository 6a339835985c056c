#include "game/parking/DisplayCrash.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/parking/CrashSystem.h"
#include "game/parking/LevelController.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {
Routine RedFlash(Text* text, Color red, float seconds) {
    text->color = red;
    co_await WaitSeconds{seconds};
    text->color = Color{1, 1, 1, 1};
}
}  // namespace

void DisplayCrash::Start() {
    text_ = gameObject().GetComponent<Text>();
    LevelController* lc = levelController ? levelController : LevelController::Instance.Get();
    if (lc && lc->cars) {
        GameObject* car = lc->cars->child(static_cast<size_t>(SavedKeys::SelectedCar.Get()));
        if (car) crashSystem = car->GetComponentInChildren<CrashSystem>(true);
    }
    if (crashSystem) UpdateText();
}

void DisplayCrash::UpdateText() {
    if (!crashSystem || !text_) return;
    shownCrashes_ = crashSystem->crash;
    // Collisions after the allowance is used up still count (each reports the failure again); the counter
    // stops at the allowance.
    const int shown = std::min(crashSystem->crash, std::max(crashSystem->maxCrashes, 1));
    int n = std::snprintf(buffer_, sizeof buffer_, "%d/%d", shown, crashSystem->maxCrashes);
    text_->SetText(std::string_view(buffer_, n > 0 ? static_cast<size_t>(n) : 0));
}

void DisplayCrash::Update() {
    if (!crashSystem) {
        Log::Info("Car can not be found.");
        return;
    }
    // A crash window is open, or a crash opened none (the one that uses up the allowance): the game-over
    // screen must show the final count, not the one before it.
    if (crashSystem->crashed || crashSystem->crash != shownCrashes_) {
        UpdateText();
        if (text_) StartRoutine(RedFlash(text_, redColor, redIndicatorTime));
    }
}

}  // namespace lw
