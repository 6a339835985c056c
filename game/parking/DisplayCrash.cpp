#include "game/parking/DisplayCrash.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/parking/CrashSystem.h"
#include "game/parking/LevelController.h"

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
        GameObject* car = lc->cars->child(static_cast<size_t>(Prefs::GetInt("SelectedCar", 0)));
        if (car) crashSystem = car->GetComponentInChildren<CrashSystem>(true);
    }
    if (crashSystem) UpdateText();
}

void DisplayCrash::UpdateText() {
    if (!crashSystem || !text_) return;
    int n = std::snprintf(buffer_, sizeof buffer_, "%d/%d", crashSystem->crash, crashSystem->maxCrashes);
    text_->SetText(std::string_view(buffer_, n > 0 ? static_cast<size_t>(n) : 0));
}

void DisplayCrash::Update() {
    if (!crashSystem) {
        Log::Info("Car can not be found.");
        return;
    }
    if (crashSystem->crashed) {
        UpdateText();
        if (text_) StartRoutine(RedFlash(text_, redColor, redIndicatorTime));
    }
}

}  // namespace lw
