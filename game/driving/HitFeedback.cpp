/*
 * Compares the active car's hit count with the last one seen every frame; a rise starts the sound,
 * the shake and a flash that fades in real time. Start keeps the image's colour before Update
 * begins to overwrite it.
 */
#include "game/driving/HitFeedback.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/driving/HitCounter.h"
#include "game/driving/SoundCue.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarCamera.h"
#include "vehicle/CarController.h"

namespace lw {

void HitFeedback::Start() {
    if (!flash) return;
    flashColor_ = flash->color;
    flash->color.a = 0;
    // A full-screen image could otherwise catch taps meant for the buttons.
    flash->raycastTarget = false;
}

void HitFeedback::Knocked() {
    ++shown_;
    if (sound) sound->Play();
    if (camera) camera->Shake(shakeSeconds, shakeAmplitude);
    flashLeft_ = flashSeconds;
}

void HitFeedback::Update() {
    CarController* car = CarController::ActivePlayer();
    HitCounter* counter = car ? car->gameObject().GetComponent<HitCounter>() : nullptr;
    if (counter != watched_) {
        // Another car (or none): its earlier knocks are not news.
        watched_ = counter;
        seen_ = counter ? counter->hits : 0;
    }
    if (counter && counter->hits > seen_) {
        // Marked as seen in a drift run too, so those knocks are not shown later; several hits
        // between two frames give one response.
        seen_ = counter->hits;
        if (SavedKeys::DriftModeSelected.Get() != 1) Knocked();
    }
    if (!flash) return;
    flashLeft_ = std::max(0.0f, flashLeft_ - engine().time.unscaledDeltaTime);
    // With 0.175 of 0.35 s left the share is 0.5, so alpha is 0.11.
    float share = flashSeconds > 0 ? flashLeft_ / flashSeconds : 0.0f;
    flash->color = flashColor_;
    flash->color.a = flashAlpha * share;
}

}  // namespace lw
