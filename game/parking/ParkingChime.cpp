#include "game/parking/ParkingChime.h"

#include "game/driving/SoundCue.h"
#include "game/parking/LevelController.h"

namespace lw {

void ParkingChime::Start() {
    if (levelController) seen_ = levelController->completedParkings;
}

void ParkingChime::Update() {
    if (!levelController || levelController->completedParkings <= seen_) return;
    seen_ = levelController->completedParkings;
    if (cue) cue->Play();
}

}  // namespace lw
