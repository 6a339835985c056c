/*
 * Registers three read-only console fields; each lambda reads the value from the component it is
 * handed, so nothing is cached here and no component is kept.
 */
#include "game/driving/DrivingConsole.h"

#include "engine/console/ConsoleFields.h"
#include "game/driving/HitCounter.h"
#include "game/driving/HitFeedback.h"
#include "vehicle/CarCamera.h"

namespace lw {

void RegisterDrivingConsoleFields() {
    ConsoleFields::Add<HitCounter>("HitCounter", "hits", [](const HitCounter& h) { return h.hits; });
    ConsoleFields::Add<HitFeedback>("HitFeedback", "shown", [](const HitFeedback& f) { return f.shown(); });
    ConsoleFields::Add<CarCamera>("CarCamera", "shaking", [](const CarCamera& c) { return c.shaking(); });
}

}  // namespace lw
