/*
 * Moves a saved factor along a grid of 0.2 around 1, and rewrites the label from the key every
 * frame, so changes made elsewhere show too.
 */
#include "game/driving/DrivingSettingStepper.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "game/driving/DrivingPreferences.h"

namespace lw {

std::string DrivingSettingStepper::Percent(float factor) {
    return std::to_string(std::lround(DrivingPreferences::ClampFactor(factor) * 100.0f)) + "%";
}

void DrivingSettingStepper::Step(int direction) {
    if (!key || (direction != 1 && direction != -1)) return;
    float now = DrivingPreferences::ClampFactor(key->Get());
    // Whole steps from 1, so that repeated steps land on the same values.
    float steps = std::round((now - 1.0f) / DrivingPreferences::kFactorStep) + static_cast<float>(direction);
    // Plus at 1.0 gives 0 + 1 steps and saves 1.2; plus at 1.6 reaches 1.8 and is clamped back to
    // 1.6.
    key->Set(DrivingPreferences::ClampFactor(1.0f + steps * DrivingPreferences::kFactorStep));
    Update();
}

void DrivingSettingStepper::Update() {
    if (key && value) value->SetText(Percent(key->Get()));
}

}  // namespace lw
