#pragma once
// The drive force the engine sends through the gearbox to the driven wheels.
//  - Gas: up to the traction-limited peak force, then constant power; it fades out over the last few
//    per cent below the top speed (reverse: 20 km/h).
//  - No gas in drive or reverse: the idle creep of an automatic, which pulls the car to a walking pace and
//    turns into light engine braking above it.
//  - Neutral, or the engine off: nothing.
#include "vehicle/CarTuning.h"
#include "vehicle/Gearbox.h"

namespace lw {

// Newtons along the car's forward axis (negative backwards) for a forward speed in m/s.
float DriveForce(const CarTuning& tuning, GearMode mode, float gas, float forwardSpeed);

}  // namespace lw
