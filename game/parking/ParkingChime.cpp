/*
 * Polls the parking count and the fun-mode flag each frame and plays the cue when either moves
 * forward.
 */
#include "game/parking/ParkingChime.h"

#include "game/driving/SoundCue.h"
#include "game/menus/FunModeController.h"
#include "game/parking/LevelController.h"

namespace lw {

void ParkingChime::Start() {
    // What is already counted at the start is taken as heard.
    if (levelController) seen_ = levelController->completedParkings;
    if (funMode) funCompleted_ = funMode->parkingCompleted;
}

void ParkingChime::Update() {
    if (funMode) {
        bool completed = funMode->parkingCompleted;
        // Plays only on the change from false to true.
        if (completed && !funCompleted_ && cue) cue->Play();
        funCompleted_ = completed;
    }
    if (!levelController || levelController->completedParkings <= seen_) return;
    seen_ = levelController->completedParkings;
    if (cue) cue->Play();
}

}  // namespace lw
