#pragma once
// The parking scene's driving guidance: the completed screen's accuracy stars.
namespace lw {

struct ParkingHudContext;

// After the outcome screens are built.
void BuildParkingGuidance(ParkingHudContext& c);

}  // namespace lw
