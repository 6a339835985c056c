#pragma once
// The rating table of a parking level's accuracy stars.
#include "game/guidance/ParkingAccuracy.h"

namespace lw {

const AccuracyThresholds& AccuracyStarsTable();

}  // namespace lw
