/*
 * Watches the selected car's crash count and answers a rise with sound, camera shake, flash and
 * toast. Start finds the counter, Update polls it, and Crashed starts the two timers that Update
 * then runs down.
 */
#include "game/parking/CrashFeedback.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/driving/SoundCue.h"
#include "game/localisation/LanguageManager.h"
#include "game/parking/CrashSystem.h"
#include "game/parking/LevelController.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarCamera.h"

namespace lw {

std::string CrashFeedback::ToastText(const std::string& word, int crashes, int allowance) {
    // The count is capped at the allowance: 4 crashes with 3 allowed read 3/3. With an allowance
    // of 0 the first crash reads 1/0.
    int shown = std::min(crashes, std::max(allowance, 1));
    return word + " " + std::to_string(shown) + "/" + std::to_string(allowance);
}

void CrashFeedback::Start() {
    LevelController* lc = levelController ? levelController : LevelController::Instance.Get();
    if (lc && lc->cars)
        if (GameObject* car = lc->cars->child(static_cast<size_t>(SavedKeys::SelectedCar.Get())))
            crashSystem_ = car->GetComponentInChildren<CrashSystem>(true);
    // Starts from the present count, so earlier crashes are not announced.
    if (crashSystem_) seen_ = crashSystem_->crash;
    if (flash) {
        // The colour is kept before its alpha is cleared, since Update rebuilds the flash from it.
        flashColor_ = flash->color;
        flash->color.a = 0;
        flash->raycastTarget = false;
    }
    if (toast) toast->SetActive(false);
}

void CrashFeedback::Crashed(int count, int allowance) {
    if (crashSound) crashSound->Play();
    if (camera) camera->Shake(shakeSeconds, shakeAmplitude);
    flashLeft_ = flashSeconds;
    toastLeft_ = toastSeconds;
    if (toastText) toastText->SetText(ToastText(LanguageManager::Current().crash, count, allowance));
    if (toast) toast->SetActive(true);
}

void CrashFeedback::Update() {
    // Several crashes within one frame give a single reaction that shows the newest count.
    if (crashSystem_ && crashSystem_->crash > seen_) {
        seen_ = crashSystem_->crash;
        Crashed(seen_, crashSystem_->maxCrashes);
    }
    // Real time: the flash and the toast also fade while a game-over screen has stopped the game clock.
    float dt = engine().time.unscaledDeltaTime;
    if (flash) {
        flashLeft_ = std::max(0.0f, flashLeft_ - dt);
        float share = flashSeconds > 0 ? flashLeft_ / flashSeconds : 0.0f;
        flash->color = flashColor_;
        // The image's own alpha is the peak; flashAlpha stands in when the image was set up fully
        // transparent.
        flash->color.a = (flashColor_.a > 0 ? flashColor_.a : flashAlpha) * share;
    }
    if (toastLeft_ > 0) {
        toastLeft_ -= dt;
        if (toastLeft_ <= 0 && toast) toast->SetActive(false);
    }
}

}  // namespace lw
