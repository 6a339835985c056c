/*
 * Polls the gear and the active car every frame and restyles the three letters, lighting at most
 * one. Without controls nothing is refreshed, not even the speed.
 */
#include "game/driving/GearReadout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "vehicle/CarController.h"
#include "vehicle/DrivingControls.h"
#include "vehicle/Gearbox.h"

namespace lw {

std::string GearReadout::SpeedText(float kmh) {
    // The sign is dropped, so -4.4 reads "4 km/h"; NaN and infinity, which lround cannot convert,
    // read 0.
    long shown = std::isfinite(kmh) ? std::lround(std::fabs(kmh)) : 0;
    return std::to_string(shown) + " km/h";
}

void GearReadout::Update() {
    if (!controls) return;
    GearMode mode = GearModeFor(controls->gear());
    auto show = [this](Text* letter, bool on) {
        if (!letter) return;
        letter->color = on ? lit : dim;
        float s = on ? litScale : 1.0f;
        letter->gameObject().transform.localScale = {s, s, 1};
    };
    show(drive, mode == GearMode::Drive);
    show(neutral, mode == GearMode::Neutral);
    show(reverse, mode == GearMode::Reverse);
    if (speed) {
        CarController* car = CarController::ActivePlayer();
        speed->SetText(car ? SpeedText(car->speed()) : std::string());
    }
}

}  // namespace lw
