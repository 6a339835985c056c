/*
 * Takes the stronger of the controls' gas and the scripted gas and calls GasButton when it rises
 * from zero.
 */
#include "content/scenes/parking/TutorialGasWatcher.h"

#include "game/guidance/Tutorial.h"
#include "vehicle/ConsoleDriveInput.h"
#include "vehicle/DrivingControls.h"

namespace lw {

void TutorialGasWatcher::Update() {
    const ConsoleDriveInput& scripted = ConsoleDriveInput::Get();
    float gas = controls ? controls->Read().gas : 0.0f;
    if (scripted.active && scripted.gas > gas) gas = scripted.gas;
    bool giving = gas > 0.0f;
    // Holding the pedal doesn't repeat the call; releasing it re-arms the check.
    if (giving && !wasGiving_ && tutorial) tutorial->GasButton();
    wasGiving_ = giving;
}

}  // namespace lw
