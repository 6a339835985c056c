/*
 * Compares once a frame what should be heard with what the cue is doing, so Update calls Play or
 * Stop only on a mismatch, and disabling the component silences the cue at once.
 */
#include "game/driving/ReverseBeeper.h"

#include "engine/core/Time.h"
#include "game/driving/SoundCue.h"
#include "vehicle/CarController.h"
#include "vehicle/DrivingControls.h"

namespace lw {

void ReverseBeeper::Update() {
    if (!cue) return;
    CarController* car = CarController::ActivePlayer();
    DrivingControls* controls = DrivingControls::Instance();
    bool reversing = car && car->isActiveAndEnabled() && car->gearMode() == GearMode::Reverse && controls &&
                     controls->isActiveAndEnabled() && Time::timeScale() > 0;
    if (reversing && !cue->playing()) cue->Play();
    if (!reversing && cue->playing()) cue->Stop();
}

void ReverseBeeper::OnDisable() {
    if (cue) cue->Stop();
}

}  // namespace lw
