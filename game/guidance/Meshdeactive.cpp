/*
 * Copies the brake button's input each frame and switches the lamp material's emission keyword by
 * it.
 */
#include "game/guidance/Meshdeactive.h"

#include "vehicle/ControlButton.h"

namespace lw {

void Meshdeactive::Update() {
    if (!stoplamp) return;
    input = brakebutton ? brakebutton->input : 0;
    if (input != 0)
        stoplamp->EnableKeyword("_EMISSION");
    else
        stoplamp->DisableKeyword("_EMISSION");
}

}  // namespace lw
