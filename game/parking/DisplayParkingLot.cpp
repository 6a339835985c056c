/*
 * Rebuilds the counter text every frame from the level controller's count and the size of the
 * level's area list.
 */
#include "game/parking/DisplayParkingLot.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/parking/LevelController.h"
#include "game/parking/ParkingAreas.h"

namespace lw {

void DisplayParkingLot::Start() {
    text_ = gameObject().GetComponent<Text>();
    if (levels) parkingAreas = levels->GetComponentInChildren<ParkingAreas>();
}

void DisplayParkingLot::Update() {
    if (!text_ || !levelController || !parkingAreas) return;
    // One of three parked gives "1/3"; a negative result from snprintf turns into an empty text.
    int n = std::snprintf(buffer_, sizeof buffer_, "%d/%zu", levelController->completedParkings,
                          parkingAreas->parkingAreas.size());
    text_->SetText(std::string_view(buffer_, n > 0 ? static_cast<size_t>(n) : 0));
}

}  // namespace lw
