/*
 * Each late update either silences the source or retunes its pitch and volume from the car before
 * making sure it plays, and disabling the component stops the note too.
 */
#include "vehicle/EngineSound.h"

#include <algorithm>

#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "vehicle/CarController.h"

namespace lw {

float EngineSound::PitchFor(float rpm) {
    // 800 rpm gives 0.5; the floor of 0.4 is reached at 640 rpm and the ceiling of 4 at 6400.
    return std::clamp(rpm / 1600.0f, 0.4f, 4.0f);
}

float EngineSound::VolumeFor(float speedKmh) {
    return 0.35f + 0.1f * std::min(1.0f, speedKmh / 60.0f);
}

void EngineSound::LateUpdate() {
    if (!source) return;
    const bool sings = car && car == CarController::ActivePlayer() && car->isActiveAndEnabled() &&
                       car->engineRunning() && (!audible || audible()) && engine().time.timeScale > 0;
    if (!sings) {
        if (source->isPlaying()) source->Stop();
        return;
    }
    source->loop = true;
    source->pitch = PitchFor(car->engineRpm());
    source->volume = VolumeFor(car->speed());
    if (!source->isPlaying()) source->Play();
}

void EngineSound::OnDisable() {
    if (source && source->isPlaying()) source->Stop();
}

}  // namespace lw
