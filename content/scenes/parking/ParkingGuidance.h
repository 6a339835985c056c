#pragma once
// The parking scene's driving guidance: the cars' guide lines and parking sensors, and the completed screen's
// accuracy stars.
namespace lw {

class GameObject;
struct ParkingHudContext;

// The guide lines of one drivable car.
void AddGuideLines(GameObject* car);
// The front and rear parking sensors of one drivable car.
void AddParkingSensors(GameObject* car);

// After the outcome screens are built.
void BuildParkingGuidance(ParkingHudContext& c);

}  // namespace lw
